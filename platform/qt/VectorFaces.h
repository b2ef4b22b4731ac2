#pragma once
// Typefaces that are drawn as vector shapes in code and reached by family name, like any
// installed face, through the text drawing of platform::TextSurface.
#include <QString>

#include <vector>

class QColor;
class QPainter;
class QPoint;

namespace platform {

class VectorFace {
public:
    virtual ~VectorFace() = default;
    /// The family name the face is asked for by.
    virtual QString family() const = 0;
    /// The advance of every character at an em of `emPixels`, in whole pixels.
    virtual int advance(int emPixels) const = 0;
    /// Draws `c` with its character cell's top-left corner at `origin`; characters the face
    /// has no shape for draw nothing.
    virtual void drawChar(QPainter& painter, QChar c, const QPoint& origin, int emPixels, bool bold,
                          const QColor& colour) const = 0;
    /// The same character drawn `scale` times as large, in device pixels, from the same shapes
    /// (not an enlarged picture of the character at its size); `origin` is in device pixels.
    virtual void drawCharScaled(QPainter& painter, QChar c, const QPoint& origin, int emPixels, bool bold,
                                const QColor& colour, double scale) const = 0;
};

/// The face of that family name, or null when no vector face has it.
const VectorFace* findVectorFace(const QString& family);

/// Family names of all vector faces.
std::vector<QString> vectorFaceFamilies();

} // namespace platform
