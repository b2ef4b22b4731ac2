#pragma once
// A persistent off-screen drawing surface: whatever is drawn stays until it is cleared. Text
// is drawn in a chosen face, size and weight with a transparent background and measured with
// the same extra character spacing; the face is looked up by name among the vector faces
// (platform/qt/VectorFaces.h) first, then among the installed fonts.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace platform {

class VectorFace;

/// How bold type of an installed font is made: a second strike one pixel to the right, or
/// the font system's synthetic bold.
enum class BoldStyle { DoubleStrike, Synthetic };

/// The em in pixels of a type size in points at 96 dots per inch (14 and 14.25 points: 19).
int emPixelsForPoints(double points);

class TextSurface {
public:
    /// A surface of `size` pixels cleared to `backColor` (0x00BBGGRR).
    explicit TextSurface(QSize size = QSize(1, 1), uint32_t backColor = 0x00FFFFFF);

    /// The pixels, in a fixed resolution of 96 dots per inch.
    const QImage& image() const { return image_; }
    /// The pixels to draw on directly; what is drawn so can only be shown larger as pixels.
    QImage& image()
    {
        ++revision_;
        direct_ = true;
        return image_;
    }
    /// The size in pixels.
    QSize size() const { return image_.size(); }

    /// Changes the size; what was drawn stays where it still fits, new area is background.
    void resize(QSize size);
    /// The background colour (0x00BBGGRR).
    uint32_t backColor() const { return back_; }
    /// Sets the background colour and (unless told otherwise) clears the surface to it.
    void setBackColor(uint32_t colour, bool clearNow = true);
    /// Clears the surface to the background colour.
    void clear();
    /// Fills a rectangle, clipped to the surface.
    void fillRect(const QRect& r, uint32_t colour);

    /// Selects the type: face by family name, em in pixels, bold or regular.
    void selectFont(const QString& family, int emPixels, bool bold);
    /// The selected type: family name, em in pixels, weight.
    QString fontFamily() const { return family_; }
    int fontEmPixels() const { return em_; }
    bool fontBold() const { return bold_; }
    /// Sets only the weight of the selected type.
    void setFontBold(bool bold) { selectFont(family_, em_, bold); }
    /// How bold type of installed fonts is made (double strike unless told otherwise).
    void setBoldStyle(BoldStyle style);
    /// How bold type of installed fonts is made.
    BoldStyle boldStyle() const { return boldStyle_; }

    /// Extra pixels after every character, in measuring and drawing.
    void setCharExtra(int pixels);
    /// The extra pixels after every character.
    int charExtra() const { return charExtra_; }

    /// The width of `text` in the selected type, in whole pixels.
    int textWidth(const QString& text) const;
    /// Draws `text` in `colour` with its top-left corner at (x, y); the background stays.
    void drawText(int x, int y, const QString& text, uint32_t colour);

    /// The pixel at (x, y) as 0x00BBGGRR; 0xFFFFFFFF (no colour) outside the surface.
    uint32_t pixel(int x, int y) const;

    /// Draws what the surface shows `scale` times as large onto `painter`, in its device pixels
    /// from (0, 0): the fills and texts drawn since the surface was last cleared, drawn again at
    /// that size (text in its face at the larger size), so that it stays sharp; what was drawn
    /// on the pixels directly is shown as enlarged pixels.
    void paintScaled(QPainter& painter, double scale) const;
    /// Changes with everything drawn, cleared or resized.
    uint64_t revision() const { return revision_; }

private:
    // One drawing since the last clear, with the type it was drawn in.
    struct Drawing {
        QRect fill;
        QString text;
        int x = 0, y = 0;
        uint32_t colour = 0;
        QString family;
        int em = 0;
        bool bold = false;
        BoldStyle boldStyle = BoldStyle::DoubleStrike;
        int charExtra = 0;
    };
    void refreshFont();
    void record(Drawing d);

    QImage image_;
    uint32_t back_;
    QString family_ = QStringLiteral("Q_DegitA");
    int em_ = 19;
    bool bold_ = false;
    BoldStyle boldStyle_ = BoldStyle::DoubleStrike;
    int charExtra_ = 0;
    const VectorFace* vector_ = nullptr;
    QFont font_;
    int ascent_ = 0;
    std::vector<Drawing> drawings_;
    bool direct_ = false;
    uint32_t cleared_ = 0; // the colour the surface was last cleared to
    uint64_t revision_ = 0;
};

} // namespace platform
