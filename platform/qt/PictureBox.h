#pragma once
// A picture control with a persistent image: what is drawn on its surface stays and repaints
// the control, with no border; it has a background and a foreground colour and a look (3-D or
// flat) that it only keeps.
#include "platform/qt/TextSurface.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    /// An empty picture with the given background.
    explicit PictureBox(QWidget* parent, const QColor& background = Qt::white);

    /// The persistent image, as large as the control; call update() after drawing on it.
    QImage& image() { return surface().image(); }
    /// The persistent image as a drawing surface (text, fills, pixels).
    TextSurface& surface();
    const TextSurface& surface() const;
    /// Fills the image with the background colour.
    void clear();
    /// Resizes control and image; what was drawn stays where it still fits.
    void setPictureSize(int width, int height);
    /// Sets the colour that later clearing fills with; what is drawn stays.
    void setBackground(const QColor& c);

    /// The background colour (0x00BBGGRR).
    uint32_t backColor() const { return surface_.backColor(); }
    /// Sets the background (0x00BBGGRR), which clears the picture.
    void setBackColor(uint32_t colour);
    /// The colour of what is drawn later (0x00BBGGRR).
    uint32_t foreColor() const { return fore_; }
    /// Sets the colour of what is drawn later.
    void setForeColor(uint32_t colour) { fore_ = colour; }
    /// The look: 1 3-D, 0 flat.
    int appearance() const { return appearance_; }
    /// Keeps the look: 1 3-D, 0 flat (the picture has no border, so nothing changes).
    void setAppearance(int appearance) { appearance_ = appearance; }

signals:
    /// A mouse button went down over the picture, at `pos` in its coordinates.
    void mousePressed(Qt::MouseButton button, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Follows the control's size, also while the control is hidden (no resize events then).
    mutable TextSurface surface_;
    uint32_t fore_ = 0;
    int appearance_ = 1;
};

} // namespace platform
