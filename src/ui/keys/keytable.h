#pragma once

// Every key of the program in one table: which key does what, in which state of the
// window and from where, and the help's own wording for it. The window's actions, its key
// filter and the help's table of keys (F1) all read it, so a key added here is handled
// and listed alike.

#include <QKeyCombination>
#include <QKeySequence>

#include <array>
#include <span>

class QKeyEvent;

namespace lacunex::keys {

// What the window is doing when a key comes; a row applies in a set of them.
enum class State : unsigned {
    Idle = 1U << 0,             // no demonstration, no exercise, no ended demonstration's steps
    DemoRunning = 1U << 1,      // a demonstration steps on its own
    DemoPaused = 1U << 2,       // a demonstration waits in its pause
    DemoEnded = 1U << 3,        // after a demonstration's end, while its steps are kept
    ExerciseAsking = 1U << 4,   // the exercise's question waits for its answer
    ExerciseAnswered = 1U << 5, // the exercise's feedback waits for Space
    // A question answered by yes or no (a height test, a verdict), or by the part the
    // sweep goes on with at D: their rows come before those of ExerciseAsking, which
    // apply too.
    ExerciseYesNo = 1U << 6,
    ExercisePart = 1U << 7,
    // An ended exercise is kept for its review: its rows come before those of Idle, which
    // apply too.
    ExerciseReview = 1U << 8,
};
using States = unsigned;
constexpr States operator|(State a, State b)
{
    return static_cast<States>(a) | static_cast<States>(b);
}
constexpr States operator|(States a, State b)
{
    return a | static_cast<States>(b);
}

// Where a key comes from.
enum class Place : unsigned {
    Window = 1U << 0,       // the main window, the picture or a button
    NumericField = 1U << 1, // "Nb de points" or "Hauteur mini" (their digits, arrows, signs)
    Panel = 1U << 2,        // the "Explications" panel, in its window or beside the picture
    OtherWindow = 1U << 3,  // the help or the "Complexité" window
};
using Places = unsigned;
constexpr Places operator|(Place a, Place b)
{
    return static_cast<Places>(a) | static_cast<Places>(b);
}
constexpr Places operator|(Places a, Place b)
{
    return a | static_cast<Places>(b);
}

// How a row's keys reach its command.
enum class Route {
    Described, // only described: a button's Alt key, a mouse gesture, a word on screen
    Action,    // a window-wide action; its keys typed in a numeric field are taken too
    Taken,     // taken before the focused control sees it: the press acts, the release goes
    Unused,    // reaches the window only when the focused control does not use it
};

// Which modifiers a row's keys accept.
enum class Modifiers {
    Exact, // exactly those bound
    None,  // none (the keypad's may come along)
    Any,   // any
};

// What a key does.
enum class Command {
    None,
    Demonstration,
    RestartDemonstration,
    CopyPicture,
    ExportPicture,
    ExportAnimation,
    ExportHandout,
    SaveLesson,
    FullScreen,
    LeaveFullScreen,
    Help,
    Explanations,
    Complexity,
    Exercise,
    Undo,
    Redo,
    // the demonstration's
    PauseResume,
    StepForward,
    StepBack,
    Speed, // + faster, − slower
    StopDemonstration,
    Review,       // after the end: ← / Page Up back, → / Page Down forward
    DecisionStep, // paused or after the end: Ctrl+← / Ctrl+Page Up back, Ctrl+→ / Ctrl+Page Down
                  // forward, one decision of the sweep
    // the exercise's
    ExerciseBorder,
    ExerciseAnswerSelection,
    ExerciseHint,
    ExerciseNext,
    ExerciseStop,
    EditWaits,
    ExerciseYes,
    ExerciseNo,
    ExerciseUpperPart,
    ExerciseLowerPart,
    ExerciseNoPart,
    ExerciseListInside,  // L: the positions inside the interval, spoken in x order
    ExerciseWalk,        // X / Shift+X: the next / previous position in the sweep's order
    ExerciseReview,      // after the end: ← / Page Up back, → / Page Down forward
    ExerciseScopeSwitch, // Shift+F4: every decision, or the right sides only
    // editing the set
    MovePosition, // Shift: one pixel, Ctrl+Shift: ten, in the arrow's direction
    AddPosition,
    RemovePosition,
    // lessons and results
    BookmarkStep,
    SaveResult,
    ClassTable,
    ExportExerciseSheet,
    ExportAnswerKey,
};

// One row: the help's line for some keys, and what they do where and when. A row without
// keys' wording continues the row above with more keys under its line; a row with keys'
// wording and no effect heads a group of lines.
struct KeyRow {
    const char *keys = nullptr;
    const char *effect = nullptr;
    Command command = Command::None;
    Route route = Route::Described;
    States when = 0;
    Places where = 0;
    Modifiers modifiers = Modifiers::Exact;
    std::array<QKeyCombination, 4> bindings{};
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    bool repeats = true;          // false: a key held down acts once
    const char *action = nullptr; // an action's name, in the window's translation context

    bool heading() const { return keys != nullptr && effect == nullptr; }
    bool continuation() const { return keys == nullptr; }
    // The row's key sequences, as an action takes them.
    QList<QKeySequence> sequences() const;
    // Whether the key event is one of the row's keys with the modifiers it accepts.
    bool matches(const QKeyEvent &key) const;
};

// The table, in the help's order.
std::span<const KeyRow> table();

} // namespace lacunex::keys
