#pragma once
// The automatic run of a route: the board steps by itself, one stop every interval. When the
// route's announcements are loaded, each step is the announcement tape's "送り", which speaks
// the next entry and steps the fares when the entry is linked (entries that are not, a greeting
// say, are spoken in turn without waiting for the interval); without them, or past the tape's
// last entry, a step is "データ送り". Nothing steps while an announcement or its chime is still
// sounding, nor while the board cannot step (erased, or a dialog holds the control panel). The
// run ends at the last stop, when it is stopped, or when a step is refused.
#include <cstdint>

/// What the run needs of the board and the tape.
class AutoRunBoard {
public:
    virtual ~AutoRunBoard() = default;
    virtual int16_t currentRow() const = 0;
    virtual int16_t rowCount() const = 0;
    /// The board takes a step now: a route is set, it is not erased, no dialog holds the panel.
    virtual bool canStep() const = 0;
    /// An announcement or its chime is still sounding.
    virtual bool sounding() const = 0;
    /// The tape is usable and has an entry after the current one.
    virtual bool tapeHasNext() const = 0;
    /// The tape's "送り".
    virtual void tapeNext() = 0;
    /// "データ送り".
    virtual void dataNext() = 0;
};

class AutoRun {
public:
    static constexpr int kDefaultIntervalMs = 10000;
    /// How often a waiting run looks again at a voice or a board that holds it.
    static constexpr int kPollMs = 100;
    /// The run's wake-up answer when it has ended.
    static constexpr int kEnded = -1;

    explicit AutoRun(AutoRunBoard& board) : board_(board) {}

    bool running() const { return running_; }
    int intervalMs() const { return intervalMs_; }
    /// The interval between steps; below 1 ms counts as 1 ms.
    void setIntervalMs(int ms) { intervalMs_ = ms < 1 ? 1 : ms; }

    /// Starts the run at `nowMs` with a step at once (when the board can take one); returns the
    /// milliseconds until wake() is due, or kEnded when there is nothing to run (no route, or the
    /// board already at its last stop).
    int start(double nowMs);
    /// Ends the run; wake() then does nothing.
    void stop() { running_ = false; }
    /// Does what is due at `nowMs`; returns the milliseconds until the next wake(), or kEnded.
    int wake(double nowMs);

private:
    bool atEnd() const { return board_.rowCount() < 1 || board_.currentRow() >= board_.rowCount(); }
    int end();
    int act(double nowMs);

    AutoRunBoard& board_;
    bool running_ = false;
    int intervalMs_ = kDefaultIntervalMs;
    double dueMs_ = 0; // when the next step is due (after an unlinked entry: at once)
};
