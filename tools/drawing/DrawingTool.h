#pragma once
// What the tools that draw the program's pictures share: an application that needs no display,
// and writing a picture with a clear word when that fails.
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <memory>

namespace drawing {

/// The application a drawing tool needs for its fonts and pictures: off screen unless
/// QT_QPA_PLATFORM names another platform. argc and argv must outlive it.
std::unique_ptr<QGuiApplication> startDrawing(int& argc, char** argv);

/// Writes image to path as a PNG file; when that fails, says "<tool>: cannot write <path>"
/// on stderr and returns false.
bool savePng(const QImage& image, const QString& path, const char* tool);

} // namespace drawing
