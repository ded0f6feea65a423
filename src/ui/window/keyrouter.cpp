/*
 * Decides, for each key press or release the application delivers, whether the window takes it
 * before the focused control. eventFilter finds where the key came from (placeOf) and what the
 * window is doing (state, then a narrower state for the exercise's question). rowFor then looks up
 * a row of keys::table() for that route, place and state, and take runs it through run or the
 * window's action callback. Keys the focused control leaves unused come back through takeUnused.
 */
#include "keyrouter.h"

#include "exercisecontroller.h"
#include "explanations/exerciserun.h"
#include "pointseteditor.h"
#include "session.h"
#include "teachinglayout.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace lacunex {

using keys::Command;
using keys::KeyRow;
using keys::Modifiers;
using keys::Place;
using keys::Route;
using keys::State;

KeyRouter::KeyRouter(Parts parts, QObject *parent) : QObject(parent), parts_(std::move(parts)) {}

std::optional<Place> KeyRouter::placeOf(QObject *receiver) const
{
    // The cast is unchecked because eventFilter calls this only for widget types.
    const auto *widget = static_cast<const QWidget *>(receiver);
    // The child-window test comes first, so the panel standing inside the main window in full
    // screen is told apart before the test below would count it as the window.
    if (const std::optional<Place> child = parts_.childWindow(widget))
        return child;
    if (widget->window() != &parts_.window)
        return std::nullopt;
    // A numeric field keeps its arrows and signs.
    for (const QObject *o = receiver; o != nullptr && o != &parts_.window; o = o->parent())
        if (qobject_cast<const QAbstractSpinBox *>(o) != nullptr)
            return Place::NumericField;
    return Place::Window;
}

// A demonstration outranks an exercise: while one runs, only its pause picks the state. With
// neither running, DemoEnded means the ended demonstration is still on screen.
State KeyRouter::state() const
{
    const Session &session = parts_.session;
    if (session.demonstrationRunning())
        return session.player().paused() ? State::DemoPaused : State::DemoRunning;
    if (parts_.exercise.running())
        return parts_.exercise.run().exercise()->state() == ExerciseState::Answered
                   ? State::ExerciseAnswered
                   : State::ExerciseAsking;
    return session.endedDemonstrationShown() ? State::DemoEnded : State::Idle;
}

// Asking narrows by question kind: a height test or new-best question gets the yes/no rows, a part
// choice gets the part rows, a right-side question gets nothing extra. In Idle or DemoEnded, an
// exercise object held but no longer running gets its review rows.
std::optional<State> KeyRouter::narrowerState(State now) const
{
    const Exercise *exercise = parts_.exercise.run().exercise();
    if (exercise == nullptr)
        return std::nullopt;
    if (now == State::ExerciseAsking) {
        switch (exercise->question().kind) {
        case QuestionKind::HeightTest:
        case QuestionKind::NewBest:
            return State::ExerciseYesNo;
        case QuestionKind::PartChoice:
            return State::ExercisePart;
        case QuestionKind::RightSide:
            return std::nullopt;
        }
    }
    if ((now == State::Idle || now == State::DemoEnded) && !exercise->running())
        return State::ExerciseReview;
    return std::nullopt;
}

// An applying row with exact modifiers is returned at once. The first row accepting any modifiers
// is kept only as a fallback, so an exact row wins wherever it stands in the table.
const KeyRow *KeyRouter::rowFor(const QKeyEvent &key, Route route, Place place, State state) const
{
    const auto applies = [&](const KeyRow &row) {
        if (row.route != route || (row.where & static_cast<keys::Places>(place)) == 0)
            return false;
        // An action's keys are taken only where its shortcut would not reach it; its
        // command says what it does in each state.
        if (route != Route::Action && (row.when & static_cast<keys::States>(state)) == 0)
            return false;
        return row.matches(key);
    };
    const KeyRow *loose = nullptr;
    for (const KeyRow &row : keys::table()) {
        if (!applies(row))
            continue;
        if (row.modifiers != Modifiers::Any)
            return &row;
        if (loose == nullptr)
            loose = &row;
    }
    return loose;
}

// Every release, and every auto-repeat of a row that does not repeat, is taken without running
// anything, so holding such a key runs its command once.
bool KeyRouter::take(const KeyRow &row, const QKeyEvent &key)
{
    // The release of a taken key must not reach a button either.
    if (key.type() != QEvent::KeyPress || (!row.repeats && key.isAutoRepeat()))
        return true;
    // An action row always takes the key, so it never falls through to the control.
    if (row.route == Route::Action) {
        parts_.runAction(row.command);
        return true;
    }
    return run(row.command, key);
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Only key presses and releases on widgets go further; placeOf relies on the widget check.
    if (!isKey || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const std::optional<Place> place = placeOf(watched);
    if (!place)
        return QObject::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const State now = state();
    const KeyRow *row = nullptr;
    // Rows of the narrower state are tried first, so a yes/no question's keys win over the general
    // asking rows.
    if (const std::optional<State> narrower = narrowerState(now))
        row = rowFor(key, Route::Taken, *place, *narrower);
    if (row == nullptr)
        row = rowFor(key, Route::Taken, *place, now);
    // Undo and redo typed in a field undo the set, as from anywhere else in the window,
    // not the field's own text.
    if (row == nullptr && *place == Place::NumericField)
        row = rowFor(key, Route::Action, *place, now);
    // When take returns false, for instance Enter with no selection, the event goes on to its
    // receiver.
    if (row != nullptr && take(*row, key))
        return true;
    return QObject::eventFilter(watched, event);
}

bool KeyRouter::takeUnused(const QKeyEvent &key)
{
    // Unused keys are looked up as coming from the window, in the broad state only.
    const KeyRow *row = rowFor(key, Route::Unused, Place::Window, state());
    return row != nullptr && take(*row, key);
}

bool KeyRouter::run(Command command, const QKeyEvent &key)
{
    DemoPlayer &player = parts_.session.player();
    ExerciseController &exercise = parts_.exercise;
    PointSetEditor &editor = parts_.editor;
    const int k = key.key();
    switch (command) {
    case Command::PauseResume:
        player.togglePause();
        break;
    case Command::StepForward:
        player.stepForward();
        break;
    case Command::StepBack:
        player.stepBack();
        break;
    case Command::Speed:
        // Plus speeds up; any other key of the row slows down.
        k == Qt::Key_Plus ? player.faster() : player.slower();
        break;
    case Command::StopDemonstration:
        parts_.session.stopDemonstration();
        break;
    case Command::Review:
        // Left and PageUp go back one step and any other key of the row goes forward, as in
        // DecisionStep and ExerciseReview below.
        parts_.session.reviewEndedDemonstration(k == Qt::Key_Left || k == Qt::Key_PageUp ? -1 : 1);
        break;
    case Command::DecisionStep:
        parts_.session.stepDecision(k == Qt::Key_Left || k == Qt::Key_PageUp ? -1 : 1);
        break;
    case Command::ExerciseBorder:
        exercise.answerBorder();
        break;
    case Command::ExerciseAnswerSelection:
        // Its result decides whether the key is taken.
        return exercise.answerSelection();
    case Command::ExerciseHint:
        exercise.hint();
        break;
    case Command::ExerciseNext:
        exercise.next();
        break;
    case Command::ExerciseStop:
        exercise.stop();
        break;
    case Command::EditWaits:
        exercise.sayEditWaits();
        break;
    case Command::ExerciseYes:
        exercise.answerChoice(Choice::Yes);
        break;
    case Command::ExerciseNo:
        exercise.answerChoice(Choice::No);
        break;
    case Command::ExerciseUpperPart:
        exercise.answerChoice(Choice::UpperPart);
        break;
    case Command::ExerciseLowerPart:
        exercise.answerChoice(Choice::LowerPart);
        break;
    case Command::ExerciseNoPart:
        exercise.answerChoice(Choice::NoPart);
        break;
    case Command::ExerciseListInside:
        exercise.listInside();
        break;
    case Command::ExerciseWalk:
        exercise.walk(key.modifiers() & Qt::ShiftModifier ? -1 : 1);
        break;
    case Command::ExerciseReview:
        exercise.review(k == Qt::Key_Left || k == Qt::Key_PageUp ? -1 : 1);
        break;
    case Command::ExerciseScopeSwitch:
        exercise.switchScope();
        break;
    case Command::MovePosition: {
        // Ctrl moves ten units instead of one: Ctrl+Left gives (-10, 0) and Down gives (0, 1). A
        // key that is not an arrow moves nothing.
        const int step = key.modifiers() & Qt::ControlModifier ? 10 : 1;
        editor.moveByKey(k == Qt::Key_Left    ? -step
                         : k == Qt::Key_Right ? step
                                              : 0,
                         k == Qt::Key_Up     ? -step
                         : k == Qt::Key_Down ? step
                                             : 0);
        break;
    }
    case Command::AddPosition:
        editor.addByKey();
        break;
    case Command::RemovePosition:
        editor.removeByKey();
        break;
    case Command::LeaveFullScreen:
        // Outside full screen the key is left untaken and goes on to the focused control.
        if (!parts_.window.isFullScreen())
            return false;
        parts_.layout.toggleFullScreen();
        break;
    default:
        parts_.runAction(command);
        break;
    }
    return true;
}

} // namespace lacunex
