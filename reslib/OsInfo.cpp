/*
 * Finds the system's name by trying the release file in /etc, then the one in /usr/lib, moving on
 * when a file cannot be opened or yields no name. osPrettyName scans the text line by line, and
 * unquoted strips the quoting from a value.
 */
#include "reslib/OsInfo.h"

#include "reslib/Dialogs.h"

#include <fstream>
#include <sstream>

namespace reslib {
namespace {

std::string unquoted(std::string_view v)
{
    // Trailing blanks and the \r of a CRLF line go first, or the closing quote would not be the
    // last character.
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    if (v.size() < 2 || (v.front() != '"' && v.front() != '\'') || v.back() != v.front())
        return std::string(v);
    const char quote = v.front();
    v = v.substr(1, v.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Inside double quotes a backslash gives way to the character after it; single quotes keep
        // it literally.
        if (quote == '"' && v[i] == '\\' && i + 1 < v.size())
            ++i;
        out += v[i];
    }
    return out;
}

} // namespace

std::string osPrettyName(std::string_view osRelease)
{
    std::string pretty, name;
    std::size_t start = 0;
    while (start < osRelease.size()) {
        std::size_t end = osRelease.find('\n', start);
        if (end == std::string_view::npos)
            end = osRelease.size();
        const std::string_view line = osRelease.substr(start, end - start);
        start = end + 1;
        // A key given twice keeps its last value, as in a shell.
        if (line.rfind("PRETTY_NAME=", 0) == 0)
            pretty = unquoted(line.substr(12));
        else if (line.rfind("NAME=", 0) == 0)
            name = unquoted(line.substr(5));
    }
    return pretty.empty() ? name : pretty;
}

std::string GetOsInfo()
{
    if (const OsInfoFn& fake = dialogs().osInfo)
        return fake();
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream text;
        text << in.rdbuf();
        const std::string name = osPrettyName(text.str());
        if (!name.empty())
            return name;
    }
    return "Linux";
}

} // namespace reslib
