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

} // namespace testing_support
