#pragma once
// Tables of texts and the kana the reader gives them.
#include "platform/reading/KanaReader.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace testing_support {

struct ReadingCase {
    const char* text;
    const char* kana;
};

inline void expectReadings(const platform::KanaReader& reader, std::initializer_list<ReadingCase> cases)
{
    for (const ReadingCase& c : cases)
        EXPECT_EQ(reader.read(c.text), c.kana) << c.text;
}

} // namespace testing_support
