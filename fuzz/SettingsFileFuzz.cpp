// The settings file <exe name>.in4 from any bytes. What loads can be saved, and what is saved
// loads back to the same records.
#include "platform/runtime/AppError.h"
#include "settings/SettingsCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SettingsData loaded;
    try {
        loaded = decodeSettings(bytes);
    } catch (const platform::AppError&) {
        return 0;
    }
    // A text that came in as bytes of no character is saved as "?", so compare after one save.
    const SettingsData saved = decodeSettings(encodeSettings(loaded));
    if (decodeSettings(encodeSettings(saved)) != saved)
        std::abort();
    return 0;
}
