#pragma once
// The companion library's platform name, which the announcement tape asks before it speaks.
#include <functional>
#include <string>
#include <string_view>

namespace reslib {

/// The operating system's name as its release file gives it, e.g. "Debian GNU/Linux 12
/// (bookworm)"; "Linux" when the file gives none.
std::string GetOsInfo();

using OsInfoFn = std::function<std::string()>;

/// The PRETTY_NAME of an os-release text, else its NAME; empty when it has neither. Values may
/// be quoted and hold backslash escapes.
std::string osPrettyName(std::string_view osRelease);

} // namespace reslib
