// Every service slot left empty either behaves as the real service or fails naming the slot;
// none is a null pointer followed.
#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

std::string failureOf(const std::function<void()>& ask)
{
    try {
        ask();
    } catch (const platform::MissingService& e) {
        return e.what();
    }
    return "no failure";
}

TEST(Services, AnEmptySlotWithoutADefaultFailsNamingIt)
{
    struct Case { const char* slot; std::function<void()> ask; };
    const Case cases[] = {
        {"services().messages", [] { platform::msgBox("text", "title"); }},
        {"services().messages", [] { platform::messageService(); }},
        {"services().shell", [] { platform::shellService().openFolder("/tmp"); }},
    };
    for (const Case& c : cases)
        EXPECT_NE(failureOf(c.ask).find(c.slot), std::string::npos) << c.slot << ": " << failureOf(c.ask);
}

TEST(Services, EmptyWaitsSleepTheThread)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    platform::waitService().sleep(40);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(40));
    platform::waitService().doEvents(); // nothing to process, and no failure
    platform::waitService().sleep(-5);
}

} // namespace
