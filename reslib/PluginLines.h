#pragma once
// The lines of a ticket plug-in: its bytes decoded to text and read line by line into sections
// of key = value entries and the note of [comment]. Every fault is thrown as Broken with its line
// and a reason the user can act on; the first one refuses the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reslib::plugin {

struct Broken {
    int line;
    std::string reason;
};

/// Refuses the file at `line` (1-based; 0 for the whole file).
[[noreturn]] void fail(int line, std::string reason);

struct Entry {
    std::string key;
    std::string value;
    int line = 0;
    bool used = false;
};

// The note of [comment]: the lines from its first non-blank one to its last, held to sizes that
// a text box lays out at once.
class Note {
public:
    /// Adds line n of the file; refuses a line, a line count or a note too long.
    void add(std::string_view line, int n);
    /// The lines kept, joined by "\n".
    std::string text() const;

private:
    void push(std::string_view line);

    std::vector<std::string> lines_;
    std::vector<std::string> blanks_; // after the last written line
    size_t bytes_ = 0; // of the lines joined by newlines
};

struct Section {
    std::string name;
    int line = 0;
    std::span<const std::string_view> keys; // empty for [comment]
    uint32_t given = 0;                     // bit i: keys[i] was given
    std::vector<Entry> entries;
    Note note;
};

struct Sections {
    std::vector<Section> all;
    Section* find(std::string_view name)
    {
        for (Section& s : all)
            if (s.name == name)
                return &s;
        return nullptr;
    }
};

/// The file's text as UTF-8: UTF-8 (a byte-order mark dropped) when its bytes are UTF-8, else
/// Shift-JIS, which must decode without a single bad byte; UTF-16 is refused by name.
std::string decodeText(std::string_view bytes);

/// The sections of the text, whose first line must name the format and its version; a key is
/// checked against its section as soon as it is read.
Sections readSections(std::string_view text);

} // namespace reslib::plugin
