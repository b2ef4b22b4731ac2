#include "tools/panelart/PanelArt.h"

#include "tools/panelart/PanelLayout.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace panelart {
namespace {

const QColor kPanel(252, 252, 250);
const QColor kCasing(58, 60, 64);
const QColor kCasingInner(206, 208, 212);
const QColor kInk(24, 24, 28);
const QColor kRule(150, 152, 156);
const QColor kFieldFrame(44, 46, 50);
const QColor kFieldBevel(96, 98, 104);
const QColor kField(8, 8, 10);
// The digits' own background and unlit colours, so the cells blend with the digits drawn
// on them; the figures are kept fainter than the digits' unlit row.
const QColor kCell(128, 128, 128);
const QColor kCellSegment(144, 144, 144);

const QString kFace = QStringLiteral("IPAGothic");

bool ensureFace()
{
    if (QFontDatabase::hasFamily(kFace))
        return true;
    for (const char* path : {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                             "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    return QFontDatabase::hasFamily(kFace);
}

QFont face(int pixels, bool bold = false)
{
    QFont f(kFace);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Unhinted grey-scale type does not depend on the renderer settings of whoever
    // regenerates the picture, so it comes out the same everywhere.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void drawCasing(QPainter& p)
{
    p.fillRect(QRect(0, 0, kWidth, kHeight), kPanel);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    // The window is cut to a rounded rectangle with 12-pixel corner ellipses.
    p.setPen(QPen(kCasing, 2));
    p.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 6, 6);
    p.setPen(QPen(kCasingInner, 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, kWidth - 7, kHeight - 7), 4, 4);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawStopNameField(QPainter& p)
{
    const QRect field = kStopNameField;
    const QRect frame = field.adjusted(-5, -5, 5, 5);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kFieldFrame);
    p.drawRoundedRect(QRectF(frame), 4, 4);
    p.setPen(QPen(kFieldBevel, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(frame).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(field, kField);

    p.setPen(kInk);
    p.setFont(face(44, true));
    p.drawText(QRect(8, field.top() - 4, field.left() - 5 - 8, field.height() + 8),
               Qt::AlignCenter, QStringLiteral("次は"));

    p.setFont(face(12));
    p.drawText(QRect(field.left(), frame.bottom() + 2, field.width(), kLabelRowY[0] - frame.bottom() - 4),
               Qt::AlignCenter,
               QStringLiteral("小児運賃は大人運賃の半額です（10円未満の端数は10円単位に切り上げ）"));
}

void drawRowTitles(QPainter& p)
{
    const int left = 6;
    const int width = kColumnX[0] - 4 - left;
    // A rule closes the table off from the note above it.
    p.fillRect(QRect(left, kLabelRowY[0] - 3, kColumnX[9] + kDigitWidth + 2 - left, 1), kRule);
    p.setPen(kInk);
    for (size_t row = 0; row < kLabelRowY.size(); ++row) {
        p.setFont(face(12));
        p.drawText(QRect(left, kLabelRowY[row], width, kLabelHeight), Qt::AlignCenter,
                   QStringLiteral("整理券"));
        p.setFont(face(15, true));
        p.drawText(QRect(left, kDigitRowY[row], width, kDigitHeight), Qt::AlignCenter,
                   QStringLiteral("運賃"));
    }
}

// An unlit seven-segment 8 in one 13 x 20 figure cell.
void drawFaintEight(QPainter& p, int x, int y)
{
    const int t = 2;
    p.fillRect(x + 4, y + 2, 6, t, kCellSegment);   // top
    p.fillRect(x + 4, y + 9, 6, t, kCellSegment);   // middle
    p.fillRect(x + 4, y + 16, 6, t, kCellSegment);  // bottom
    for (int side : {x + 2, x + 10}) {
        p.fillRect(side, y + 4, t, 5, kCellSegment);  // upper
        p.fillRect(side, y + 11, t, 5, kCellSegment); // lower
    }
}

void drawFareCells(QPainter& p)
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 10; ++col) {
            p.fillRect(fareCellRect(row, col), kCell);
            const QRect digit = digitRect(row, col);
            for (int cell = 0; cell < kDigitWidth / kCellWidth; ++cell)
                drawFaintEight(p, digit.left() + cell * kCellWidth, digit.top());
        }
}

} // namespace

QRect fareCellRect(int row, int col)
{
    const QRect digit = digitRect(row, col);
    // One pixel round the digit, except where that would close the panel-coloured gap to
    // the cell on the left, or reach into the label above or below.
    int left = digit.left() - 1;
    if (col > 0) {
        const int gap = digit.left() - digitRect(row, col - 1).right() - 1;
        left = digit.left() - std::clamp(gap - 2, 0, 1);
    }
    const int top = std::max(digit.top() - 1, labelRect(row, col).bottom() + 1);
    return QRect(QPoint(left, top), QPoint(digit.right() + 1, digit.bottom()));
}

QImage drawPanelArt(int scale)
{
    if (!ensureFace() || scale < 1 || scale > 16)
        return {};
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780 * scale); // 96 dots per inch at the board's size
    image.setDotsPerMeterY(3780 * scale);
    QPainter p(&image);
    p.scale(scale, scale);
    drawCasing(p);
    drawStopNameField(p);
    drawRowTitles(p);
    drawFareCells(p);
    p.end();
    return image;
}

} // namespace panelart
