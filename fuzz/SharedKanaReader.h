#pragma once
// The kana reader of the speech targets, opened once: the word analyser's dictionary takes far
// longer to load than a text takes to read.
#include "platform/reading/KanaReader.h"

#include <memory>

/// The reader on the system's dictionary, or null when it cannot be opened.
inline platform::KanaReader* sharedKanaReader()
{
    static const std::unique_ptr<platform::KanaReader> reader = platform::KanaReader::open();
    return reader.get();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    sharedKanaReader();
    return 0;
}
