#include "platform/Runtime.h"

#include "platform/FontRules.h"
#include "platform/Fonts.h"

namespace platform {

std::unique_ptr<QApplication> startRuntime(int& argc, char** argv, const RuntimeOptions& options)
{
    if (options.offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The font system's rules must be in place before Qt reads its configuration.
    if (options.fontRules)
        loadFontRules();
    auto app = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutions();
    return app;
}

} // namespace platform
