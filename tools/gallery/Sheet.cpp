/*
 * Collects rows of a caption and pictures and paints them on one image as large as they need.
 * add() magnifies the pictures when it is called, so save() works with final sizes. save() goes
 * through the rows twice, first to measure and then to paint, and both passes must use the same
 * row height, gap and starting height, or the last rows would run off the sheet.
 */
#include "Sheet.h"

#include "platform/qt/Fonts.h"

#include <QPainter>
#include <algorithm>

namespace gallery {
namespace {
constexpr int kMargin = 10;
constexpr int kCaptionWidth = 330;
constexpr int kGap = 8;
} // namespace

void Sheet::add(const QString& caption, const std::vector<QImage>& pictures, int zoom)
{
    Row r{caption, {}};
    // Fast scaling keeps hard pixel edges: at zoom 2 each pixel becomes a 2 by 2 block of the same
    // colour, with no blended colours added.
    for (const QImage& p : pictures)
        r.pictures.push_back(zoom == 1 ? p : p.scaled(p.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    rows_.push_back(std::move(r));
}

bool Sheet::save(const QString& path) const
{
    int width = 0, height = kMargin + 30;
    for (const Row& r : rows_) {
        int w = kCaptionWidth, h = 18;
        for (const QImage& p : r.pictures) {
            // Two pictures 100 wide give 330 + 108 + 108 = 546, and the margins make the sheet 566
            // wide.
            w += p.width() + kGap;
            h = std::max(h, p.height());
        }
        width = std::max(width, w);
        height += h + kGap;
    }
    QImage sheet(width + 2 * kMargin, height + kMargin, QImage::Format_RGB32);
    sheet.fill(QColor(0xF4, 0xF4, 0xF0));
    QPainter p(&sheet);
    p.setFont(platform::uiFont(platform::kPGothic, 12, true));
    p.drawText(kMargin, kMargin + 18, title_);
    p.setFont(platform::uiFont(platform::kPGothic, 9));
    int y = kMargin + 30;
    for (const Row& r : rows_) {
        int x = kMargin + kCaptionWidth, h = 18;
        for (const QImage& pic : r.pictures) {
            p.drawImage(x, y, pic);
            x += pic.width() + kGap;
            h = std::max(h, pic.height());
        }
        p.setPen(Qt::black);
        p.drawText(QRect(kMargin, y, kCaptionWidth - kGap, h), Qt::AlignVCenter | Qt::TextWordWrap, r.caption);
        y += h + kGap;
    }
    p.end();
    return sheet.save(path);
}

} // namespace gallery
