#pragma once
// The two long steps of the window, reading a feed and importing from it, as plain calls that
// a worker thread runs: every failure comes back as a text for the user, never as an
// exception, and the progress lands in atomics the window's timer reads.
#include "tools/hy3conv/GtfsImport.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace routeimport {

/// Progress shared between the worker, which writes it, and the window, which reads it.
class ProgressMeter {
public:
    /// The progress to hand to the step: it reports here and stops when cancel() was called.
    gtfs::Progress progress();
    void cancel() { cancel_ = true; }
    bool cancelled() const { return cancel_; }
    /// How far the step is, 0..1000.
    int permille() const;
    /// Ready for the next step.
    void reset();

private:
    std::atomic<uint64_t> done_{0};
    std::atomic<uint64_t> total_{0};
    std::atomic<bool> cancel_{false};
};

struct OpenOutcome {
    std::unique_ptr<gtfs::Feed> feed; ///< null when it could not be read or was cancelled
    bool cancelled = false;
    std::string error; ///< why it could not be read, for the user
};
OpenOutcome openFeed(const std::string& path, ProgressMeter& meter);

struct ImportOutcome {
    gtfs::ImportResult result;
    bool cancelled = false;
};
ImportOutcome importRoutes(const gtfs::Feed& feed, const std::string& folder, const gtfs::ImportOptions& options,
                           ProgressMeter& meter);

} // namespace routeimport
