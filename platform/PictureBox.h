#pragma once
// A picture control with a persistent image: whatever is drawn into the image stays and
// repaints the control.
#include <QImage>
#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent, const QColor& background = Qt::white);

    /// The persistent image, as large as the control.
    QImage& image();
    /// Fills the image with the background colour.
    void clear();
    /// Resizes control and image; the image is cleared.
    void setPictureSize(int width, int height);
    void setBackground(const QColor& c) { background_ = c; }

signals:
    void mousePressed(Qt::MouseButton button, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void syncSize();

    QImage image_;
    QColor background_;
};

} // namespace platform
