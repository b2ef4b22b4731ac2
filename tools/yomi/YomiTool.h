#pragma once
// The reading tool, for checking readings without listening: it prints the katakana that the
// voice is given for each text, read by the same reader with the same readings.
//   tvn-yomi [--readings yomi.csv] [--explain] [TEXT... | --tape FILE]
// With no text and no announcement file it reads standard input, one line of katakana for each
// line read. --explain follows each line with its pieces: text, kana and where the reading came
// from. Exits 0; 1 when the word analyser cannot be opened or the output cannot be written; 2 for wrong use or a file that
// cannot be read.
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {
class KanaReader;
}

namespace yomi {

/// Runs the tool on the arguments (the program's name left out) with the reader given.
int run(const std::vector<std::string>& args, platform::KanaReader& reader, std::istream& in, std::ostream& out,
        std::ostream& err);

} // namespace yomi
