// Cost of painting one whole frame of the picture area, picture and overlay, at the
// window's opening size (a 1100 x 800 client): what every timer tick pays.
#include "mainwindow.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

using lacunex::MainWindow;
using lacunex::Mode;

void paintFrames(benchmark::State &state, MainWindow &window, Mode mode)
{
    lacunex::Session &session = window.session();
    // A new set shows the positions; a fast search over it, its result.
    session.newSet(false);
    if (mode == Mode::Result)
        session.search(false);
    // Rendering the picture area paints its picture and overlay.
    QWidget &view = *window.findChild<QWidget *>(QStringLiteral("pictureView"));
    QImage frame(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&frame);
        session.tick();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["client_w"] = view.width();
    state.counters["client_h"] = view.height();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    benchmark::RegisterBenchmark("BM_PaintFrame/positions", [&](benchmark::State &state) {
        paintFrames(state, window, Mode::Positions);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PaintFrame/result", [&](benchmark::State &state) {
        paintFrames(state, window, Mode::Result);
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
