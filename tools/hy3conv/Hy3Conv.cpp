/*
 * Converts a fare table between CSV text and the .hy3 form, and runs the subcommands of the tool.
 * runHy3conv sorts out the arguments, passes from-gtfs on to its own function and turns exceptions
 * into messages and exit codes. Both directions hold the whole converted table in memory before
 * they write, so bad input leaves the output path untouched.
 */
#include "tools/hy3conv/Hy3Conv.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "route/FareFile.h"
#include "tools/hy3conv/CsvReader.h"
#include "tools/hy3conv/FareCsv.h"
#include "tools/hy3conv/FromGtfs.h"
#include "tools/hy3conv/ToolFiles.h"

#include <ostream>

namespace farecsv {
namespace {

constexpr const char* kUsage =
    "usage: hy3conv to-hy3 [--full-width] IN.csv OUT.hy3\n"
    "       hy3conv to-csv IN.hy3 OUT.csv\n"
    "CSV lines: stop name, ticket number, fares 1..150 (UTF-8; fares left off at the end are 0;\n"
    "lines beginning with '#' are comments). The output file is written only if the whole\n"
    "input converts. Every stop name stored otherwise than written is reported; --full-width\n"
    "stores half-width letters, digits, signs, spaces and katakana in their full-width forms.\n"
    "\n";

// U+FFFD in UTF-8; readHy3 takes it in a stop name as the sign of bytes that could not be decoded.
constexpr const char* kReplacementChar = "\xEF\xBF\xBD";

void toHy3(const std::string& in, const std::string& outPath, NameForm form, std::ostream& err)
{
    std::vector<NameChange> changes;
    const std::vector<FareRow> rows = parseFareCsv(readFileBytes(in), form, &changes);
    writeFileAtomically(outPath, fareFileBytes(rows));
    // Reported after the write, so a conversion that fails prints its error without these
    // warnings.
    for (const NameChange& c : changes)
        err << "hy3conv: " << in << ": line " << c.line << ", column " << c.column
            << ": warning: " << nameChangeMessage(c) << '\n';
}

void toCsv(const std::string& in, const std::string& outPath, std::ostream& err)
{
    size_t trailing = 0;
    const std::vector<FareRow> rows = readHy3(in, trailing);
    if (trailing > 0)
        err << "hy3conv: " << in << ": warning: " << trailing
            << " bytes after the last record are not part of the table and were left out\n";
    writeFileAtomically(outPath, fareCsvText(rows));
}

} // namespace

std::vector<FareRow> readHy3(const std::string& path, size_t& trailingBytes)
{
    try {
        platform::BinaryReader in(path);
        // A FileError from this call is no AppError, so it passes the handler below with its own
        // message.
        return readHy3(in, path, trailingBytes);
    } catch (const platform::AppError& ex) {
        throw FileError("cannot read " + path + ": " + ex.description());
    }
}

std::vector<FareRow> readHy3(platform::BinaryReader& in, const std::string& name, size_t& trailingBytes)
{
    std::vector<FareRow> rows;
    try {
        int16_t n = 0;
        if (!in.readInt16(n))
            throw FileError(name + ": no record count");
        // The count is signed, so both ends are checked before any record is read. A count of 0
        // gives an empty table.
        if (n < 0 || n > kTableRows)
            throw FileError(name + ": the record count " + std::to_string(n) + " is outside 0 to 301");
        for (int e = 1; e <= n; ++e) {
            try {
                // Records are read one at a time so that a failure can name its record, counted
                // from 1.
                rows.push_back(std::move(readFareRecords(in, 1).front()));
            } catch (const platform::AppError& ex) {
                throw FileError(name + ": record " + std::to_string(e) + ": " + ex.description());
            }
            if (rows.back().StopName.find(kReplacementChar) != std::string::npos)
                throw FileError(name + ": record " + std::to_string(e) + ": the stop name is not valid Shift-JIS");
        }
        // Set only once all records are read; when one of them fails, the caller's value stays as
        // it was.
        trailingBytes = 0;
        char c;
        while (in.read(&c, 1)) ++trailingBytes;
    } catch (const platform::AppError& ex) {
        throw FileError("cannot read " + name + ": " + ex.description());
    }
    return rows;
}

int runHy3conv(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        out << kUsage << kFromGtfsUsage;
        return kExitOk;
    }
    if (!args.empty() && args[0] == "from-gtfs")
        return runFromGtfs(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    std::vector<std::string> files;
    NameForm form = NameForm::AsWritten;
    for (size_t i = 1; i < args.size(); ++i) {
        // The option may stand anywhere after to-hy3. With to-csv it counts as a file name, so
        // "to-csv --full-width a b" has three files and ends in the usage text.
        if (args[i] == "--full-width" && args[0] == "to-hy3")
            form = NameForm::FullWidth;
        else
            files.push_back(args[i]);
    }
    // Without arguments `files` is empty, so the size test also keeps args[0] from being read.
    if (files.size() != 2 || (args[0] != "to-hy3" && args[0] != "to-csv")) {
        err << kUsage << kFromGtfsUsage;
        return kExitUsage;
    }
    const std::string& in = files[0];
    const std::string& outPath = files[1];
    try {
        if (args[0] == "to-hy3")
            toHy3(in, outPath, form, err);
        else
            toCsv(in, outPath, err);
    } catch (const CsvError& e) {
        // The input path is added here, whereas the FileError messages made in readHy3 and the
        // file helpers already name their file.
        err << "hy3conv: " << in << ": " << e.what() << '\n';
        return kExitFailed;
    } catch (const FileError& e) {
        err << "hy3conv: " << e.what() << '\n';
        return kExitFailed;
    } catch (const platform::AppError& e) {
        err << "hy3conv: " << e.description() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace farecsv
