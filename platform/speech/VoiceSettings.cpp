#include "platform/speech/VoiceSettings.h"

#include "platform/files/FileLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

int intValue(const QSettings& ini, const char* key, int fallback)
{
    bool ok = false;
    const int v = ini.value(QLatin1String(key)).toInt(&ok);
    return ok ? v : fallback;
}

} // namespace

VoiceParams loadVoiceParams(const std::string& path)
{
    // The settings reader opens the file itself: a pipe in its place would hold it for ever.
    if (path.empty() || holdsNonRegularFile(path))
        return {};
    const QSettings ini(QString::fromStdString(path), QSettings::IniFormat);
    VoiceParams p;
    p.rate = intValue(ini, "voice/rate", p.rate);
    p.pitch = intValue(ini, "voice/pitch", p.pitch);
    p.volume = intValue(ini, "voice/volume", p.volume);
    p.variant = ini.value(QStringLiteral("voice/variant")).toString().toStdString();
    // A variant names a file of the synthesiser's: nothing but a plain name is taken.
    const bool plain = std::all_of(p.variant.begin(), p.variant.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ';
    });
    if (!plain)
        p.variant.clear();
    return p.clamped();
}

bool saveVoiceParams(const std::string& path, const VoiceParams& params)
{
    if (path.empty() || holdsNonRegularFile(path))
        return false;
    const QString file = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(QStringLiteral("voice/rate"), params.rate);
    ini.setValue(QStringLiteral("voice/pitch"), params.pitch);
    ini.setValue(QStringLiteral("voice/volume"), params.volume);
    ini.setValue(QStringLiteral("voice/variant"), QString::fromStdString(params.variant));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace platform
