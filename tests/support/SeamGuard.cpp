#include "tests/support/SeamGuard.h"

#include "platform/runtime/Services.h"
#include "reslib/Dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace testing_support {
namespace {

// Every slot of the two registries, by name. The structured bindings name each member: a slot
// added to Services or Dialogs stops this file compiling until it is listed here too.
auto serviceSlots(const platform::Services& s)
{
    const auto& [messages, waits, shell, mixer, clock, ticks, exePath, pictures, barcodes, fileCalls, speech] = s;
    return std::tie(messages, waits, shell, mixer, clock, ticks, exePath, pictures, barcodes, fileCalls, speech);
}
constexpr std::array kServiceNames{"messages", "waits",    "shell",    "mixer",     "clock", "ticks",
                                   "exePath",  "pictures", "barcodes", "fileCalls", "speech"};

auto dialogSlots(const reslib::Dialogs& d)
{
    const auto& [color, date, file, folder, format, version, osInfo] = d;
    return std::tie(color, date, file, folder, format, version, osInfo);
}
constexpr std::array kDialogNames{"color dialog",  "date dialog", "file dialog",  "folder dialog",
                                  "format dialog", "version box", "platform name"};

static_assert(std::tuple_size_v<decltype(serviceSlots(platform::Services{}))> == kServiceNames.size());
static_assert(std::tuple_size_v<decltype(dialogSlots(reslib::Dialogs{}))> == kDialogNames.size());

// A slot holds a double when it is not empty: no test main installs anything.
bool holdsDouble(const void* p) { return p != nullptr; }
bool holdsDouble(const std::string& s) { return !s.empty(); }
template <class F>
bool holdsDouble(const std::function<F>& f)
{
    return bool(f);
}

template <class Slots, size_t N>
void listFilled(const Slots& slots, const std::array<const char*, N>& names, std::string& out)
{
    size_t i = 0;
    const auto note = [&out](bool filled, const char* name) {
        if (filled)
            out += (out.empty() ? "" : ", ") + std::string(name);
    };
    std::apply([&](const auto&... slot) { (note(holdsDouble(slot), names[i++]), ...); }, slots);
}

// The slots that hold a double, comma-separated; empty when none does.
std::string filledSlots()
{
    std::string out;
    listFilled(serviceSlots(platform::services()), kServiceNames, out);
    listFilled(dialogSlots(reslib::dialogs()), kDialogNames, out);
    return out;
}

class Guard : public ::testing::EmptyTestEventListener {
public:
    bool leaked = false;

private:
    // A double put in place before the first test (at static initialisation, say) would stay
    // for every test of the program.
    void OnTestProgramStart(const ::testing::UnitTest&) override { report("the program's start-up"); }

    // Doubles put in place outside a test body (a suite's or an environment's set-up) are still
    // in place when the test ends, and are named there.
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        report(std::string(test.test_suite_name()) + "." + test.name());
    }

    void report(const std::string& where)
    {
        const std::string left = filledSlots();
        if (left.empty())
            return;
        std::fprintf(stderr, "%s left a double in place of: %s (install doubles with platform::Override)\n",
                     where.c_str(), left.c_str());
        platform::services() = platform::Services{};
        reslib::dialogs() = reslib::Dialogs{};
        leaked = true;
    }
};

} // namespace

int runAllTests()
{
    auto* guard = new Guard; // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || guard->leaked ? 1 : 0;
}

} // namespace testing_support
