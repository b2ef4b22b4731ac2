#include "widgets/ChimeiScroll.h"

#include <cmath>

namespace {

constexpr double kStepMs = 1000.0 / kChimeiStepsPerSecond;

bool passEnded(double p, int stripWidth, int frameWidth)
{
    // Compared as single-precision values, as the pass test is defined.
    return static_cast<float>(chimeiPlacedLeft(p)) + static_cast<float>(stripWidth)
           <= -static_cast<float>(frameWidth);
}

double positionAfter(double startP, long long steps, int speed)
{
    return startP - static_cast<double>(steps) * speed / 200.0;
}

} // namespace

int chimeiPlacedLeft(double p)
{
    if (!(p > -1e9)) // also NaN
        return -1000000000;
    if (p > 1e9)
        return 1000000000;
    return static_cast<int>(std::lround(p));
}

long long chimeiStepsPerPass(double startP, int speed, int stripWidth, int frameWidth)
{
    if (speed <= 0)
        return -1; // never ends
    const double s = speed / 200.0;
    const double distance = startP + stripWidth + frameWidth - 0.5;
    long long k = distance <= 0 ? 1 : static_cast<long long>(std::ceil(distance / s));
    if (k < 1)
        k = 1;
    // The closed form may be off by one at a rounding boundary: settle it on the test itself.
    while (k > 1 && passEnded(positionAfter(startP, k - 1, speed), stripWidth, frameWidth))
        --k;
    while (!passEnded(positionAfter(startP, k, speed), stripWidth, frameWidth))
        ++k;
    return k;
}

ChimeiScrollFrame chimeiScrollAt(const ChimeiScrollRun& run, double elapsedMs)
{
    const double wait = run.waitMs > 0 ? run.waitMs : 0;
    ChimeiScrollFrame f;
    double t = elapsedMs > 0 ? elapsedMs : 0;
    double startP = run.startP;
    double origin = 0; // elapsed time at which the current pass began
    if (run.restFirst) {
        if (t < wait) {
            f.p = startP;
            f.left = chimeiPlacedLeft(startP);
            f.resting = true;
            f.restEndsMs = wait;
            return f;
        }
        origin = wait;
    }
    if (run.speed <= 0) {
        f.p = startP;
        f.left = chimeiPlacedLeft(startP);
        return f;
    }
    // The first pass moves from startP; every later one rests, then moves from 0.
    const long long firstSteps = chimeiStepsPerPass(startP, run.speed, run.stripWidth, run.frameWidth);
    const double firstMs = static_cast<double>(firstSteps) * kStepMs;
    long long passSteps = firstSteps;
    if (t - origin >= firstMs) {
        const long long steps = chimeiStepsPerPass(0, run.speed, run.stripWidth, run.frameWidth);
        const double cycleMs = wait + static_cast<double>(steps) * kStepMs;
        const double since = t - origin - firstMs;
        const double cycles = std::floor(since / cycleMs);
        f.passes = 1 + static_cast<long long>(cycles);
        origin += firstMs + cycles * cycleMs;
        startP = 0;
        passSteps = steps;
        if (t - origin < wait) {
            f.resting = true;
            f.restEndsMs = origin + wait;
            return f; // at 0
        }
        origin += wait;
    }
    long long k = static_cast<long long>(std::floor((t - origin) / kStepMs));
    if (k > passSteps - 1)
        k = passSteps - 1; // the last step of a pass is the jump back, shown as the rest
    f.p = positionAfter(startP, k, run.speed);
    f.left = chimeiPlacedLeft(f.p);
    return f;
}

double chimeiMoveIntervalMs(int speed, double frameMs)
{
    if (speed <= 0)
        return frameMs;
    // Speed / 200 pixels a step at kStepMs a step.
    const double perPixel = 200.0 / speed * kStepMs;
    return perPixel > frameMs ? perPixel : frameMs;
}
