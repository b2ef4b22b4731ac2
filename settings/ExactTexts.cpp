/*
 * Carries the settings' texts that do not survive a round trip through Shift-JIS in a separate
 * text of name=value lines. Encoding and restoring walk one shared field table, so both use the
 * same names. Restoring has to come after the settings file's own values are in the records,
 * because an entry is accepted only when its Shift-JIS form equals that of the text already there.
 */
#include "settings/ExactTexts.h"

#include "platform/text/ShiftJis.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace {

// Serves const records for encoding and mutable ones for restoring. The pointers refer into `d`,
// so the list must not outlive it. The names are the keys in the side file: renaming one makes
// existing entries for it go unrecognised.
template <class D>
auto textFields(D& d)
{
    using Text = std::conditional_t<std::is_const_v<D>, const std::string, std::string>;
    std::vector<std::pair<std::string, Text*>> fields;
    auto& o = d.Option;
    fields.emplace_back("FareFolder", &o.Folder.FareFolder);
    fields.emplace_back("TapeFolder", &o.Folder.TapeFolder);
    for (size_t i = 0; i < o.Panel.ImageFile.size(); ++i)
        fields.emplace_back("PanelImage" + std::to_string(i), &o.Panel.ImageFile[i]);
    for (size_t i = 0; i < o.Sound.SoundFile.size(); ++i)
        fields.emplace_back("Sound" + std::to_string(i), &o.Sound.SoundFile[i]);
    fields.emplace_back("PluginPath", &o.Seiriken.PluginPath);
    fields.emplace_back("FixedDate", &o.Seiriken.FixedDate);
    return fields;
}

// One entry a line: a file name may hold any character but NUL.
std::string escaped(std::string_view s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        // Doubled so that a backslash followed by a real letter n is not read back as a line
        // break.
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescaped(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

} // namespace

std::string exactTextsFile(const std::string& settingsFile)
{
    const std::filesystem::path p(settingsFile);
    return (p.parent_path() / (p.stem().string() + "-paths.txt")).string();
}

bool keptByShiftJis(std::string_view utf8) { return platform::fromShiftJis(platform::toShiftJis(utf8)) == utf8; }

std::string encodeExactTexts(const SettingsData& d)
{
    std::string out;
    for (const auto& [name, text] : textFields(d))
        if (!keptByShiftJis(*text))
            out += name + "=" + escaped(*text) + "\n";
    if (out.empty())
        return out;
    return "# The settings' texts exactly as chosen, where the settings file's Shift-JIS cannot hold them.\n" + out;
}

void restoreExactTexts(SettingsData& d, std::string_view sideFile)
{
    const auto fields = textFields(d);
    while (!sideFile.empty()) {
        // The last line may lack its newline: `end` is then the size, and the second min keeps end
        // + 1 from passing it.
        const size_t end = std::min(sideFile.find('\n'), sideFile.size());
        const std::string_view line = sideFile.substr(0, end);
        sideFile.remove_prefix(std::min(end + 1, sideFile.size()));
        // Only the first '=' splits the line, so "FareFolder=/a=b" gives the text "/a=b".
        const size_t eq = line.find('=');
        if (line.empty() || line.front() == '#' || eq == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, eq);
        const std::string exact = unescaped(line.substr(eq + 1));
        for (const auto& [field, text] : fields)
            if (field == name && platform::toShiftJis(exact) == platform::toShiftJis(*text))
                *text = exact;
    }
}
