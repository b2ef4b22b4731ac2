// The announcement file <route>tp.csv from any bytes: decoded as the tape reads a user's file,
// loaded into the tape, and the first entries' texts read into the kana the voice speaks.
#include "fuzz/SharedKanaReader.h"
#include "platform/text/ShiftJis.h"
#include "sound/TapeFile.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Tape tape;
    if (loadTapeText(platform::textOfUserFile(bytes), tape) != 0)
        return 0;
    if (const platform::KanaReader* kana = sharedKanaReader())
        for (size_t k = 0; k < tape.entries.size() && k < 3; ++k)
            (void)kana->read(tape.entries[k].Text);
    return 0;
}
