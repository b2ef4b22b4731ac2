/*
 * Builds the text shown after an import from its result: first the outcome with the files written,
 * then the remarks, then the routes left out. The import's own wording passes through inJapanese()
 * on the way. Nothing here touches the disk; paths are compared as text.
 */
#include "tools/routeimport/ImportSummary.h"

#include "tools/routeimport/ImportMessages.h"

#include <filesystem>

namespace routeimport {
namespace {

std::string whose(const gtfs::Message& m)
{
    // A message without a route concerns the import as a whole and gets no prefix.
    if (m.routeId.empty())
        return "";
    return "路線 " + m.routeId + (m.number > 0 ? "（系統 " + std::to_string(m.number) + "）" : "") + "：";
}

std::filesystem::path normalFolder(std::string folder)
{
    // A path ending in a separator normalises with it and would not equal a file's parent path:
    // "/data/" must become "/data" to match the parent of "/data/12.hy3".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return std::filesystem::path(folder).lexically_normal();
}

// A file of the folder by its name; any other by its full path.
std::string shownName(const std::string& path, const std::string& folder)
{
    const std::filesystem::path p(path);
    return p.parent_path().lexically_normal() == normalFolder(folder) ? p.filename().string() : path;
}

void appendMessages(std::string& out, const char* heading, const std::vector<gtfs::Message>& messages)
{
    if (messages.empty())
        return;
    out += std::string(heading) + "（" + std::to_string(messages.size()) + " 件）：\n";
    for (const gtfs::Message& m : messages)
        out += "  " + whose(m) + inJapanese(m.text) + "\n";
}

} // namespace

std::string summaryText(const gtfs::ImportResult& result, const std::string& folder)
{
    std::string out;
    // A failed import may still have written some files before it stopped, so failure has two
    // texts, and the second lists those files.
    if (result.ok)
        out = "取り込みました。書き込んだファイル（" + std::to_string(result.written.size()) + " 個）：";
    else if (result.written.empty())
        out = "何も書き込みませんでした。\n理由：" + inJapanese(result.error) + "\n";
    else
        out = "書き込めなかったファイルがあります：" + inJapanese(result.error) + "\nそれまでに書き込んだファイル（"
              + std::to_string(result.written.size()) + " 個）：";
    // The files on one line, which the box wraps: the remarks below stay in sight.
    for (size_t i = 0; i < result.written.size(); ++i)
        out += (i > 0 ? "、" : "") + shownName(result.written[i], folder);
    if (!result.written.empty())
        out += "\n";
    appendMessages(out, "注意", result.reports);
    appendMessages(out, "取り込まなかった路線", result.refusals);
    return out;
}

std::string cancelledText() { return "取り込みを中止しました。何も書き込んでいません。\n"; }

} // namespace routeimport
