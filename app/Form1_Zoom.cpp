// The board drawn at 1 to 4 times its size, and on the whole of its screen.
#include "app/BoardCanvas.h"
#include "app/BoardZoom.h"
#include "app/Form1.h"
#include "platform/qt/Placement.h"
#include "platform/qt/Regions.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

void Form1::RestoreView()
{
    const ViewChoices kept = loadViewChoices();
    view_.zoom = clampZoom(kept.zoom);
    view_.autoRunIntervalSeconds = kept.autoRunIntervalSeconds;
    setAutoRunInterval(kept.autoRunIntervalSeconds);
    buildCommands();
    if (kept.fullScreen)
        setFullScreen(true);
    else
        applyView();
}

void Form1::setZoom(int factor)
{
    view_.zoom = clampZoom(factor);
    if (view_.fullScreen)
        setFullScreen(false); // applies the new factor
    else
        applyView();
    keepView();
}

void Form1::setFullScreen(bool on)
{
    if (on == view_.fullScreen) {
        applyView();
        return;
    }
    if (on)
        normalGeometry_ = geometry();
    view_.fullScreen = on;
    applyView();
    if (!on && normalGeometry_.isValid()) {
        move(normalGeometry_.topLeft());
        // A screen that took another size meanwhile may no longer hold that place: the board
        // comes back onto it. Otherwise it goes back exactly where it was, off the edge or not.
        if (screensChanged_)
            platform::keepOnScreen(this);
    }
    screensChanged_ = false;
    keepView();
}

void Form1::applyView()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    BoardPlacement placement{view_.zoom, 0, 0};
    if (view_.fullScreen && screen) {
        followScreens();
        const QRect area = screen->geometry();
        placement = fitBoard(area.width(), area.height(), kWidth, kHeight);
        setFixedSize(area.size());
        move(area.topLeft());
        clearMask();
        raise();
    } else {
        setFixedSize(kWidth * view_.zoom, kHeight * view_.zoom);
        platform::applyWindowRegion(this, platform::roundRectRegion(0, 0, width(), height(), 12 * view_.zoom,
                                                                     12 * view_.zoom));
    }
    const bool larger = placement.factor != 1 || view_.fullScreen || devicePixelRatioF() != 1.0;
    if (larger && !canvas_)
        canvas_ = new BoardCanvas(*this);
    if (canvas_) {
        canvas_->setGeometry(rect());
        canvas_->setPlacement(placement);
        canvas_->setVisible(larger);
        if (larger)
            canvas_->raise();
    }
    syncCommandChecks();
    update();
}

void Form1::followScreens()
{
    // A screen that takes another size (a new resolution, a projector's mode) or goes while
    // the board fills it: the board fills the screen it is on then.
    if (followingScreens_)
        return;
    followingScreens_ = true;
    auto refit = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (view_.fullScreen) {
                    screensChanged_ = true;
                    applyView();
                }
            },
            Qt::QueuedConnection);
    };
    auto watch = [this, refit](QScreen* s) { connect(s, &QScreen::geometryChanged, this, refit); };
    for (QScreen* s : QGuiApplication::screens())
        watch(s);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [watch, refit](QScreen* s) {
        watch(s);
        refit();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, refit);
}

void Form1::keepView() const
{
    // A choice that cannot be kept lasts the run: it is no reason to interrupt the user.
    (void)saveViewChoices(view_);
}
