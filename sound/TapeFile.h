#pragma once
// The announcement file "<route>tp.csv" and the tape read from it: one entry per line, each
// the text to speak, a link flag and a sound flag.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TapeEntry {
    std::string Text;
    int16_t LinkFlag = 0;  ///< 1: a tape step also steps the fare data
    int16_t SoundFlag = 0; ///< 1..3: one of the three pre-announcement sounds
};

/// The announcements of one route and the position in them.
struct Tape {
    std::vector<TapeEntry> entries; ///< entry k at index k - 1
    int32_t count = 0;              ///< the number of lines of the file last loaded
    int32_t position = 0;           ///< 0 before the first step
};

/// The largest announcement file read; a larger one fails to load like an unreadable one.
inline constexpr std::size_t kMaxTapeFileBytes = std::size_t{4} << 20;

/// The number of lines a line-by-line read finds: every line end (CR LF, LF or CR) ends one,
/// and text after the last line end is one more.
int32_t countLines(std::string_view text);

/// Loads the tape from the file's text (already decoded): counts the lines, makes that many
/// empty entries, reads the records in turn and sets the position to 0. Returns 0, or the
/// error that stopped the load: 9 for an empty file or more records than lines, 6 for a flag
/// outside 16 bits, 62 for a read past the end of the text inside a record. The tape then
/// stays as far as the load got.
///
/// A record is three comma-separated fields: the text, bare or in double quotes (then it may
/// hold commas and line ends), and two decimal flags; a flag that is not a whole number reads
/// as 0. A line end ends the record, its missing flags reading 0; a line holding nothing is an
/// entry with empty text. Fields past the third begin the next record on the same line.
int loadTapeText(std::string_view text, Tape& tape);
