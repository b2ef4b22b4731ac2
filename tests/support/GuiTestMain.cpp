// Test main for window tests: an application object on the offscreen platform, the same
// style and fonts as the program, and doubles for every system service. The user's home and
// configuration folder are a private folder, so no test reads or writes a real user's files.
#include "platform/FontRules.h"
#include "platform/Fonts.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const testing_support::TempDir home;
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    platform::loadFontRules();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
