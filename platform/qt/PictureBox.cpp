/*
 * Shows an off-screen image as a widget. Callers draw on surface(), which first brings the image
 * to the widget's current size, and then call update() themselves; clear() and setBackColor()
 * schedule the repaint on their own. Painting copies just the rectangle that needs it.
 */
#include "platform/qt/PictureBox.h"

#include "platform/qt/VbColor.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace platform {

PictureBox::PictureBox(QWidget* parent, const QColor& background)
    : QWidget(parent), surface_(QSize(1, 1), toVbColor(background))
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

void PictureBox::clear()
{
    surface().clear();
    update();
}

// Sizes below 1 are raised to 1, so (0, 40) gives a picture of 1 by 40.
void PictureBox::setPictureSize(int width, int height) { resize(width < 1 ? 1 : width, height < 1 ? 1 : height); }

void PictureBox::setBackground(const QColor& c) { surface_.setBackColor(toVbColor(c), false); }

void PictureBox::setBackColor(uint32_t colour)
{
    surface().setBackColor(colour);
    update();
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), std::as_const(*this).surface().image(), e->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button(), e->position().toPoint());
    QWidget::mousePressEvent(e);
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    surface_.resize(size());
    QWidget::resizeEvent(e);
}

} // namespace platform
