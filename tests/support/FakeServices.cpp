#include "tests/support/FakeServices.h"

namespace testing_support {

platform::MsgAnswer FakeMessages::show(const platform::Message& m)
{
    shown.push_back(m);
    if (!answers.empty()) {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    return m.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
}

FakeServices::FakeServices() : saved_(platform::services())
{
    platform::services().messages = &messages;
    platform::services().waits = &waits;
    platform::services().shell = &shell;
}

FakeServices::~FakeServices() { platform::services() = saved_; }

} // namespace testing_support
