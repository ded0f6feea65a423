#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include "exercise.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QWidget;

namespace lacunex {

class Announcer;
class ControlBar;
class ExerciseRun;
class ExplanationWindow;
class PictureView;
class QtServices;
class Session;

// The exercise as the window runs it (F4): starts and ends it, hands the picture the
// keyboard for its answers and gives it back after, shows its marks on the picture, its
// state in the status line, the panel and the announcer, and answers its questions from
// the mouse and the keys. Once it ends, the picture shows the answer for its set.
class ExerciseController : public QObject {
    Q_OBJECT

public:
    ExerciseController(Session &session, QtServices &services, PictureView &view, ControlBar &bar,
                       Announcer &announcer, QObject *parent = nullptr);

    ExerciseRun &run() const { return *run_; }
    bool running() const;

    // F4: starts the exercise on the set on screen, or ends the running one; a running
    // demonstration stops first and an earlier one's recording is dropped (its steps
    // belong to another run). `beforeStart` runs first (a drag under way ends). The
    // exercise asks every decision or only the right sides, as last chosen.
    void toggle(const std::function<void()> &beforeStart);
    // The panel, once made: it shows the exercise's text and the choice of its scope.
    void attachPanel(ExplanationWindow &panel);
    // The scope F4 starts with, remembered in the settings; Shift+F4 switches it.
    ExerciseScope scope() const;
    // `announce`: the status line and the screen reader say the new choice.
    void setScope(ExerciseScope scope, bool announce = true);
    void switchScope();

    // Answers: a click at a view point (true when the exercise took it), a position the
    // picture's keyboard selection chose, the right border (End), the keyboard selection
    // (Enter; false without one).
    bool takeClick(Qt::MouseButton button, QPoint viewPoint);
    void answerChosen(std::int32_t index);
    void answerBorder();
    bool answerSelection();
    // O or Y, N; ↑, ↓, End in a part's choice.
    void answerChoice(Choice chosen);
    // Escape; Space, → and Page Down after the feedback; H.
    void stop();
    void next();
    void hint();
    // L: says the positions inside the interval (counted as a hint).
    void listInside();
    // X, Shift+X: selects and says the next (+1) or previous (-1) position in the sweep's
    // order.
    void walk(int direction);
    // After the end: ← / → walk the questions under review.
    void review(int direction);
    // Below the question: the positions do not change during the exercise.
    void sayEditWaits();

private:
    // The status line, the picture, the announcer and the panel say the exercise's state.
    void show();

    Session &session_;
    QtServices &services_;
    PictureView &view_;
    ControlBar &bar_;
    Announcer &announcer_;
    ExerciseRun *run_ = nullptr;
    std::function<void(const QString &html)> showInPanel_;
    QCheckBox *scopeBox_ = nullptr;
    // The position X and Shift+X last said, -1 for none yet.
    std::int32_t walked_ = -1;
    // Where the keyboard was before the exercise gave it to the picture; back there after.
    QPointer<QWidget> focusBefore_;
};

} // namespace lacunex
