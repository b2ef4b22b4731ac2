#pragma once
// A picture control with a persistent image: what is drawn on its surface stays and repaints
// the window, with no border; it has a background and a foreground colour and a look (3-D or
// flat) that it only keeps.
#include "platform/TextSurface.h"

#include <QWidget>
#include <cstdint>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    /// An empty picture with the given background (0x00BBGGRR).
    explicit PictureBox(QWidget* parent, uint32_t backColor = 0x00FFFFFF);

    /// The persistent image; call update() after drawing on it.
    TextSurface& surface();
    const TextSurface& surface() const;

    uint32_t backColor() const { return surface_.backColor(); }
    /// Sets the background, which clears the picture.
    void setBackColor(uint32_t colour);
    uint32_t foreColor() const { return fore_; }
    /// Sets the colour of what is drawn later.
    void setForeColor(uint32_t colour) { fore_ = colour; }
    int appearance() const { return appearance_; }
    /// Keeps the look: 1 3-D, 0 flat (the picture has no border, so nothing changes).
    void setAppearance(int appearance) { appearance_ = appearance; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Follows the control's size, also while the control is hidden (no resize events then).
    mutable TextSurface surface_;
    uint32_t fore_ = 0;
    int appearance_ = 1;
};

} // namespace platform
