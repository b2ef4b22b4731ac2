#include "platform/qt/Runtime.h"

#include "platform/qt/Controls.h"
#include "platform/qt/FontRules.h"
#include "platform/runtime/SessionBus.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColor.h"

#include <QLibraryInfo>
#include <QThreadPool>
#include <QTranslator>

#include <malloc.h>


namespace platform {
namespace {

// Qt's own texts (the choosers, the standard buttons) in Japanese whatever the user's locale:
// the program's texts are Japanese, and no dialog may read in another language. Without the
// translations installed, Qt's texts stay English.
void installQtTranslations(QApplication& app)
{
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        delete qt;
}

// Every disabled caption in the one grey, the plain controls' as the coloured ones' (which
// setForeColor greys the same way): the style's own is a paler grey.
void useTheDisabledGrey()
{
    QPalette p = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, fromVbColor(kDisabledTextColor));
    QApplication::setPalette(p);
}

} // namespace

std::unique_ptr<QApplication> startRuntime(int& argc, char** argv, const RuntimeOptions& options)
{
    // One allocation arena for every thread, before any starts: each thread that allocates (the
    // event reader, the audio device's, the voice's and the synthesiser's) would otherwise get
    // an arena of its own, whose pages stay with it. Their allocations are few and short.
    mallopt(M_ARENA_MAX, 1);
    useStandardSessionBus();
    if (options.offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The font system's rules must be in place before Qt reads its configuration.
    if (options.fontRules)
        loadFontRules();
    // A dialog gets a native window of its own as soon as it is framed for its owner (which
    // needs its window handle). Qt then gives one to every control of the owner too, unless
    // told not to, and a control with a native window of its own is not redrawn when it is
    // restacked: the keypad stayed in sight over the list panel it had been sent behind.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    useTheDisabledGrey();
    installFontSubstitutions();
    installQtTranslations(*app);
    // The painter splits every fill of more than about a hundred lines across the global thread
    // pool, which grows to one thread per core and keeps them half a minute: the board's
    // pictures paint as fast on one helper.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return app;
}

} // namespace platform
