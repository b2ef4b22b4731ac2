/*
 * Holds the process's one table of services and resolves its slots at each call, so a reference
 * obtained earlier does not follow a later replacement. Empty message and shell slots throw, while
 * an empty wait slot falls back to sleeping the thread.
 */
#include "platform/runtime/Services.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

// Without windows there are no events to keep flowing: a wait is the thread's sleep.
class ThreadWaits final : public WaitService {
public:
    void sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms < 0 ? 0 : ms)); }
    void doEvents() override {}
};

template <class Service>
Service& installed(Service* slot, const char* name)
{
    // The slot's name goes into the text, so the error reads "platform::services().shell is empty"
    // and so on.
    if (slot == nullptr)
        throw MissingService(std::string("platform::services().") + name +
                             " is empty: installQtServices() installs it at start, a test installs a double");
    return *slot;
}

} // namespace

Services& services()
{
    // Built at the first call, so initialisers of statics elsewhere can already use it.
    static Services s;
    return s;
}

MessageService& messageService() { return installed(services().messages, "messages"); }

WaitService& waitService()
{
    static ThreadWaits thread;
    WaitService* w = services().waits;
    return w ? *w : thread;
}

ShellService& shellService() { return installed(services().shell, "shell"); }

MsgAnswer msgBox(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons)
{
    return messageService().show(Message{text, title, icon, buttons});
}

} // namespace platform
