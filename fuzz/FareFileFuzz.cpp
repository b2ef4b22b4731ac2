// The fare file <route>.hy3 from any bytes: the board's load and the converter's reader. What
// the converter reads it writes back, and reads again to the same rows.
#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "route/DataIo.h"
#include "route/FareFile.h"
#include "tools/hy3conv/Hy3Conv.h"
#include "tools/hy3conv/ToolFiles.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto board = std::make_unique<DataIo>();
    try {
        platform::BinaryReader in(platform::FileBytes{bytes});
        const FareLoad load = board->LoadFareData(in);
        if (load.loaded && (board->RowCount < 1 || board->RowCount > kTableRows))
            std::abort(); // a load never leaves a row count the table cannot hold
    } catch (const platform::AppError&) {
    }

    try {
        platform::BinaryReader in(platform::FileBytes{bytes});
        size_t trailing = 0;
        const std::vector<FareRow> rows = farecsv::readHy3(in, "input", trailing);
        const std::string written = fareFileBytes(rows);
        platform::BinaryReader again(platform::FileBytes{written});
        size_t none = 0;
        if (farecsv::readHy3(again, "written", none) != rows || none != 0)
            std::abort();
    } catch (const farecsv::FileError&) {
    }
    return 0;
}
