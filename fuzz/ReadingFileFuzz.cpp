// The user's reading file yomi.csv from any bytes: its readings go into the reader, which then
// reads an announcement and each reading's own surface text with them.
#include "fuzz/SharedKanaReader.h"
#include "platform/text/ReadingTable.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<platform::Reading> readings = platform::parseUserReadings(bytes);
    platform::KanaReader* kana = sharedKanaReader();
    if (!kana)
        return 0;
    kana->setUserReadings(readings);
    (void)kana->read("次は、東町三丁目、新田。お降りの方はボタンでお知らせください。運賃は230円です。");
    for (size_t k = 0; k < readings.size() && k < 2; ++k)
        (void)kana->read(readings[k].surface + "行き");
    return 0;
}
