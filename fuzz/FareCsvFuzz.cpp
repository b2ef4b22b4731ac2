// The fare-table tool's CSV table from any bytes, with names as written and widened. A table
// read writes back as CSV and as a fare file, and both read again to the same rows.
#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "route/FareFile.h"
#include "tools/hy3conv/CsvReader.h"
#include "tools/hy3conv/FareCsv.h"
#include "tools/hy3conv/Hy3Conv.h"
#include "tools/hy3conv/ToolFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void roundTrip(std::string_view text, farecsv::NameForm form)
{
    std::vector<FareRow> rows;
    std::vector<farecsv::NameChange> changes;
    try {
        rows = farecsv::parseFareCsv(text, form, &changes);
    } catch (const farecsv::CsvError&) {
        return;
    }
    for (const farecsv::NameChange& c : changes)
        (void)farecsv::nameChangeMessage(c);
    if (farecsv::parseFareCsv(farecsv::fareCsvText(rows)) != rows)
        std::abort();
    const std::string file = fareFileBytes(rows);
    platform::BinaryReader in(platform::FileBytes{file});
    size_t trailing = 0;
    if (farecsv::readHy3(in, "written", trailing) != rows || trailing != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    roundTrip(text, farecsv::NameForm::AsWritten);
    roundTrip(text, farecsv::NameForm::FullWidth);
    return 0;
}
