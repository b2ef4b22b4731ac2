#pragma once
// Typefaces by the names the board's software asks for, mapped once to the faces this
// system has (the Japanese Gothic, Mincho and proportional Gothic, and the ticket-number
// labels' digit face).
#include <QFont>
#include <QString>

namespace platform {

/// Maps the requested Japanese face names to installed faces; call once at start.
void installFontSubstitutions();

/// A font of the named face at a size in points, measured at 96 dots per inch so that the
/// layout does not change with the screen's resolution.
QFont uiFont(const QString& family, double points, bool bold = false);

inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
/// The ticket-number labels' digit face, which the program names but does not carry.
inline const QString kLabelDigits = QStringLiteral("ルメナ数字平体");

} // namespace platform
