#include "platform/qt/Fonts.h"

#include <cmath>

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitution(kGothic, QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(kMincho, QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(kPGothic, QStringLiteral("IPAPGothic"));
    // A plain bold sans with full-width figures stands in for the labels' digit face.
    QFont::insertSubstitution(kLabelDigits, QStringLiteral("M PLUS 1"));
}

QFont uiFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

} // namespace platform
