/*
 * Keeps an off-screen image at the control's size and paints the control from it. Public calls,
 * resizing and painting go through syncSize, which replaces the image when the sizes differ, so
 * earlier drawing is then lost.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent, const QColor& background) : QWidget(parent), background_(background)
{
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(background_);
}

void PictureBox::clear()
{
    syncSize();
    image_.fill(background_);
    update();
}

void PictureBox::setPictureSize(int width, int height)
{
    // Zero or negative sizes become 1, so 0 by -5 gives a 1 by 1 control and never a null image.
    resize(width < 1 ? 1 : width, height < 1 ? 1 : height);
}

QImage& PictureBox::image()
{
    syncSize();
    return image_;
}

void PictureBox::resizeEvent(QResizeEvent*) { syncSize(); }

// A hidden control gets its resize event only when shown; the image follows the size at once.
void PictureBox::syncSize()
{
    if (image_.size() != size()) {
        image_ = QImage(size(), QImage::Format_RGB32);
        image_.fill(background_);
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    syncSize();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button(), e->position().toPoint());
    QWidget::mousePressEvent(e);
}

} // namespace platform
