/*
 * Keeps every fill and text twice: as pixels in image_, and as an entry in drawings_ that
 * paintScaled replays at another size. record() runs before each drawing and raises revision_, so
 * a viewer can tell that something changed. Once direct_ is set, the list no longer describes the
 * picture and paintScaled enlarges the pixels instead; only clear() ends that state. Fonts go one
 * of two ways: a vector face when vector_ is set, otherwise font_ and ascent_, which refreshFont
 * prepares.
 */
#include "platform/qt/TextSurface.h"

#include "platform/qt/VbColor.h"
#include "platform/qt/VectorFaces.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kDotsPerMetre = 3780; // 96 dots per inch

QImage blank(QSize size, uint32_t back)
{
    // At least one pixel each way, so that the image is never null and can be painted on.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.setDotsPerMeterX(kDotsPerMetre);
    img.setDotsPerMeterY(kDotsPerMetre);
    img.fill(fromVbColor(back));
    return img;
}

} // namespace

// One point is 1/72 inch: 18 points give 24 pixels, and 10 points give 13.33, rounded to 13.
int emPixelsForPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

TextSurface::TextSurface(QSize size, uint32_t backColor) : image_(blank(size, backColor)), back_(backColor), cleared_(backColor)
{
    // Resolves the default type, so that text can be measured and drawn before any selectFont
    // call.
    selectFont(family_, em_, bold_);
}

void TextSurface::resize(QSize size)
{
    // Raised to the minimum before the comparison, so asking for 0 by 0 on a 1 by 1 surface
    // changes nothing.
    size = size.expandedTo(QSize(1, 1));
    if (size == image_.size())
        return;
    ++revision_;
    QImage next = blank(size, back_);
    QPainter p(&next);
    p.drawImage(0, 0, image_);
    // The painter must let go of the image before it is moved.
    p.end();
    image_ = std::move(next);
}

void TextSurface::setBackColor(uint32_t colour, bool clearNow)
{
    back_ = colour;
    if (clearNow)
        clear();
}

void TextSurface::clear()
{
    image_.fill(fromVbColor(back_));
    // Kept apart from back_, which setBackColor can change without clearing; paintScaled needs the
    // colour really on the surface.
    cleared_ = back_;
    drawings_.clear();
    direct_ = false;
    ++revision_;
}

void TextSurface::record(Drawing d)
{
    ++revision_;
    // A surface drawn over and over without clearing is shown as pixels: its list would grow.
    constexpr size_t kMaxDrawings = 256;
    // In direct mode nothing is listed, but the revision has already gone up.
    if (direct_)
        return;
    // The 257th drawing since the last clear empties the list and switches to pixels.
    if (drawings_.size() >= kMaxDrawings) {
        drawings_.clear();
        direct_ = true;
        return;
    }
    drawings_.push_back(std::move(d));
}

void TextSurface::fillRect(const QRect& r, uint32_t colour)
{
    // An entry with empty text is a fill; drawText returns early on empty text, so it never
    // records one that could be mistaken for it.
    record(Drawing{r.intersected(image_.rect()), {}, 0, 0, colour, {}, 0, false, boldStyle_, 0});
    QPainter p(&image_);
    p.fillRect(r.intersected(image_.rect()), fromVbColor(colour));
}

void TextSurface::selectFont(const QString& family, int emPixels, bool bold)
{
    family_ = family;
    em_ = emPixels > 0 ? emPixels : 1;
    bold_ = bold;
    // Must be set before refreshFont, which does nothing for a vector face.
    vector_ = findVectorFace(family);
    refreshFont();
}

void TextSurface::setBoldStyle(BoldStyle style)
{
    boldStyle_ = style;
    refreshFont();
}

void TextSurface::setCharExtra(int pixels)
{
    charExtra_ = pixels;
    refreshFont();
}

void TextSurface::refreshFont()
{
    if (vector_)
        return;
    // Crisp 1-bit glyphs at a fixed pixel size, the same on any screen.
    QFont f(family_);
    f.setPixelSize(em_);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    // Double strike leaves the font regular, since drawText makes the weight with its second pass.
    f.setBold(bold_ && boldStyle_ == BoldStyle::Synthetic);
    if (charExtra_ != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, charExtra_);
    font_ = f;
    ascent_ = QFontMetrics(f).ascent();
}

int TextSurface::textWidth(const QString& text) const
{
    if (vector_) {
        const auto n = text.size();
        // The extra follows the last character too: three characters with an advance of 13 and an
        // extra of 2 measure 45.
        return static_cast<int>(n) * (vector_->advance(em_) + charExtra_);
    }
    return QFontMetrics(font_).horizontalAdvance(text);
}

void TextSurface::drawText(int x, int y, const QString& text, uint32_t colour)
{
    if (text.isEmpty())
        return;
    record(Drawing{{}, text, x, y, colour, family_, em_, bold_, boldStyle_, charExtra_});
    QPainter p(&image_);
    const QColor c = fromVbColor(colour);
    if (vector_) {
        const int pitch = vector_->advance(em_) + charExtra_;
        for (qsizetype i = 0; i < text.size(); ++i)
            vector_->drawChar(p, text[i], QPoint(x + static_cast<int>(i) * pitch, y), em_, bold_, c);
        return;
    }
    p.setFont(font_);
    p.setPen(c);
    // Qt places text by its baseline, while y is the top of the type.
    const int baseline = y + ascent_;
    p.drawText(x, baseline, text);
    if (bold_ && boldStyle_ == BoldStyle::DoubleStrike)
        p.drawText(x + 1, baseline, text);
}

void TextSurface::paintScaled(QPainter& painter, double scale) const
{
    const QRect area(0, 0, static_cast<int>(std::ceil(image_.width() * scale)),
                     static_cast<int>(std::ceil(image_.height() * scale)));
    painter.save();
    // Intersecting keeps any clip the caller has already set.
    painter.setClipRect(area, Qt::IntersectClip);
    if (direct_) {
        painter.drawImage(area, image_);
        painter.restore();
        return;
    }
    painter.fillRect(area, fromVbColor(cleared_));
    auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    for (const Drawing& d : drawings_) {
        const QColor c = fromVbColor(d.colour);
        if (d.text.isEmpty()) {
            // Both edges are scaled and the width is their difference, so touching fills still
            // touch. At scale 1.5 a fill of columns 0 to 2 ends at 5, where one starting at column
            // 3 begins.
            painter.fillRect(QRect(at(d.fill.x()), at(d.fill.y()), at(d.fill.right() + 1) - at(d.fill.x()),
                                   at(d.fill.bottom() + 1) - at(d.fill.y())),
                             c);
            continue;
        }
        if (const VectorFace* face = findVectorFace(d.family)) {
            const int pitch = face->advance(d.em) + d.charExtra;
            for (qsizetype i = 0; i < d.text.size(); ++i)
                face->drawCharScaled(painter, d.text[i], QPoint(at(d.x + static_cast<int>(i) * pitch), at(d.y)), d.em,
                                     d.bold, c, scale);
            continue;
        }
        QFont f(d.family);
        f.setPixelSize(std::max(1, at(d.em)));
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
        f.setHintingPreference(QFont::PreferFullHinting);
        f.setBold(d.bold && d.boldStyle == BoldStyle::Synthetic);
        if (d.charExtra != 0)
            f.setLetterSpacing(QFont::AbsoluteSpacing, d.charExtra * scale);
        painter.setFont(f);
        painter.setPen(c);
        // The ascent comes from the enlarged font, as ascent_ belongs to the surface's own size.
        const int baseline = at(d.y) + QFontMetrics(f).ascent();
        painter.drawText(at(d.x), baseline, d.text);
        if (d.bold && d.boldStyle == BoldStyle::DoubleStrike)
            painter.drawText(at(d.x + 1), baseline, d.text);
    }
    painter.restore();
}

uint32_t TextSurface::pixel(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return 0xFFFFFFFFu;
    return toVbColor(QColor(image_.pixel(x, y)));
}

} // namespace platform
