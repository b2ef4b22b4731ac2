#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/FontRules.h"
#include "platform/JapaneseSpeechEngine.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"
#include "platform/SdlSoundMixer.h"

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
    platform::ScopedSoundMixer sound; // the audio device, open until main returns
    platform::installJapaneseSpeech();

    AppWindows app;
    app.form1().Form_Load();
    app.form1().show();
    return QApplication::exec();
}
