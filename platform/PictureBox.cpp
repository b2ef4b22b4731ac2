#include "platform/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent, uint32_t backColor)
    : QWidget(parent), surface_(QSize(1, 1), backColor)
{
    // The image covers the whole control: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TextSurface& PictureBox::surface()
{
    surface_.resize(size());
    return surface_;
}

const TextSurface& PictureBox::surface() const
{
    surface_.resize(size());
    return surface_;
}

void PictureBox::setBackColor(uint32_t colour)
{
    surface().setBackColor(colour);
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), surface().image(), e->rect());
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    surface_.resize(size());
    QWidget::resizeEvent(e);
}

} // namespace platform
