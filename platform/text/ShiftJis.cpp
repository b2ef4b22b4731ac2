#include "platform/text/ShiftJis.h"

#include "platform/text/Utf8.h"

#include <array>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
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

    // Converts all of a short `in` at once: 0 when it converted, else the error.
    int convertWhole(std::string_view in, std::string& out)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[32];
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
        const int e = r == static_cast<size_t>(-1) ? errno : 0;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.assign(buf, static_cast<size_t>(dst - buf));
        return e != 0 ? e : (srcLeft == 0 ? 0 : EINVAL);
    }

private:
    iconv_t cd_;
};

// Decodes code page 932 by table. The table is filled from iconv itself, one lead byte at a
// time as text needs it, so it decodes exactly as iconv does (a byte that starts no character
// becomes U+FFFD and decoding goes on at the next byte) at a small part of the cost of a
// conversion call per stop name.
class Cp932Decoder {
public:
    std::string decode(std::string_view in)
    {
        // No character takes more than 4 UTF-8 bytes or less than 1 input byte, so writing
        // 4 bytes a character never passes the end of 4 bytes per input byte.
        std::string out(in.size() * 4, '\0');
        char* p = out.data();
        for (size_t i = 0; i < in.size();) {
            const auto b = static_cast<unsigned char>(in[i]);
            const Glyph* g = &kReplacement;
            size_t used = 1;
            if (isSingle(b)) {
                g = &single_[b];
            } else if (i + 1 < in.size()) {
                const Glyph& pair = pairOf(b, static_cast<unsigned char>(in[i + 1]));
                if (pair.len != 0) {
                    g = &pair;
                    used = 2;
                }
            }
            std::memcpy(p, g->utf8, sizeof g->utf8);
            p += g->len;
            i += used;
        }
        out.resize(static_cast<size_t>(p - out.data()));
        return out;
    }

private:
    enum class Kind : unsigned char { Unknown, Single, Other };
    struct Glyph {
        char utf8[4] = {};
        unsigned char len = 0; // 0: no character
    };
    using Row = std::array<Glyph, 256>;
    static constexpr Glyph kReplacement = {{'\xEF', '\xBF', '\xBD', 0}, 3}; // U+FFFD

    static Glyph glyphOf(const std::string& utf8)
    {
        Glyph g;
        if (utf8.empty() || utf8.size() > sizeof g.utf8)
            return g;
        g.len = static_cast<unsigned char>(utf8.size());
        utf8.copy(g.utf8, utf8.size());
        return g;
    }

    bool isSingle(unsigned char b)
    {
        if (kind_[b] == Kind::Unknown) {
            std::string utf8;
            const char c = static_cast<char>(b);
            const bool converted = iconv_.convertWhole(std::string_view(&c, 1), utf8) == 0;
            single_[b] = glyphOf(utf8);
            kind_[b] = converted ? Kind::Single : Kind::Other;
        }
        return kind_[b] == Kind::Single;
    }

    const Glyph& pairOf(unsigned char lead, unsigned char trail)
    {
        std::unique_ptr<Row>& row = pairs_[lead];
        if (!row) {
            row = std::make_unique<Row>();
            std::string utf8;
            for (int t = 0; t < 256; ++t) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(t)};
                if (iconv_.convertWhole(std::string_view(pair, 2), utf8) == 0)
                    (*row)[static_cast<size_t>(t)] = glyphOf(utf8);
            }
        }
        return (*row)[trail];
    }

    Converter iconv_{"UTF-8", "CP932"};
    std::array<Kind, 256> kind_{};
    std::array<Glyph, 256> single_{};
    std::array<std::unique_ptr<Row>, 256> pairs_{};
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
    thread_local Cp932Decoder decoder;
    return decoder.decode(sjis);
}

std::string textOfUserFile(std::string_view bytes)
{
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom)
        bytes.remove_prefix(kBom.size());
    // Code page 932 text with any byte above 0x7F is almost never also well-formed UTF-8.
    if (isUtf8(bytes))
        return std::string(bytes);
    return fromShiftJis(bytes);
}

} // namespace platform
