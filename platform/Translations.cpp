/*
 * Loads Qt's Japanese base texts from Qt's own translations folder and installs them, or deletes
 * the translator at once when loading fails.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool installQtTranslations()
{
    auto* qt = new QTranslator(QCoreApplication::instance()); // lives as long as the application
    if (!qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QCoreApplication::installTranslator(qt);
    return true;
}

} // namespace platform
