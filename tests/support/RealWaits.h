#pragma once
// A wait double for tests that play real sound: it sleeps for real and records each wait, so that
// a test can tell that a synchronous play waited through the platform's WaitService.
#include "platform/runtime/Override.h"
#include "platform/runtime/Services.h"

#include <chrono>
#include <thread>
#include <vector>

namespace testing_support {

class RealWaits : public platform::WaitService {
public:
    RealWaits() = default;
    RealWaits(const RealWaits&) = delete;
    RealWaits& operator=(const RealWaits&) = delete;

    void sleep(int ms) override
    {
        sleeps.push_back(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    void doEvents() override { ++pumps; }

    std::vector<int> sleeps;
    int pumps = 0;

private:
    platform::Override<platform::WaitService*> installed_{platform::services().waits, this};
};

} // namespace testing_support
