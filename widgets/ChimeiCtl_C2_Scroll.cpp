// Scrolling names that do not fit the display, on a timer.
#include "widgets/ChimeiCtl_C2.h"

#include "platform/runtime/Clock.h"
#include "widgets/ChimeiFonts.h"
#include "widgets/ChimeiLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// One display frame.
double frameIntervalMs(const QWidget* w)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double hz = s && s->refreshRate() >= 20 ? s->refreshRate() : 60.0;
    return 1000.0 / hz;
}

} // namespace

double ChimeiCtl_C2::nowMs() const { return platform::steadyMs(); }

void ChimeiCtl_C2::startScroll()
{
    StopScroll_ = false;
    if (Speed_ <= 0)
        setSpeed(1);
    run_ = ChimeiScrollRun{0.0, true, Speed_, ScrollStartWait_, picture1_->width(), picture2_->width()};
    runStart_ = nowMs();
    schedule(chimeiScrollAt(run_, 0), 0);
}

void ChimeiCtl_C2::endScroll()
{
    timer_.stop();
    StopScroll_ = true;
    if (picture1_->x() != 0)
        picture1_->move(0, -1);
}

void ChimeiCtl_C2::ScrollStep()
{
    if (StopScroll_) {
        endScroll();
        return;
    }
    const double now = nowMs();
    double elapsed = now - runStart_;
    ChimeiScrollFrame f = chimeiScrollAt(run_, elapsed);
    if (!f.resting && (Speed_ != run_.speed || ScrollStartWait_ != run_.waitMs)) {
        // Speed and pause are read anew: the scroll goes on from where it is with the new values.
        run_ = ChimeiScrollRun{f.p, false, Speed_, ScrollStartWait_, run_.stripWidth, run_.frameWidth};
        runStart_ = now;
        elapsed = 0;
        f = chimeiScrollAt(run_, 0);
    }
    if (picture1_->x() != f.left)
        picture1_->move(f.left, -1);
    schedule(f, elapsed);
}

void ChimeiCtl_C2::schedule(const ChimeiScrollFrame& f, double elapsed)
{
    // A rest arms the timer once for its end. A moving strip is shown again once it has moved by
    // a whole pixel, at most once a display frame, so that a slow name glides instead of
    // jumping a column of dots at a time; no showing is spent on a strip that has not moved.
    // Moving it shifts the pixels already drawn; only the column that comes into view is painted.
    if (f.resting)
        timer_.start(std::max(1, static_cast<int>(std::ceil(f.restEndsMs - elapsed))));
    else
        timer_.start(
            std::max(1, static_cast<int>(std::lround(chimeiMoveIntervalMs(run_.speed, frameIntervalMs(this))))));
}
