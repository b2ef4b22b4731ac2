#include "platform/ShiftJis.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform {
namespace {

// One converter per direction and thread: opening iconv costs more than converting a stop name.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert CP932 on this system");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`; on a bad input sequence calls onBad(remaining input), which
    // returns how many input bytes to skip and what to emit instead.
    template <typename OnBad>
    std::string run(std::string_view in, OnBad onBad)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 3 / 2 + 8);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[256];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: an invalid or incomplete sequence at src.
            auto [skip, replacement] = onBad(std::string_view(src, srcLeft));
            out += replacement;
            src += skip;
            srcLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

std::string toShiftJis(std::string_view utf8)
{
    thread_local Converter conv("CP932", "UTF-8");
    return conv.run(utf8, [](std::string_view rest) {
        size_t n = utf8SequenceLength(static_cast<unsigned char>(rest[0]));
        if (n > rest.size()) n = rest.size();
        for (size_t i = 1; i < n; ++i)
            if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) { n = i; break; }
        return std::pair<size_t, std::string>{n, "?"};
    });
}

std::string fromShiftJis(std::string_view sjis)
{
    thread_local Converter conv("UTF-8", "CP932");
    return conv.run(sjis, [](std::string_view) {
        return std::pair<size_t, std::string>{1, "\xEF\xBF\xBD"};
    });
}

} // namespace platform
