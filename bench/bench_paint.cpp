// Cost of painting one whole frame of the picture area, picture and overlay, at the
// window's opening size (a 1100 x 800 client): what every timer tick pays. And what the
// exercise (F4) pays between the student's key and the next question on screen.
#include "exerciserun.h"
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

using lacunex::MainWindow;
using lacunex::Mode;

void paintFrames(benchmark::State &state, MainWindow &window, Mode mode)
{
    // A new set shows the positions; a fast search over it, its result; the window's own
    // buttons do both.
    window.findChild<QPushButton *>(QStringLiteral("newButton"))->click();
    if (mode == Mode::Result)
        window.findChild<QPushButton *>(QStringLiteral("searchButton"))->click();
    // Rendering the picture area paints its picture and overlay; the walk's timer moves
    // the walk on, as it does every 100 ms on screen.
    QWidget &view = *window.findChild<QWidget *>(QStringLiteral("pictureView"));
    QTimer *walkTimer = window.findChild<QTimer *>(QStringLiteral("walkTimer"));
    QImage frame(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.render(&frame);
        QMetaObject::invokeMethod(walkTimer, "timeout", Qt::DirectConnection);
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["client_w"] = view.width();
    state.counters["client_h"] = view.height();
}

void pressKey(QWidget &target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// One answer (End) and the next question (Space), each key handled as the window handles
// it, then the question painted: the 50 ms the student may wait for at most.
void exerciseSteps(benchmark::State &state, MainWindow &window)
{
    window.findChild<QPushButton *>(QStringLiteral("newButton"))->click();
    const auto *exercise = window.findChild<lacunex::ExerciseRun *>(QStringLiteral("exerciseRun"));
    QAction *f4 = nullptr;
    for (QAction *action : window.actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F4))
            f4 = action;
    QWidget &view = *window.findChild<QWidget *>(QStringLiteral("pictureView"));
    QImage frame(view.size(), QImage::Format_RGB32);
    std::int64_t questions = 0;
    for (auto _ : state) {
        if (!exercise->running()) {
            state.PauseTiming();
            f4->trigger();
            state.ResumeTiming();
        }
        pressKey(view, Qt::Key_End);
        pressKey(view, Qt::Key_Space);
        view.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        ++questions;
    }
    state.counters["questions"] = static_cast<double>(questions);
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
    benchmark::RegisterBenchmark("BM_ExerciseAnswerAndNextQuestion", [&](benchmark::State &state) {
        exerciseSteps(state, window);
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
