#pragma once
// The position of a scrolling stop name as a function of the time since its scroll (re)started.
// A pass rests `waitMs`, then moves the strip left by Speed / 200 pixels per step at 5000 steps
// a second, until its right end has passed a further display width beyond the left edge of the
// display; then the strip jumps back to 0 and the next pass begins with its rest.

inline constexpr double kChimeiStepsPerSecond = 5000.0;

/// One stretch of a scroll with constant speed and pause.
struct ChimeiScrollRun {
    double startP = 0;     // position at the start of the stretch, in pixels (0 or less)
    bool restFirst = true; // the stretch begins with a rest
    int speed = 5;         // 1/200 pixel per step; 0 or less holds the strip where it is
    int waitMs = 1500;     // each rest; below 0 counts as 0
    int stripWidth = 0;
    int frameWidth = 432;
};

struct ChimeiScrollFrame {
    double p = 0;        // position with its fraction
    int left = 0;        // the strip's left edge, placed at whole pixels
    bool resting = false;
    double restEndsMs = 0; // while resting: the elapsed time at which the rest ends
    long long passes = 0;  // wraps so far
};

/// The strip's left edge placed at whole pixels (nearest, halves away from zero).
int chimeiPlacedLeft(double p);

/// Steps from `startP` until the pass ends (left + strip width <= -frame width); at least 1.
long long chimeiStepsPerPass(double startP, int speed, int stripWidth, int frameWidth);

/// Where the strip is `elapsedMs` after the stretch started.
ChimeiScrollFrame chimeiScrollAt(const ChimeiScrollRun& run, double elapsedMs);

/// How long to wait before showing a moving strip again: the time it takes to move by one
/// pixel at `speed`, but at least `frameMs` (one display frame).
double chimeiMoveIntervalMs(int speed, double frameMs);
