#pragma once
// Doubles for the system services: message boxes that record what the user was shown and
// answer as told, waits that only count, a shell that records what it was asked to open.
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class FakeMessages : public platform::MessageService {
public:
    platform::MsgAnswer show(const platform::Message& m) override;
    std::vector<platform::Message> shown;
    /// Answers given in turn; Ok (or Yes for Yes/No boxes) once they run out.
    std::deque<platform::MsgAnswer> answers;
};

/// Whether the user was shown exactly one box, and it was `expected` in text, title, icon and
/// buttons; a failure names each field that differs.
::testing::AssertionResult showedOnly(const FakeMessages& messages, const platform::Message& expected);

class FakeWaits : public platform::WaitService {
public:
    void sleep(int ms) override
    {
        sleeps.push_back(ms);
        if (onSleep) onSleep(ms);
    }
    void doEvents() override { ++pumps; }
    std::vector<int> sleeps;
    int pumps = 0;
    /// Runs inside each wait, to look at what the user sees meanwhile.
    std::function<void(int)> onSleep;
};

class FakeShell : public platform::ShellService {
public:
    void openFolder(const std::string& path) override { opened.push_back(path); }
    std::vector<std::string> opened;
};

/// Installs the doubles for the lifetime of the object and restores the previous services.
class FakeServices {
public:
    FakeMessages messages;
    FakeWaits waits;
    FakeShell shell;

private:
    platform::Override<platform::MessageService*> messages_{platform::services().messages, &messages};
    platform::Override<platform::WaitService*> waits_{platform::services().waits, &waits};
    platform::Override<platform::ShellService*> shell_{platform::services().shell, &shell};
};

} // namespace testing_support
