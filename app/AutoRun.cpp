#include "app/AutoRun.h"

#include <algorithm>
#include <cmath>

int AutoRun::end()
{
    running_ = false;
    return kEnded;
}

int AutoRun::start(double nowMs)
{
    running_ = true;
    dueMs_ = nowMs;
    if (atEnd())
        return end();
    return wake(nowMs);
}

int AutoRun::wake(double nowMs)
{
    if (!running_)
        return kEnded;
    if (atEnd())
        return end();
    if (nowMs < dueMs_)
        return std::max(1, static_cast<int>(std::ceil(dueMs_ - nowMs)));
    if (board_.sounding() || !board_.canStep())
        return kPollMs;
    return act(nowMs);
}

int AutoRun::act(double nowMs)
{
    const int16_t before = board_.currentRow();
    if (board_.tapeHasNext()) {
        board_.tapeNext();
        if (board_.currentRow() == before) {
            // An entry without the link: the next one follows once this one has been spoken.
            dueMs_ = nowMs;
            return kPollMs;
        }
    } else {
        board_.dataNext();
        if (board_.currentRow() == before)
            return end(); // refused: the run would wait for ever
    }
    if (!running_ || atEnd())
        return end();
    dueMs_ = nowMs + intervalMs_;
    return intervalMs_;
}
