/*
 * Paints sample content over a copy of the board's face, to show how the picture and the controls
 * fit together. One pass over the 3 by 10 grid draws a ticket label and a fare in each position,
 * and the stop name follows. Positions come from PanelLayout.h, so a change there moves the
 * samples as well. Each fare figure is a full unlit eight with the lit segments painted over it.
 */
#include "tools/panelart/PanelPreview.h"

#include "tools/panelart/PanelLayout.h"

#include <QFont>
#include <QPainter>

namespace panelart {
namespace {

// The board's colours at design: labels, the digits' background, unlit and lit figures,
// and the stop name.
const QColor kLabel(0, 128, 0);
const QColor kDigitBack(128, 128, 128);
const QColor kUnlit(150, 150, 150);
const QColor kLit(248, 210, 114);
const QColor kStopName(255, 192, 128);

// A seven-segment figure; segments in the order a b c d e f g.
void drawFigure(QPainter& p, int x, int y, const char* segments, const QColor& c)
{
    // Offsets within one 13 by 20 cell, the same as those of drawFaintEight in PanelArt.cpp;
    // change both together, or the samples no longer land where the picture has its faint figures.
    const QRect rects[7] = {{x + 4, y + 2, 6, 2},   {x + 10, y + 4, 2, 5}, {x + 10, y + 11, 2, 5},
                            {x + 4, y + 16, 6, 2},  {x + 2, y + 11, 2, 5}, {x + 2, y + 4, 2, 5},
                            {x + 4, y + 9, 6, 2}};
    for (int s = 0; s < 7; ++s)
        if (segments[s] == '1')
            p.fillRect(rects[s], c);
}

// Accepts only '0' to '9', as the index is not checked. '7' gives "1110000", which lights a, b and
// c.
const char* segmentsOf(char digit)
{
    static const char* const table[10] = {"1111110", "0110000", "1101101", "1111001", "0110011",
                                          "1011011", "1011111", "1110000", "1111111", "1111011"};
    return table[digit - '0'];
}

} // namespace

QImage drawPreview(const QImage& face)
{
    // A copy, so that the caller's picture stays unpainted.
    QImage image = face.copy();
    QPainter p(&image);
    QFont label(QStringLiteral("IPAPGothic"));
    label.setPixelSize(17);
    label.setBold(true);
    p.setFont(label);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 10; ++col) {
            // Numbers run from 1 to 30 along the rows: row 1, column 4 is 15.
            const int number = row * 10 + col + 1;
            QString caption = QString::number(number);
            // Shifts each ASCII digit to its full-width form, so 12 is shown as １２.
            for (QChar& ch : caption)
                ch = QChar(ch.unicode() - u'0' + u'０');
            p.setPen(kLabel);
            p.drawText(labelRect(row, col), Qt::AlignCenter, caption);

            const QRect digit = digitRect(row, col);
            p.fillRect(digit, kDigitBack);
            // Fares rise by 10 from 150 at number 1 to 440 at number 30, so they have three
            // figures throughout.
            const QByteArray fare = QByteArray::number(150 + 10 * (number - 1));
            for (int cell = 0; cell < 4; ++cell) {
                const int x = digit.left() + cell * kCellWidth;
                drawFigure(p, x, digit.top(), "1111111", kUnlit);
                // Aligns the fare to the right of the four cells. For "150" the index is cell - 1:
                // cell 0 gets -1 and stays unlit, and cells 1 to 3 show 1, 5 and 0.
                const int index = cell - (4 - static_cast<int>(fare.size()));
                if (index >= 0)
                    drawFigure(p, x, digit.top(), segmentsOf(fare[index]), kLit);
            }
        }
    QFont name(QStringLiteral("IPAGothic"));
    name.setPixelSize(38);
    p.setFont(name);
    p.setPen(kStopName);
    p.drawText(kStopNameField, Qt::AlignCenter, QStringLiteral("市役所前"));
    p.end();
    return image;
}

} // namespace panelart
