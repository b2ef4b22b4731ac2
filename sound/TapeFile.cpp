#include "sound/TapeFile.h"

#include "platform/runtime/AppError.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

enum class Ended { Comma, Line, Text };

struct Field {
    std::string value;
    Ended ended = Ended::Text;
};

// Reads the text field by field, the way the tape's records are read.
class Cursor {
public:
    explicit Cursor(std::string_view text) : s_(text) {}

    bool atEnd() const { return p_ >= s_.size(); }

    // At a line holding nothing but blanks: consumes it with its line end.
    bool takeBlankLine()
    {
        size_t q = p_;
        while (q < s_.size() && isBlank(s_[q]))
            ++q;
        if (q < s_.size() && !isLineEnd(s_[q]))
            return false;
        p_ = q;
        takeLineEnd();
        return true;
    }

    // The next field with what ended it; nullopt when the text ends inside a quoted field.
    std::optional<Field> field()
    {
        Field f;
        while (!atEnd() && isBlank(s_[p_]))
            ++p_;
        if (!atEnd() && s_[p_] == '"') {
            const size_t close = s_.find('"', p_ + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            f.value.assign(s_.substr(p_ + 1, close - p_ - 1));
            p_ = close + 1;
            // Whatever stands between the closing quote and the delimiter is not part of the text.
            while (!atEnd() && s_[p_] != ',' && !isLineEnd(s_[p_]))
                ++p_;
        } else {
            const size_t start = p_;
            while (!atEnd() && s_[p_] != ',' && !isLineEnd(s_[p_]))
                ++p_;
            size_t end = p_;
            while (end > start && isBlank(s_[end - 1]))
                --end;
            f.value.assign(s_.substr(start, end - start));
        }
        if (atEnd()) {
            f.ended = Ended::Text;
        } else if (s_[p_] == ',') {
            f.ended = Ended::Comma;
            ++p_;
        } else {
            f.ended = Ended::Line;
            takeLineEnd();
        }
        return f;
    }

private:
    void takeLineEnd()
    {
        if (atEnd())
            return;
        if (s_[p_] == '\r' && p_ + 1 < s_.size() && s_[p_ + 1] == '\n')
            p_ += 2;
        else if (isLineEnd(s_[p_]))
            ++p_;
    }

    std::string_view s_;
    size_t p_ = 0;
};

// A flag field: a decimal whole number in 16 bits; anything else that is not one reads 0.
int readFlag(const std::string& text, int16_t& flag)
{
    std::string_view v = text;
    while (!v.empty() && isBlank(v.back()))
        v.remove_suffix(1);
    while (!v.empty() && isBlank(v.front()))
        v.remove_prefix(1);
    if (!v.empty() && v.front() == '+')
        v.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (v.empty() || end != v.data() + v.size() || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
        flag = 0;
        return 0;
    }
    if (ec == std::errc::result_out_of_range || value < std::numeric_limits<int16_t>::min()
        || value > std::numeric_limits<int16_t>::max())
        return platform::err::Overflow;
    flag = static_cast<int16_t>(value);
    return 0;
}

// Reads one record into the entry, field by field as far as it gets.
int readRecord(Cursor& in, TapeEntry& entry)
{
    if (in.takeBlankLine())
        return 0;
    std::optional<Field> f = in.field();
    if (!f)
        return platform::err::InputPastEnd;
    entry.Text = f->value;
    for (int16_t* flag : {&entry.LinkFlag, &entry.SoundFlag}) {
        if (f->ended != Ended::Comma)
            return 0;
        // A comma with nothing after it at all: the record is cut off.
        if (in.atEnd())
            return platform::err::InputPastEnd;
        f = in.field();
        if (!f)
            return platform::err::InputPastEnd;
        if (const int e = readFlag(f->value, *flag))
            return e;
    }
    // A comma after the sound flag with nothing but blanks behind it ends the line, not a record.
    if (f->ended == Ended::Comma)
        in.takeBlankLine();
    return 0;
}

} // namespace

int32_t countLines(std::string_view text)
{
    int32_t lines = 0;
    size_t i = 0;
    size_t lineStart = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            ++lines;
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? size_t{2} : size_t{1};
            lineStart = i;
        } else {
            ++i;
        }
    }
    if (lineStart < text.size())
        ++lines;
    return lines;
}

int loadTapeText(std::string_view text, Tape& tape)
{
    tape.count = countLines(text);
    if (tape.count <= 0)
        return platform::err::SubscriptOutOfRange;
    tape.entries.assign(static_cast<size_t>(tape.count), TapeEntry{});
    tape.position = 0;
    Cursor in(text);
    while (!in.atEnd()) {
        ++tape.position;
        if (tape.position > tape.count)
            return platform::err::SubscriptOutOfRange;
        if (const int e = readRecord(in, tape.entries[static_cast<size_t>(tape.position - 1)]))
            return e;
    }
    tape.position = 0;
    return 0;
}
