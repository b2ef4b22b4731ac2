#include "tests/support/SeamGuard.h"

#include "platform/Services.h"
#include "reslib/Dialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace testing_support {
namespace {

class Guard : public ::testing::EmptyTestEventListener {
public:
    bool leaked = false;

private:
    void OnTestStart(const ::testing::TestInfo&) override { before_ = platform::services(); }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const platform::Services& s = platform::services();
        const reslib::Dialogs& d = reslib::dialogs();
        std::string left;
        const auto check = [&left](bool inPlace, const char* slot) {
            if (inPlace)
                left += left.empty() ? slot : std::string(", ") + slot;
        };
        check(s.messages != before_.messages, "messages");
        check(s.waits != before_.waits, "waits");
        check(s.shell != before_.shell, "shell");
        check(s.mixer != before_.mixer, "mixer");
        check(bool(s.clock), "clock");
        check(bool(s.ticks), "ticks");
        check(!s.exePath.empty(), "exePath");
        check(bool(s.pictures), "pictures");
        check(bool(s.barcodes), "barcodes");
        check(s.fileCalls != nullptr, "fileCalls");
        check(bool(s.speech), "speech");
        check(bool(d.color), "color dialog");
        check(bool(d.date), "date dialog");
        check(bool(d.file), "file dialog");
        check(bool(d.folder), "folder dialog");
        check(bool(d.format), "format dialog");
        check(bool(d.version), "version box");
        check(bool(d.osInfo), "platform name");
        if (left.empty())
            return;
        std::fprintf(stderr, "%s.%s left a double in place of: %s (install doubles with platform::Override)\n",
                     test.test_suite_name(), test.name(), left.c_str());
        platform::services() = before_;
        reslib::dialogs() = reslib::Dialogs{};
        leaked = true;
    }

    platform::Services before_;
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
