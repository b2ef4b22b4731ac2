#include "reslib/ByteText.h"

#include "platform/text/ShiftJis.h"

namespace reslib {

int32_t LenB_ASCII(const std::string& text)
{
    return static_cast<int32_t>(platform::toShiftJis(text).size());
}

std::string MidB_ASCII(const std::string& text, int32_t start, int32_t length)
{
    if (start < 1 || length <= 0)
        return {};
    const std::string bytes = platform::toShiftJis(text);
    const auto from = static_cast<size_t>(start - 1);
    if (from >= bytes.size())
        return {};
    // substr shortens a length that runs past the end; the cut can fall inside a two-byte
    // character.
    return platform::fromShiftJis(std::string_view(bytes).substr(from, static_cast<size_t>(length)));
}

} // namespace reslib
