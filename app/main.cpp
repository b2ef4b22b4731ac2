#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/FontRules.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"
#include "platform/SdlSoundMixer.h"
#include "platform/Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The font system's rules must be in place before Qt reads its configuration.
    platform::loadFontRules();
    QApplication qapp(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installQtServices();
    platform::installFontSubstitutions();
    platform::installQtTranslations();
    platform::ScopedSoundMixer sound; // the audio device, open until main returns

    AppWindows app;
    app.form1().Form_Load();
    app.form1().show();
    return QApplication::exec();
}
