#pragma once
// The board drawn larger than its own size, or on a screen of more than one device pixel per
// pixel: a layer over the whole display window that draws the face, the labels, the digits and
// the stop-name display from what they show, at the larger size (segments and text from their
// shapes, LED dots round at the larger pitch), and passes the mouse on to them as if they were
// as large. The board's own controls keep their size and place underneath; the layer watches
// them and draws again whatever of them changed.
#include "app/BoardZoom.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <unordered_map>

class Form1;
namespace platform { class WindowDrag; }

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(Form1& board);

    /// The factor and top-left corner (in the window) the board is drawn at.
    void setPlacement(const BoardPlacement& placement);
    const BoardPlacement& placement() const { return placement_; }
    /// Device pixels per board pixel: the factor times the screen's device pixel ratio.
    double deviceScale() const;
    /// The board drawn at `scale` device pixels per board pixel.
    QImage render(double scale);
    /// Where a rectangle of the board lies on the layer.
    QRect onCanvas(const QRect& boardRect) const;
    /// The board's point under a point of the layer.
    QPoint toBoard(const QPoint& canvasPoint) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Cached {
        QImage image;
        size_t signature = 0;
        double scale = 0;
    };
    void watch(QWidget* w);
    void paintBoard(QPainter& p, double scale, const QRegion& dirty, bool withName);
    void placeName();
    void nameChanged();
    size_t signatureOf(const QWidget* w) const;
    const QImage& cachedImage(const QWidget* w, double scale);
    QWidget* inputTarget(const QPoint& boardPoint) const;
    bool isBuiltInFace(const QImage& picture);

    Form1& board_;
    BoardPlacement placement_;
    platform::WindowDrag* drag_ = nullptr;
    std::unordered_map<const QWidget*, Cached> cache_;
    std::unordered_map<const QWidget*, size_t> shown_; // the signature last drawn or asked for
    // The stop-name display has a layer of its own above this one, opaque, so that its scroll
    // moves pixels already drawn and paints nothing underneath.
    QWidget* name_ = nullptr;
    size_t nameDrawing_ = 0; // the name's signature apart from the strip's place
    int nameLeft_ = 0;       // the strip's place last drawn
    qint64 faceKey_ = 0;     // the face picture last compared with the built-in one
    bool builtInFace_ = false;
};
