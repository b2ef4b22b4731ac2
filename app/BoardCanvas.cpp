#include "app/BoardCanvas.h"

#include "app/Form1.h"
#include "assets/Assets.h"
#include "platform/qt/WindowDrag.h"
#include "tools/panelart/PanelArt.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <functional>

namespace {

size_t mix(size_t seed, size_t v) { return seed ^ (v + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2)); }

bool shownOnBoard(const QWidget* w) { return !w->isHidden(); }

// The stop-name display at the larger size.
class NameLayer : public QWidget {
public:
    NameLayer(QWidget* parent, const ChimeiCtl_C2& name, const BoardCanvas& canvas)
        : QWidget(parent), name_(name), canvas_(canvas)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents); // the canvas passes the mouse on
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
        name_.paintScaled(p, canvas_.deviceScale());
    }

private:
    const ChimeiCtl_C2& name_;
    const BoardCanvas& canvas_;
};

} // namespace

BoardCanvas::BoardCanvas(Form1& board) : QWidget(&board), board_(board)
{
    setObjectName(QStringLiteral("BoardCanvas"));
    // Not opaque: the controls underneath are painted too, which is how the layer learns that
    // one of them changed.
    drag_ = new platform::WindowDrag(&board, this);
    name_ = new NameLayer(this, *board.ChimeiCtl, *this);
    // Controls that the layers above cover whole are never painted, so they say when they
    // change: the digits at each setting, the stop-name display when it is drawn.
    connect(board.ChimeiCtl, &ChimeiCtl_C2::Drawn, this, [this] { nameChanged(); });
    connect(board.ChimeiCtl, &ChimeiCtl_C2::PropertyChanged, name_, [this] { name_->update(); });
    for (Q_Degit* d : board.findChildren<Q_Degit*>(Qt::FindDirectChildrenOnly))
        connect(d, &Q_Degit::PropertyChanged, this, [this, d] {
            if (isVisible())
                update(onCanvas(d->geometry()));
        });
    watch(&board);
    for (QWidget* w : board.findChildren<QWidget*>())
        if (w != this)
            watch(w);
}

void BoardCanvas::watch(QWidget* w) { w->installEventFilter(this); }

void BoardCanvas::setPlacement(const BoardPlacement& placement)
{
    placement_ = placement;
    placeName();
    update();
}

void BoardCanvas::placeName()
{
    const ChimeiCtl_C2* c = board_.ChimeiCtl;
    name_->setGeometry(onCanvas(c->geometry()));
    name_->setVisible(shownOnBoard(c));
    nameLeft_ = c->Picture1()->x();
    name_->update();
}

void BoardCanvas::nameChanged()
{
    const ChimeiCtl_C2* c = board_.ChimeiCtl;
    const int left = c->Picture1()->x();
    const size_t drawing = mix(mix(std::as_const(*c->Picture1()).surface().revision(), c->Picture2()->backColor()),
                               static_cast<size_t>(c->Picture1()->width()));
    if (name_->isVisible() != shownOnBoard(c) || name_->geometry() != onCanvas(c->geometry())) {
        placeName();
    } else if (drawing != nameDrawing_) {
        name_->update();
    } else if (left != nameLeft_) {
        // Only the strip moved: what is drawn moves with it, and the columns coming into view
        // are painted.
        name_->scroll(static_cast<int>(std::lround((left - nameLeft_) * placement_.factor)), 0);
    }
    nameDrawing_ = drawing;
    nameLeft_ = left;
}

double BoardCanvas::deviceScale() const { return placement_.factor * devicePixelRatioF(); }

QRect BoardCanvas::onCanvas(const QRect& r) const
{
    const int f = placement_.factor;
    return QRect(placement_.x + r.x() * f, placement_.y + r.y() * f, r.width() * f, r.height() * f);
}

QPoint BoardCanvas::toBoard(const QPoint& p) const
{
    const int f = std::max(1, placement_.factor);
    return QPoint(static_cast<int>(std::floor((p.x() - placement_.x) / static_cast<double>(f))),
                  static_cast<int>(std::floor((p.y() - placement_.y) / static_cast<double>(f))));
}

size_t BoardCanvas::signatureOf(const QWidget* w) const
{
    size_t s = std::hash<bool>()(shownOnBoard(w));
    if (w == &board_) {
        s = mix(s, static_cast<size_t>(board_.Picture().cacheKey()));
        return mix(s, board_.palette().color(QPalette::Window).rgb());
    }
    if (const auto* d = qobject_cast<const Q_Degit*>(w))
        return mix(mix(s, d->surface().revision()), static_cast<size_t>(d->width() * 65536 + d->height()));
    if (const auto* c = qobject_cast<const ChimeiCtl_C2*>(w)) {
        s = mix(s, std::as_const(*c->Picture1()).surface().revision());
        s = mix(s, static_cast<size_t>(c->Picture1()->x() + 1000000));
        return mix(s, c->Picture2()->backColor());
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        s = mix(s, std::hash<QString>()(l->text()));
        s = mix(s, l->palette().color(QPalette::WindowText).rgb());
        return mix(s, std::hash<QString>()(l->font().key()));
    }
    return s;
}

bool BoardCanvas::eventFilter(QObject* watched, QEvent* e)
{
    if (!isVisible())
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // The stop-name display's pictures stand for the display.
    QWidget* element = w;
    if (w && w != board_.ChimeiCtl && board_.ChimeiCtl->isAncestorOf(w))
        element = board_.ChimeiCtl;
    switch (e->type()) {
    case QEvent::LayoutRequest:
        // A label's caption changed: the board is told so.
        if (watched == &board_)
            for (QLabel* l : board_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (const size_t sig = signatureOf(l); sig != shown_[l]) {
                    shown_[l] = sig;
                    update(onCanvas(l->geometry()));
                }
        break;
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        if (!element || element == this || element == name_)
            break;
        if (element == board_.ChimeiCtl) {
            nameChanged();
            break;
        }
        // Asked for once: the controls underneath are painted again with the layer.
        if (const size_t sig = signatureOf(element); sig != shown_[element]) {
            shown_[element] = sig;
            update(element == &board_ ? rect() : onCanvas(element->geometry()));
        }
        break;
    default:
        break;
    }
    return false;
}

bool BoardCanvas::isBuiltInFace(const QImage& picture)
{
    // Compared once per picture: the built-in one is read anew from the resources each time.
    if (picture.cacheKey() != faceKey_) {
        faceKey_ = picture.cacheKey();
        builtInFace_ = !picture.isNull() && picture.size() == builtInPanel().size() &&
                       picture.convertToFormat(QImage::Format_RGB32) ==
                           builtInPanel().convertToFormat(QImage::Format_RGB32);
    }
    return builtInFace_;
}

const QImage& BoardCanvas::cachedImage(const QWidget* w, double scale)
{
    Cached& c = cache_[w];
    const size_t sig = signatureOf(w);
    if (c.signature == sig && c.scale == scale && !c.image.isNull())
        return c.image;
    const QSize size(static_cast<int>(std::ceil(w->width() * scale)), static_cast<int>(std::ceil(w->height() * scale)));
    c.image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&c.image);
    if (w == &board_) {
        p.fillRect(c.image.rect(), board_.palette().color(QPalette::Window));
        const QImage& pic = board_.Picture();
        const int whole = static_cast<int>(std::lround(scale));
        QImage drawn;
        if (whole == scale && isBuiltInFace(pic))
            drawn = panelart::drawPanelArt(whole);
        if (!drawn.isNull()) {
            p.drawImage(QPoint(0, 0), drawn);
        } else if (!pic.isNull()) {
            // A picture of the user's has no shapes to draw from: it is enlarged smoothly.
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(QRectF(0, 0, pic.width() * scale, pic.height() * scale), pic);
        }
    } else if (const auto* d = qobject_cast<const Q_Degit*>(w)) {
        d->surface().paintScaled(p, scale);
    }
    c.signature = sig;
    c.scale = scale;
    return c.image;
}

void BoardCanvas::paintBoard(QPainter& p, double scale, const QRegion& dirty, bool withName)
{
    // In device pixels from the board's top-left corner, so that every element is blitted
    // pixel for pixel.
    const double f = placement_.factor;
    auto deviceSpace = [&](const QPoint& boardAt) {
        p.save();
        p.translate(boardAt.x() * f, boardAt.y() * f);
        p.scale(f / scale, f / scale);
    };
    auto wanted = [&](const QWidget* w) {
        return shownOnBoard(w) && dirty.intersects(QRect(w->geometry().topLeft() * f, w->size() * f));
    };

    deviceSpace(QPoint(0, 0));
    p.drawImage(QPoint(0, 0), cachedImage(&board_, scale));
    p.restore();
    shown_[&board_] = signatureOf(&board_);

    for (QLabel* l : board_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!wanted(l))
            continue;
        // Labels draw their text in their font, at the larger size.
        p.save();
        p.translate(l->x() * f, l->y() * f);
        p.scale(f, f);
        l->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.restore();
        shown_[l] = signatureOf(l);
    }
    for (Q_Degit* d : board_.findChildren<Q_Degit*>(Qt::FindDirectChildrenOnly)) {
        if (!wanted(d))
            continue;
        deviceSpace(d->pos());
        p.drawImage(QPoint(0, 0), cachedImage(d, scale));
        p.restore();
        shown_[d] = signatureOf(d);
    }
    if (ChimeiCtl_C2* c = board_.ChimeiCtl; withName && c && wanted(c)) {
        deviceSpace(c->pos());
        c->paintScaled(p, scale);
        p.restore();
        shown_[c] = signatureOf(c);
    }
}

void BoardCanvas::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect board = onCanvas(QRect(0, 0, Form1::kWidth, Form1::kHeight));
    // Around the board on a full screen.
    const QRegion around = QRegion(rect()).subtracted(board).intersected(e->region());
    for (const QRect& r : around)
        p.fillRect(r, Qt::black);
    p.setClipRegion(e->region().intersected(board));
    p.translate(board.topLeft());
    paintBoard(p, deviceScale(), e->region().translated(-board.topLeft()), false);
}

QImage BoardCanvas::render(double scale)
{
    QImage img(static_cast<int>(std::ceil(Form1::kWidth * scale)), static_cast<int>(std::ceil(Form1::kHeight * scale)),
               QImage::Format_RGB32);
    const BoardPlacement kept = placement_;
    // Drawn as on a screen of `scale` device pixels per pixel at the factor 1: a scale that is
    // not whole (a screen of 1.5) places everything at that scale too.
    placement_ = BoardPlacement{1, 0, 0};
    {
        QPainter p(&img);
        p.scale(scale, scale);
        paintBoard(p, scale, QRegion(0, 0, Form1::kWidth, Form1::kHeight), true);
    }
    placement_ = kept;
    return img;
}

QWidget* BoardCanvas::inputTarget(const QPoint& at) const
{
    // The digits and the stop-name display take their own mouse input; the rest is the face.
    for (Q_Degit* d : board_.findChildren<Q_Degit*>(Qt::FindDirectChildrenOnly))
        if (shownOnBoard(d) && d->geometry().contains(at))
            return d;
    if (board_.ChimeiCtl && shownOnBoard(board_.ChimeiCtl) && board_.ChimeiCtl->geometry().contains(at))
        return board_.ChimeiCtl;
    return nullptr;
}

void BoardCanvas::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = toBoard(e->position().toPoint());
    // A board on the full screen stays where it is.
    if (e->button() == Qt::LeftButton && !board_.FullScreen() && !inputTarget(at) &&
        QRect(0, 0, Form1::kWidth, Form1::kHeight).contains(at))
        drag_->begin(e->globalPosition().toPoint());
    e->accept();
}

void BoardCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint at = toBoard(e->position().toPoint());
    QWidget* target = inputTarget(at);
    if (!target) {
        mousePressEvent(e);
        return;
    }
    // Passed on as the window system would deliver it to the control under the pointer.
    const QPoint local = at - target->pos();
    QMouseEvent pass(QEvent::MouseButtonDblClick, local, target->mapToGlobal(local), e->button(), e->buttons(),
                     e->modifiers());
    QApplication::sendEvent(target, &pass);
}
