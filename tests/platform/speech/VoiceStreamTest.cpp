// The voice's way to the mixer: rate and channels converted, the ring wrapping, the producer
// waiting for room and leaving at once when the stream is cancelled.
#include "platform/speech/VoiceStream.h"

#include <gtest/gtest.h>

#include <thread>

using platform::VoiceStream;

TEST(VoiceStream, EachSampleBecomesTwoStereoFramesTheFirstInterpolated)
{
    VoiceStream s(16);
    const int16_t in[] = {0, 0, 100, 300, -100};
    ASSERT_TRUE(s.push(in, 2)); // the silence before the voice is dropped
    ASSERT_TRUE(s.push(in + 2, 3));
    EXPECT_FALSE(s.finished());
    int16_t out[16] = {};
    ASSERT_EQ(s.pull(out, 8), 6u);
    const int16_t want[] = {50, 50, 100, 100, 200, 200, 300, 300, 100, 100, -100, -100};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(out[k], want[k]) << k;
    EXPECT_EQ(s.pull(out, 8), 0u); // nothing made yet is no end
    EXPECT_FALSE(s.finished());
    s.finish();
    EXPECT_TRUE(s.finished());
}

TEST(VoiceStream, TheProducerWaitsForRoomAndTheRingWraps)
{
    VoiceStream s(8);
    std::vector<int16_t> in(64);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<int16_t>(i * 10 + 10);
    std::thread producer([&] {
        s.push(in.data(), in.size());
        s.finish();
    });
    std::vector<int16_t> got;
    int16_t buf[6];
    while (!s.finished()) {
        const size_t n = s.pull(buf, 3);
        for (size_t k = 0; k < n; ++k)
            got.push_back(buf[2 * k]);
    }
    producer.join();
    ASSERT_EQ(got.size(), 128u);
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_EQ(got[2 * i + 1], in[i]) << i;
}

TEST(VoiceStream, ACancelledStreamEndsBothSides)
{
    VoiceStream s(4);
    std::vector<int16_t> in(100, 1000);
    bool pushed = true;
    std::thread producer([&] { pushed = s.push(in.data(), in.size()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the ring is full by now
    s.cancel();
    producer.join();
    EXPECT_FALSE(pushed);
    EXPECT_TRUE(s.finished());
    int16_t buf[8];
    EXPECT_EQ(s.pull(buf, 4), 0u);
}

TEST(VoiceStream, AStreamNobodyPullsIsGivenUp)
{
    VoiceStream s(16, std::chrono::milliseconds(50));
    std::vector<int16_t> in(100, 1000);
    EXPECT_FALSE(s.push(in.data(), in.size())); // more than the ring holds, and no pull comes
    EXPECT_TRUE(s.cancelled());
    EXPECT_TRUE(s.finished());
    EXPECT_GE(s.producerWaits(), 1u);
}
