// The user's reading file yomi.csv from any bytes: its readings go into the reader, which then
// reads an announcement and each reading's own surface text with them.
#include "platform/KanaReader.h"
#include "platform/ReadingTable.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace {

platform::KanaReader* reader()
{
    static const std::unique_ptr<platform::KanaReader> kana = platform::KanaReader::open();
    return kana.get();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    reader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<platform::Reading> readings = platform::parseUserReadings(bytes);
    platform::KanaReader* kana = reader();
    if (!kana)
        return 0;
    kana->setUserReadings(readings);
    (void)kana->read("次は、東町三丁目、新田。お降りの方はボタンでお知らせください。運賃は230円です。");
    for (size_t k = 0; k < readings.size() && k < 2; ++k)
        (void)kana->read(readings[k].surface + "行き");
    return 0;
}
