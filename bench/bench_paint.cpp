// Cost of painting one whole frame of the picture area, picture and overlay, at the
// window's opening size (a 1100 x 800 client): what every timer tick pays. And what the
// exercise (F4) pays between the student's key and the next question on screen, and what a
// decision step (Ctrl+→ / Ctrl+←) pays until the picture and the panel show it.
#include "explanations/exerciserun.h"
#include "picture/pictureview.h"
#include "session.h"
#include "window/mainwindow.h"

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

void pressKey(QWidget &target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
}

QAction *actionWithKey(MainWindow &window, const QKeySequence &key)
{
    for (QAction *action : window.actions())
        if (action->shortcuts().contains(key))
            return action;
    return nullptr;
}

// After a demonstration's end, with the panel open: Ctrl+→ and Ctrl+← in turn between two
// decisions in the middle of it, each key handled as the window handles it, up to the
// picture painted and the panel's words, lit line and waiting parts set: the 50 ms a
// teacher may wait for at most.
void decisionSteps(benchmark::State &state, MainWindow &window)
{
    window.findChild<QPushButton *>(QStringLiteral("newButton"))->click();
    QWidget &view = *window.findChild<QWidget *>(QStringLiteral("pictureView"));
    // The demonstration at its fastest: + twice at its first pause.
    QTimer::singleShot(0, &view, [&view] {
        pressKey(view, Qt::Key_Plus);
        pressKey(view, Qt::Key_Plus);
    });
    actionWithKey(window, QKeySequence(Qt::Key_F5))->trigger();
    actionWithKey(window, QKeySequence(Qt::Key_F2))->trigger();
    const lacunex::Session &session =
        window.findChild<lacunex::PictureView *>(QStringLiteral("pictureView"))->session();
    const auto examined = session.player().history().size();
    for (std::size_t i = 0; i < examined / 2; ++i)
        pressKey(view, Qt::Key_Left);
    std::int64_t steps = 0;
    for (auto _ : state) {
        pressKey(view, steps % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
        benchmark::DoNotOptimize(session.player().shownDecision());
        ++steps;
    }
    if (session.player().shownDecision() == nullptr)
        state.SkipWithError("no decision shown");
    state.counters["decisions"] = static_cast<double>(session.player().decisions().size());
    state.counters["rectangles"] = static_cast<double>(examined);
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
    benchmark::RegisterBenchmark("BM_DecisionStepWithPaintAndPanel", [&](benchmark::State &state) {
        decisionSteps(state, window);
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
