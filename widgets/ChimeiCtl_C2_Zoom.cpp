// The display drawn larger: the frame's background, and the strip's dots round at the larger
// pitch, placed where the strip stands.
#include "widgets/ChimeiCtl_C2.h"

#include "platform/qt/VbColor.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Dot = ChimeiScaledDot;


// The dots of a strip: its 2 × 2 squares of a colour other than the background. Squares are
// counted from the start of each run of lit pixels, across and down, so that dots drawn over
// others (a half-width character over the prefix) still come out whole.
std::vector<Dot> dotsOf(const QImage& strip, QRgb back)
{
    const int w = strip.width(), h = strip.height();
    std::vector<Dot> dots;
    std::vector<int> runDown(static_cast<size_t>(w), 0); // lit pixels above, in the column's run
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        int runAcross = 0;
        for (int x = 0; x < w; ++x) {
            const bool lit = (line[x] & 0x00FFFFFFu) != (back & 0x00FFFFFFu);
            int& down = runDown[static_cast<size_t>(x)];
            if (!lit) {
                runAcross = 0;
                down = 0;
                continue;
            }
            if (runAcross % 2 == 0 && down % 2 == 0)
                dots.push_back({x, y, line[x]});
            ++runAcross;
            ++down;
        }
    }
    return dots;
}

void paintDots(QPainter& p, const std::vector<Dot>& dots, double scale)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (const Dot& d : dots) {
        p.setBrush(QColor::fromRgb(d.colour));
        p.drawEllipse(QRectF(d.x * scale, d.y * scale, 2 * scale, 2 * scale));
    }
}

} // namespace

void ChimeiCtl_C2::paintScaled(QPainter& painter, double scale) const
{
    const platform::TextSurface& strip = std::as_const(*picture1_).surface();
    const QRgb back = platform::fromVbColor(strip.backColor()).rgb();
    // Drawn once per name (and scale); the scroll only moves it.
    if (scaled_.revision != strip.revision() || scaled_.scale != scale) {
        scaled_.dots = dotsOf(strip.image(), back);
        const QSize size(static_cast<int>(std::ceil(strip.size().width() * scale)),
                         static_cast<int>(std::ceil(strip.size().height() * scale)));
        // The widest strips would take a hundred megabytes drawn whole at 4 times.
        constexpr int kWidest = 16384;
        scaled_.image = QImage();
        if (size.width() <= kWidest) {
            scaled_.image = QImage(size, QImage::Format_RGB32);
            scaled_.image.fill(back);
            QPainter p(&scaled_.image);
            paintDots(p, scaled_.dots, scale);
        }
        scaled_.revision = strip.revision();
        scaled_.scale = scale;
    }
    const QRect frame = picture2_->geometry().intersected(rect());
    auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    const QRect shown(at(frame.x()), at(frame.y()), at(frame.right() + 1) - at(frame.x()),
                      at(frame.bottom() + 1) - at(frame.y()));
    const QPoint stripAt = picture2_->pos() + picture1_->pos();
    // In bands of a few rows: a fill or copy of more rows at once is spread over threads, whose
    // wake-ups cost more than the copy at the scroll's rate.
    constexpr int kBandRows = 64;
    for (int top = shown.top(); top <= shown.bottom(); top += kBandRows) {
        painter.save();
        painter.setClipRect(QRect(shown.left(), top, shown.width(), std::min(kBandRows, shown.bottom() + 1 - top)),
                            Qt::IntersectClip);
        painter.fillRect(shown, platform::fromVbColor(picture2_->backColor()));
        if (!scaled_.image.isNull()) {
            painter.drawImage(QPoint(at(stripAt.x()), at(stripAt.y())), scaled_.image);
        } else {
            painter.translate(at(stripAt.x()), at(stripAt.y()));
            std::vector<Dot> seen;
            for (const Dot& d : scaled_.dots)
                if (d.x + 2 + stripAt.x() >= frame.left() && d.x + stripAt.x() <= frame.right())
                    seen.push_back(d);
            paintDots(painter, seen, scale);
        }
        painter.restore();
    }
}
