// The synthesiser's worker: the text is turned into kana there, not on the caller's thread, and
// a synthesis that fails on its own leaves the voice fit for the next one.
#include "platform/speech/EspeakVoice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using platform::EspeakVoice;
using platform::VoiceParams;
using platform::VoiceStream;

namespace {

// Pulls the stream until it ends (or time runs out); the number of frames it gave.
std::size_t drain(VoiceStream& s)
{
    std::vector<int16_t> buf(1024);
    std::size_t frames = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!s.finished() && std::chrono::steady_clock::now() < end) {
        const std::size_t n = s.pull(buf.data(), buf.size() / 2);
        frames += n;
        if (n == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
}

void waitUntilIdle(const EspeakVoice& v)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (v.busy() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(EspeakVoice, TheTextIsTurnedIntoKanaOnTheWorkerAfterSynthesiseReturned)
{
    const auto voice = EspeakVoice::start("ja");
    ASSERT_TRUE(voice);
    std::promise<void> returned;
    std::shared_future<void> hasReturned = returned.get_future().share();
    std::thread::id transcribedOn;
    bool waitedForTheCaller = false;
    auto out = std::make_shared<VoiceStream>();
    voice->synthesise(
        "市役所前",
        [&](const std::string& text) {
            transcribedOn = std::this_thread::get_id();
            // A transcriber run by synthesise itself would wait here in vain.
            waitedForTheCaller = hasReturned.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
            return text == "市役所前" ? std::string("シヤクショマエ") : std::string();
        },
        VoiceParams{}, out);
    returned.set_value();
    EXPECT_GT(drain(*out), 4410u);
    waitUntilIdle(*voice);
    EXPECT_TRUE(waitedForTheCaller);
    EXPECT_NE(transcribedOn, std::this_thread::get_id());
}

TEST(EspeakVoice, AFailedSynthesisDoesNotSilenceTheNext)
{
    const auto voice = EspeakVoice::start("ja");
    ASSERT_TRUE(voice);
    auto failing = std::make_shared<VoiceStream>();
    voice->synthesise(
        "x", [](const std::string&) -> std::string { throw std::runtime_error("no reading"); }, VoiceParams{}, failing);
    EXPECT_EQ(drain(*failing), 0u);
    waitUntilIdle(*voice);

    // As the tape speaks an entry: stop, speak, look at the state at once, stop again if broken.
    auto next = std::make_shared<VoiceStream>();
    voice->cancel();
    voice->synthesise("ツギワ", nullptr, VoiceParams{}, next);
    ASSERT_FALSE(voice->broken()) << "one failed synthesis silences every later one";
    EXPECT_GT(drain(*next), 4410u);
    waitUntilIdle(*voice);
    EXPECT_FALSE(voice->broken());
}

TEST(EspeakVoice, OffersTheVariantsThatSuitJapaneseUnderJapaneseNames)
{
    const std::vector<platform::VoiceVariant> offered =
        platform::offeredVariants({"Mr serious", "m1", "fast", "AnxiousAndy", "klatt", "whisper", "f2", "grandma"});
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].id, "f2");
    EXPECT_EQ(offered[0].name, "女性 2");
    EXPECT_EQ(offered[1].id, "m1");
    EXPECT_EQ(offered[1].name, "男性 1");
    EXPECT_EQ(offered[2].name, "年配の女性");

    // What the dialog gets from the synthesiser installed here: Japanese names, no test
    // variant, and every one a voice the synthesiser takes.
    const std::vector<platform::VoiceVariant> installed = EspeakVoice::variants();
    EXPECT_FALSE(installed.empty());
    for (const platform::VoiceVariant& v : installed) {
        EXPECT_EQ(v.name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_"), std::string::npos)
            << v.name;
        EXPECT_EQ(v.id.find("test"), std::string::npos);
    }
    const auto voice = EspeakVoice::start("ja");
    ASSERT_TRUE(voice);
    for (const platform::VoiceVariant& v : installed) {
        auto out = std::make_shared<VoiceStream>();
        VoiceParams p;
        p.variant = v.id;
        voice->synthesise("ア", nullptr, p, out);
        EXPECT_GT(drain(*out), 0u) << v.id;
        waitUntilIdle(*voice);
    }
    EXPECT_FALSE(voice->broken());

    // A variant the list no longer offers (kept in the settings from before) is not heard: the
    // dialog shows the plain voice, and the plain voice is what speaks.
    auto frames = [&](const std::string& variant) {
        auto out = std::make_shared<VoiceStream>();
        VoiceParams p;
        p.variant = variant;
        voice->synthesise("ツギワシヤクショマエ", nullptr, p, out);
        const std::size_t n = drain(*out);
        waitUntilIdle(*voice);
        return n;
    };
    const double plain = static_cast<double>(frames(""));
    // The same voice's lengths differ by a few frames from run to run; this variant's by a third.
    EXPECT_NEAR(static_cast<double>(frames("AnxiousAndy")), plain, plain / 50);
}
