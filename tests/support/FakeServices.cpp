/*
 * Answers message boxes in place of a user while recording them, and lets a test compare that
 * record with the one box it expects.
 */
#include "tests/support/FakeServices.h"

namespace testing_support {

platform::MsgAnswer FakeMessages::show(const platform::Message& m)
{
    shown.push_back(m);
    // Queued answers are used up in order and are not checked against the buttons the box offers.
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    return m.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
}

::testing::AssertionResult showedOnly(const FakeMessages& messages, const platform::Message& expected)
{
    // Lists the texts of all boxes shown, so an unexpected one can be recognised from the failure.
    if (messages.shown.size() != 1) {
        auto failure = ::testing::AssertionFailure() << messages.shown.size() << " boxes shown, not 1:";
        for (const platform::Message& m : messages.shown)
            failure << " \"" << m.text << "\"";
        return failure;
    }
    const platform::Message& m = messages.shown[0];
    bool same = true;
    auto failure = ::testing::AssertionFailure() << "the box shown differs:";
    // Notes a difference and carries on, so one failure names all the fields that differ.
    auto field = [&](const char* name, const auto& got, const auto& want) {
        if (got == want)
            return;
        same = false;
        failure << "\n  " << name << " " << ::testing::PrintToString(got) << ", expected "
                << ::testing::PrintToString(want);
    };
    field("text", m.text, expected.text);
    field("title", m.title, expected.title);
    // Cast to int so that the failure prints the enum as a number.
    field("icon", static_cast<int>(m.icon), static_cast<int>(expected.icon));
    field("buttons", static_cast<int>(m.buttons), static_cast<int>(expected.buttons));
    return same ? ::testing::AssertionSuccess() : failure;
}

} // namespace testing_support
