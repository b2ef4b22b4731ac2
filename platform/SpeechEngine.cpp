/*
 * Holds the program's one speech engine factory and creates engines through it, or null while it
 * is empty.
 */
#include "platform/SpeechEngine.h"

namespace platform {

SpeechEngineFactory& speechEngineFactory()
{
    static SpeechEngineFactory factory;
    return factory;
}

std::unique_ptr<SpeechEngine> createSpeechEngine()
{
    const SpeechEngineFactory& factory = speechEngineFactory();
    return factory ? factory() : nullptr;
}

} // namespace platform
