#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/speech/JapaneseSpeechEngine.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/Runtime.h"
#include "platform/audio/SdlSoundMixer.h"
#include "sound/mdlQ_Tape.h"

int main(int argc, char** argv)
{
    const auto qapp = platform::startRuntime(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installQtServices();
    platform::ScopedSoundMixer sound; // the audio device, open until main returns
    platform::installJapaneseSpeech(mdlQ_Tape::VoiceSettingsFile());

    AppWindows app;
    app.form1().Form_Load();
    app.form1().RestoreView(); // the size, full screen and keys: additions to the start-up
    app.form1().show();
    // The windows first. The audio system may start a helper process, which must not race the
    // one Qt may start while the windows are built (the forked helper can hang on a lock).
    sound.mixer().openInBackground();
    return QApplication::exec();
}
