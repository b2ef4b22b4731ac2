/*
 * Calls the maker held in services().speech and returns nullptr when none is installed.
 */
#include "platform/runtime/SpeechEngine.h"

#include "platform/runtime/Services.h"

namespace platform {

std::unique_ptr<SpeechEngine> createSpeechEngine()
{
    const auto& make = services().speech;
    return make ? make() : nullptr;
}

} // namespace platform
