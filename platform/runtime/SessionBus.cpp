/*
 * Points DBUS_SESSION_BUS_ADDRESS at the user's usual bus socket when the variable is unset or
 * empty. As it changes the environment, it belongs before other threads start and before the first
 * bus connection.
 */
#include "platform/runtime/SessionBus.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

std::string sessionBusFallback(const std::string& runtimeDir, unsigned uid)
{
    // Without a runtime folder, uid 1000 gives /run/user/1000/bus.
    const std::string path = (runtimeDir.empty() ? "/run/user/" + std::to_string(uid) : runtimeDir) + "/bus";
    std::string out = "unix:path=";
    static const char hex[] = "0123456789abcdef";
    for (const char ch : path) {
        // Unsigned, so that a byte such as 0xE3 indexes hex with 14 and 3, giving %e3, and not
        // with a negative number.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

void useStandardSessionBus()
{
    const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (set != nullptr && *set != '\0')
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string address = sessionBusFallback(runtime ? runtime : "", static_cast<unsigned>(getuid()));
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}

} // namespace platform
