// Test main for window tests: an application object on the offscreen platform, the same
// style and fonts as the program, and doubles for every system service.
#include "platform/FontRules.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"
#include "tests/support/FakeServices.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    platform::loadFontRules();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    platform::installFontSubstitutions();
    platform::installQtTranslations();
    return RUN_ALL_TESTS();
}
