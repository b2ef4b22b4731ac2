// Budgets of the board in operation: one presentation (a row with all 30 fares and an
// eight-character stop name) within 2 ms, an eighth of a 60 Hz frame, and one step forward
// with no sound; the richest sample ticket plug-in (two barcodes) drawn within 2 ms, so that a
// presentation with the ticket preview on stays within 4 ms, also when the plug-in file is as
// large as a plug-in may be. Medians per call; the program exits non-zero when a budget is
// missed.
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/Override.h"
#include "platform/qt/Runtime.h"
#include "platform/runtime/Services.h"
#include "reslib/PluginHost.h"
#include "route/DataIo.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class NoWaits : public platform::WaitService {
public:
    void sleep(int) override {}
    void doEvents() override { QCoreApplication::processEvents(); }
};

int missed = 0;
// The benchmark library runs each function several times while it finds the iteration
// count; only the last, longest run is judged.
double lastPresentationMs = 0, lastStepMs = 0, lastTicketMs = 0, lastPreviewMs = 0, lastLargePreviewMs = 0;
const std::string kTicketPlugin = std::string(TVN_SOURCE_DIR) + "/samples/plugins/barcode.4SP";

// A 301-row route whose every row has 30 fares and an eight-character name.
void fillRoute(DataIo& d)
{
    for (int r = 1; r <= 301; ++r) {
        d.SetFareCell(r, 1, std::string("中央公園南口広場"));
        d.SetFareCell(r, 2, static_cast<double>(r));
        for (int k = 1; k <= 30; ++k)
            d.SetFareCell(r, k + 2, static_cast<double>(160 + 10 * ((r + k) % 40)));
    }
    d.RowCount = 301;
    d.CurrentRow = 1;
    d.StartSection = 1;
}

template <typename F>
double medianMs(benchmark::State& state, F&& call)
{
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        call();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    return median;
}

void check(double value, double budget, const char* what)
{
    std::printf("%s: median %.3f ms (budget %.3f ms)\n", what, value, budget);
    if (value > budget) {
        ++missed;
        std::fprintf(stderr, "budget missed: %s: %.3f ms (budget %.3f ms)\n", what, value, budget);
    }
}

void BM_DispData(benchmark::State& state)
{
    AppWindows app;
    fillRoute(app.data());
    app.form1().show();
    int16_t row = 2;
    const double ms = medianMs(state, [&] {
        app.ctl().DispData(row);
        row = static_cast<int16_t>(row % 300 + 2);
    });
    lastPresentationMs = ms;
}
BENCHMARK(BM_DispData)->Unit(benchmark::kMicrosecond);

void BM_StepForward(benchmark::State& state)
{
    AppWindows app;
    fillRoute(app.data());
    app.form1().show();
    const double ms = medianMs(state, [&] {
        if (app.data().CurrentRow >= app.data().RowCount)
            app.data().CurrentRow = 1;
        app.ctl().Command2_Click(1);
    });
    lastStepMs = ms;
}
BENCHMARK(BM_StepForward)->Unit(benchmark::kMicrosecond);

void BM_DrawSeiriken(benchmark::State& state)
{
    QImage img(236, 116, QImage::Format_RGB32);
    int16_t ticket = 1;
    lastTicketMs = medianMs(state, [&] {
        reslib::Vemo4_DrawSeiriken(kTicketPlugin, &img, "中央公園南口広場", "03-05-2024", "14:05:09", 120, ticket, ticket, 1);
        ticket = static_cast<int16_t>(ticket % 99 + 1);
    });
}
BENCHMARK(BM_DrawSeiriken)->Unit(benchmark::kMicrosecond);

// A presentation with the preview of `plugin`, every row in turn.
double presentWithPreview(benchmark::State& state, const std::string& plugin)
{
    AppWindows app;
    fillRoute(app.data());
    app.data().RouteText = "120";
    app.form1().show();
    app.option().chkUseSeiriPrev->setChecked(true);
    app.option().txtSeiriPlgDir->setText(QString::fromStdString(plugin));
    app.option().SetPlgin(plugin);
    int16_t row = 2;
    return medianMs(state, [&] {
        app.ctl().DispData(row);
        row = static_cast<int16_t>(row % 298 + 2);
    });
}

void BM_DispDataWithPreview(benchmark::State& state) { lastPreviewMs = presentWithPreview(state, kTicketPlugin); }
BENCHMARK(BM_DispDataWithPreview)->Unit(benchmark::kMicrosecond);

// The richest sample padded to the largest file a plug-in may be (1 MB) with the shortest
// remark lines, the most lines a file can have.
void BM_DispDataWithLargePlugin(benchmark::State& state)
{
    const QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("large.4SP")).toStdString();
    std::ifstream in(kTicketPlugin, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    const std::string remark = ";\n";
    while (bytes.size() + remark.size() <= 1024 * 1024)
        bytes += remark;
    std::ofstream(path, std::ios::binary) << bytes;
    lastLargePreviewMs = presentWithPreview(state, path);
}
BENCHMARK(BM_DispDataWithLargePlugin)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    const platform::Override exe(platform::services().exePath, "/opt/board/TVN-30");
    NoWaits waits;
    const platform::Override installed(platform::services().waits, &waits);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    check(lastPresentationMs, 2.0, "presentation");
    check(lastStepMs, 2.0, "step forward");
    check(lastTicketMs, 2.0, "ticket drawing");
    check(lastPreviewMs, 4.0, "presentation with the ticket preview");
    check(lastLargePreviewMs, 4.0, "presentation with the ticket preview of a 1 MB plug-in");
    return missed ? 1 : 0;
}
