#pragma once
// Pictures compiled into the program.
#include <QIcon>
#include <QImage>
#include <QString>

/// Resource path of the built-in panel picture, 614 by 263 pixels.
inline const QString kPanelPath = QStringLiteral(":/assets/panel.png");

/// Registers the compiled-in pictures; safe to call any number of times.
void initAssets();

/// The built-in panel picture (registers the resources first).
QImage builtInPanel();

/// The program's icon at every size it is drawn at (tools/iconart), read when a size is asked for.
QIcon programIcon();
