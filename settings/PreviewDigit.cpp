#include "settings/PreviewDigit.h"

#include "platform/Controls.h"
#include "platform/VbColor.h"

#include <QFontDatabase>
#include <QPainter>

void PreviewDigitStandIn::setColours(uint32_t back, uint32_t base, uint32_t lit)
{
    back_ = back;
    base_ = base;
    lit_ = lit;
    update();
}

void PreviewDigitStandIn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), platform::fromVbColor(back_));
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(height() - 2);
    f.setBold(true);
    p.setFont(f);
    const int cell = width() / 4;
    for (int i = 0; i < 4; ++i) {
        const QRect r(i * cell, 0, cell, height());
        p.setPen(platform::fromVbColor(base_));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("8"));
        if (i > 0) {
            p.setPen(platform::fromVbColor(lit_));
            p.drawText(r, Qt::AlignCenter, QString::number(i));
        }
    }
}

PreviewDigit* makePreviewDigit(QWidget* parent)
{
    auto* d = new PreviewDigit(parent);
    platform::nameControl(d, QStringLiteral("Q_Degit1"), QStringLiteral("123"));
    platform::place(d, 453, 26, 52, 20);
    return d;
}

void setPreviewColours(PreviewDigit* digit, uint32_t back, uint32_t base, uint32_t lit)
{
    digit->setColours(back, base, lit);
}
