/*
 * Keeps the board's view choices as name=value lines in a small file, in the same folder that the
 * settings would be saved to. Loading falls back to defaults: a line that cannot be used costs
 * only itself, and an AppError while reading gives the defaults for everything. Saving turns an
 * AppError into a false result.
 */
#include "settings/ViewChoices.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/files/ExePath.h"
#include "platform/files/FileStore.h"
#include "settings/SettingsPlace.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // With CRLF line ends a '\r' is left after the split at '\n'; kept, it would make number()
    // refuse "2\r".
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<int> number(std::string_view s)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole text: "2x" stops at the x and is refused, as are an empty
    // text and a value too large for int.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

ViewChoices parseViewChoices(std::string_view text)
{
    ViewChoices c;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, eol));
        // Without a final newline `eol` is npos, and npos + 1 would wrap to 0 and give the same
        // line again without end.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        const size_t eq = line.find('=');
        if (line.empty() || line.front() == '#' || eq == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(line.substr(0, eq));
        const std::optional<int> v = number(trimmed(line.substr(eq + 1)));
        if (!v)
            continue;
        // A value out of range matches no branch and leaves the choice as it stood: "zoom=3"
        // followed by "zoom=9" gives 3. Of two valid lines the later wins.
        if (name == "zoom" && *v >= 1 && *v <= 4)
            c.zoom = *v;
        else if (name == "fullscreen" && (*v == 0 || *v == 1))
            c.fullScreen = *v == 1;
        else if (name == "autorun-interval" &&
                 std::find(kAutoRunIntervals.begin(), kAutoRunIntervals.end(), *v) != kAutoRunIntervals.end())
            c.autoRunIntervalSeconds = *v;
    }
    return c;
}

std::string formatViewChoices(const ViewChoices& c)
{
    // The names must stay those that parseViewChoices compares with, or saved choices are ignored
    // on loading.
    return "# The board's size, full screen and automatic run interval (seconds)\n"
           "zoom=" + std::to_string(c.zoom) + "\nfullscreen=" + (c.fullScreen ? "1" : "0") +
           "\nautorun-interval=" + std::to_string(c.autoRunIntervalSeconds) + "\n";
}

std::string viewChoicesFile()
{
    const std::string settingsFile = settingsFileToWrite();
    const size_t slash = settingsFile.rfind('/');
    // When there is no place to save settings the path is empty and has no slash; the empty result
    // tells both callers to leave the disk alone.
    if (slash == std::string::npos)
        return {};
    return settingsFile.substr(0, slash + 1) + platform::exeBaseName() + "-view.ini";
}

ViewChoices loadViewChoices()
{
    const std::string path = viewChoicesFile();
    if (path.empty())
        return {};
    // A few lines are all it holds: anything longer is not this file. A pipe, a folder or a
    // device in its place is not read (a pipe would hold the start until someone writes to it).
    try {
        return parseViewChoices(platform::readFileHead(path, 4096));
    } catch (const platform::AppError&) {
        return {};
    }
}

bool saveViewChoices(const ViewChoices& choices)
{
    const std::string path = viewChoicesFile();
    if (path.empty())
        return false;
    try {
        // A path that is not empty holds a slash, so one is found here. The folder may not exist
        // yet, hence it is made before the file is written.
        const size_t slash = path.rfind('/');
        platform::makeFolders(path.substr(0, slash));
        platform::replaceFileAtomically(path, formatViewChoices(choices));
        return true;
    } catch (const platform::AppError&) {
        return false;
    }
}
