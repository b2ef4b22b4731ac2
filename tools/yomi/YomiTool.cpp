/*
 * Prints the kana for texts taken from the arguments, from an announcement file or from standard
 * input, all through the same print function. run parses all the arguments first, then sets the
 * user readings on the reader, checks the analyser, and only then reads any text. The streams and
 * the reader are passed in, so nothing here touches the process's own input or output. Each run
 * that prints readings ends in written, which turns a failed output stream into an exit code.
 */
#include "tools/yomi/YomiTool.h"

#include "platform/files/FileLookup.h"
#include "platform/speech/JapaneseSpeechEngine.h"
#include "platform/reading/KanaReader.h"
#include "platform/text/ShiftJis.h"
#include "sound/TapeFile.h"

#include <istream>
#include <optional>
#include <ostream>

namespace yomi {
namespace {

constexpr const char* kUsage = "usage: tvn-yomi [--readings yomi.csv] [--explain] [TEXT... | --tape FILE]\n";

// One line of the voice's kana for the text, and its pieces when explaining.
void print(const platform::KanaReader& reader, const std::string& text, bool explain, std::ostream& out)
{
    // Both the reading and the explanation use this part, so the pieces listed belong to the line
    // printed above them.
    const std::string spoken(platform::JapaneseSpeechEngine::spokenPart(text));
    out << reader.read(spoken) << '\n';
    if (!explain)
        return;
    for (const platform::ReadPiece& p : reader.explain(spoken)) {
        // Punctuation that reads as itself would only pad the table. A different character read as
        // "、" is still listed, because its surface differs from its kana.
        if (p.surface == p.kana && (p.kana == "、" || p.kana == "。"))
            continue;
        std::string surface = p.surface; // an entry's line ends or tabs would break the table
        for (char& c : surface)
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        out << "  " << surface << '\t' << (p.kana.empty() ? "(unsaid)" : p.kana) << '\t'
            << platform::sourceName(p.source) << '\n';
    }
}

// The exit code of a run whose output is done: a full disk or a closed pipe is no success.
int written(std::ostream& out, std::ostream& err)
{
    // Buffered output may fail only when it is flushed, so the stream is tested after this.
    out.flush();
    if (out)
        return 0;
    err << "tvn-yomi: the output cannot be written\n";
    return 1;
}

} // namespace

int run(const std::vector<std::string>& args, platform::KanaReader& reader, std::istream& in, std::ostream& out,
        std::ostream& err)
{
    bool explain = false;
    std::optional<std::string> readings, tapeFile;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option given twice keeps its last value, and options may stand between texts.
        const std::string& a = args[i];
        if (a == "--explain") {
            explain = true;
        } else if ((a == "--readings" || a == "--tape") && i + 1 < args.size()) {
            (a == "--tape" ? tapeFile : readings) = args[++i];
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a == "--") {
            // Everything after "--" is text, even if it looks like an option: in "--explain --
            // --tape" the last word is read aloud as text.
            texts.insert(texts.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        } else if (a.rfind("--", 0) == 0) {
            // Also reached when --readings or --tape is the last argument and has no value. A
            // single dash, as in "-x", is not caught here and counts as text.
            err << kUsage;
            return 2;
        } else {
            texts.push_back(a);
        }
    }
    if (tapeFile && !texts.empty()) {
        err << kUsage;
        return 2;
    }
    // Only the file asked for: a yomi.csv in the current folder is not the user's unless named.
    if (readings) {
        if (!platform::findsOrdinaryFile(*readings)) {
            err << *readings << ": no such reading file\n";
            return 2;
        }
        const std::vector<platform::Reading> user = platform::JapaneseSpeechEngine::userReadingsOf(*readings);
        // This only warns: the run goes on with no user readings and can still exit 0.
        if (user.empty()) // the program takes such a file silently; the user checking it is told
            err << *readings << ": no readings taken (a file over "
                << platform::JapaneseSpeechEngine::kMaxReadingFileBytes / 1024 / 1024
                << " MiB is not read, and a line must be surface,reading in kana)\n";
        reader.setUserReadings(user);
    } else {
        // The reader belongs to the caller, so its user readings are set in this case too, rather
        // than left as they were passed in.
        reader.setUserReadings({});
    }
    if (!reader.analyserOpen()) {
        err << "tvn-yomi: the word analyser cannot be opened\n";
        return 1;
    }
    if (tapeFile) {
        const std::optional<std::string> bytes = platform::readOrdinaryFile(*tapeFile, kMaxTapeFileBytes);
        Tape tape;
        // The test of bytes comes first, so an unread file is never dereferenced.
        if (!bytes || loadTapeText(platform::textOfUserFile(*bytes), tape) != 0) {
            err << *tapeFile << ": not a readable announcement file\n";
            return 2;
        }
        for (std::size_t k = 0; k < tape.entries.size(); ++k) {
            // Entries are numbered from 1. With --explain the number stands only on the kana line,
            // not on the pieces below it.
            out << k + 1 << '\t';
            print(reader, tape.entries[k].Text, explain, out);
        }
        return written(out, err);
    }
    for (const std::string& t : texts)
        print(reader, t, explain, out);
    // Testing out before getline stops the reading once the output has failed, instead of
    // consuming the rest of the input.
    if (texts.empty())
        for (std::string line; out && std::getline(in, line);) {
            // getline leaves the carriage return of a CRLF line in place, and it would otherwise
            // reach the reader as part of the text.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // An empty line is printed too, so output lines stay in step with input lines.
            print(reader, platform::textOfUserFile(line), explain, out);
            // Flushed line by line, so a program feeding lines through a pipe can have each answer
            // before it sends the next line.
            out.flush();
        }
    return written(out, err);
}

} // namespace yomi
