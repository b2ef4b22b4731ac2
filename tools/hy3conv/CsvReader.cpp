/*
 * Splits CSV text into records in a single forward pass, and quotes single fields for writing.
 * Line and field numbers are counted while the text is consumed, so an error thrown midway can
 * name its place. The writing side quotes exactly what the reading side would otherwise split,
 * unquote or skip, so the two must change together.
 */
#include "tools/hy3conv/CsvReader.h"

namespace farecsv {

CsvError::CsvError(int line, int column, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message),
      line_(line), column_(column), message_(message)
{
}

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Steps past one line end (LF, CR LF or CR) at text[i].
size_t skipLineEnd(std::string_view text, size_t i)
{
    // CR LF has to count as one line end, or every line of such a text would advance the line
    // number by two. text[i] must already be a line end.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        return i + 2;
    return i + 1;
}

} // namespace

std::vector<CsvRecord> readCsv(std::string_view text)
{
    std::vector<CsvRecord> records;
    size_t i = 0;
    int line = 1;
    while (i < text.size()) {
        // At the start of a line: skip comments and empty lines.
        if (isLineEnd(text[i]) || text[i] == '#') {
            while (i < text.size() && !isLineEnd(text[i])) ++i;
            // A comment on the last line may lack a line end; i then stands at the end of the text
            // and must not be read.
            if (i < text.size()) i = skipLineEnd(text, i);
            ++line;
            continue;
        }
        CsvRecord rec;
        rec.line = line;
        // Each turn reads one field, and a comma always leads to another turn, even at the end of
        // the text: "a," gives two fields, the second empty.
        for (;;) {
            CsvField field;
            field.line = line;
            field.column = static_cast<int>(rec.fields.size()) + 1;
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= text.size())
                        throw CsvError(field.line, field.column, "the quoted field is not closed");
                    char c = text[i];
                    if (c == '"') {
                        // A doubled quote stands for one quote in the field, so "a""b" yields a"b.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field.text += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A line break inside quotes stays in the field as written. Only the running
                    // line number moves on; field.line keeps the line where the field began.
                    if (isLineEnd(c)) {
                        const size_t next = skipLineEnd(text, i);
                        field.text.append(text.substr(i, next - i));
                        i = next;
                        ++line;
                        continue;
                    }
                    field.text += c;
                    ++i;
                }
                if (i < text.size() && text[i] != ',' && !isLineEnd(text[i]))
                    throw CsvError(line, field.column, "text after the closing quote");
            } else {
                const size_t start = i;
                while (i < text.size() && text[i] != ',' && !isLineEnd(text[i])) ++i;
                field.text.assign(text.substr(start, i - start));
            }
            rec.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            if (i < text.size()) {
                i = skipLineEnd(text, i);
                ++line;
            }
            break;
        }
        records.push_back(std::move(rec));
    }
    return records;
}

std::string csvField(std::string_view text)
{
    // A leading '#' matters only in a record's first field, where readCsv would take the line for
    // a comment, but it is quoted in any field.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos
        || (!text.empty() && text.front() == '#');
    if (!quote)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace farecsv
