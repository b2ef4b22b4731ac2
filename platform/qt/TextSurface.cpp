#include "platform/qt/TextSurface.h"

#include "platform/qt/VbColor.h"
#include "platform/qt/VectorFaces.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace platform {
namespace {

constexpr int kDotsPerMetre = 3780; // 96 dots per inch

QImage blank(QSize size, uint32_t back)
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.setDotsPerMeterX(kDotsPerMetre);
    img.setDotsPerMeterY(kDotsPerMetre);
    img.fill(fromVbColor(back));
    return img;
}

} // namespace

int emPixelsForPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

TextSurface::TextSurface(QSize size, uint32_t backColor) : image_(blank(size, backColor)), back_(backColor)
{
    selectFont(family_, em_, bold_);
}

void TextSurface::resize(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (size == image_.size())
        return;
    QImage next = blank(size, back_);
    QPainter p(&next);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(next);
}

void TextSurface::setBackColor(uint32_t colour, bool clearNow)
{
    back_ = colour;
    if (clearNow)
        clear();
}

void TextSurface::clear() { image_.fill(fromVbColor(back_)); }

void TextSurface::fillRect(const QRect& r, uint32_t colour)
{
    QPainter p(&image_);
    p.fillRect(r.intersected(image_.rect()), fromVbColor(colour));
}

void TextSurface::selectFont(const QString& family, int emPixels, bool bold)
{
    family_ = family;
    em_ = emPixels > 0 ? emPixels : 1;
    bold_ = bold;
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
        return static_cast<int>(n) * (vector_->advance(em_) + charExtra_);
    }
    return QFontMetrics(font_).horizontalAdvance(text);
}

void TextSurface::drawText(int x, int y, const QString& text, uint32_t colour)
{
    if (text.isEmpty())
        return;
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
    const int baseline = y + ascent_;
    p.drawText(x, baseline, text);
    if (bold_ && boldStyle_ == BoldStyle::DoubleStrike)
        p.drawText(x + 1, baseline, text);
}

uint32_t TextSurface::pixel(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return 0xFFFFFFFFu;
    return toVbColor(QColor(image_.pixel(x, y)));
}

} // namespace platform
