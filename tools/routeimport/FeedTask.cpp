/*
 * Runs a feed read or an import as a plain call for a worker thread and turns whatever it throws
 * into an outcome. ProgressMeter is the shared state: the step writes done and total through the
 * callback and watches the cancel flag, while the window reads permille() and may cancel at any
 * moment. reset() belongs between two steps, not during one.
 */
#include "tools/routeimport/FeedTask.h"

#include "platform/runtime/AppError.h"
#include "tools/routeimport/ImportMessages.h"

#include <new>

namespace routeimport {

gtfs::Progress ProgressMeter::progress()
{
    gtfs::Progress p;
    // The callback keeps a pointer to this meter, so the meter must outlive the step it is handed
    // to.
    p.report = [this](uint64_t done, uint64_t total) {
        total_ = total;
        done_ = done;
    };
    p.cancel = &cancel_;
    return p;
}

int ProgressMeter::permille() const
{
    const uint64_t total = total_;
    const uint64_t done = done_;
    // Before the first report the total is 0, which must not be divided by. Later, 30 of 120 gives
    // 250.
    if (total == 0)
        return 0;
    return done >= total ? 1000 : static_cast<int>(done * 1000 / total);
}

void ProgressMeter::reset()
{
    done_ = 0;
    total_ = 0;
    cancel_ = false;
}

OpenOutcome openFeed(const std::string& path, ProgressMeter& meter)
{
    OpenOutcome out;
    try {
        out.feed = gtfs::Feed::open(path, meter.progress());
    } catch (const gtfs::Cancelled&) {
        out.cancelled = true;
    } catch (const gtfs::FeedError& e) {
        out.error = "路線データを読めません：" + inJapanese(e.what());
    } catch (const platform::AppError& e) {
        out.error = "路線データを読めません：" + e.description();
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so it must be caught before the general handler to
        // get its own text.
        out.error = "路線データが大きすぎて、メモリーに収まりません。";
    } catch (const std::exception& e) {
        out.error = std::string("路線データを読めません：") + e.what();
    }
    return out;
}

ImportOutcome importRoutes(const gtfs::Feed& feed, const std::string& folder, const gtfs::ImportOptions& options,
                           ProgressMeter& meter)
{
    ImportOutcome out;
    const auto failed = [&](const std::string& why) {
        out.result = {};
        out.result.error = why;
    };
    try {
        out.result = feed.importInto(folder, options, meter.progress());
    } catch (const gtfs::Cancelled&) {
        out.cancelled = true;
    } catch (const platform::AppError& e) {
        failed(e.description());
    } catch (const std::bad_alloc&) {
        failed("メモリーが足りません。");
    } catch (const std::exception& e) {
        failed(e.what());
    }
    return out;
}

} // namespace routeimport
