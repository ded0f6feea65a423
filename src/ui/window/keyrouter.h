#pragma once

#include "keys/keytable.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace lacunex {

class ExerciseController;
class PointSetEditor;
class Session;
class TeachingLayout;

// Routes the keys of the key table that the window takes before its focused control (the
// demonstration's, the exercise's, the editing keys, and undo typed in a numeric field)
// and those that reach it unused, to their commands. Installed on the application, it
// sees every key; it takes one only when a row applies in the window's state from where
// the key came: the main window, one of its numeric fields, the panel, or the help and
// the lab. Keys in a dialog stay the dialog's.
class KeyRouter : public QObject {
    Q_OBJECT

public:
    // The window's parts the keys act on. `childWindow` tells the panel (Panel), the help
    // and the lab (OtherWindow) from any other window; `runAction` runs an action's
    // command as its shortcut does.
    struct Parts {
        QWidget &window;
        Session &session;
        ExerciseController &exercise;
        PointSetEditor &editor;
        TeachingLayout &layout;
        std::function<std::optional<keys::Place>(const QWidget *)> childWindow;
        std::function<void(keys::Command)> runAction;
    };

    explicit KeyRouter(Parts parts, QObject *parent = nullptr);

    // A key that reached the window unused: true when a row took it.
    bool takeUnused(const QKeyEvent &key);
    // What the window is doing now, as the table's rows name it.
    keys::State state() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The state whose rows are tried before those of `now`: the kind of question the
    // exercise asks, or the review of an ended exercise; nothing otherwise.
    std::optional<keys::State> narrowerState(keys::State now) const;
    // Where a key came from, or nothing for a window the keys do not concern.
    std::optional<keys::Place> placeOf(QObject *receiver) const;
    // The row that takes the key by that route from that place in that state, if any.
    // Rows that name the key's modifiers exactly come before those that accept any.
    const keys::KeyRow *rowFor(const QKeyEvent &key, keys::Route route, keys::Place place,
                               keys::State state) const;
    // Runs the row's command on a press; true when the key is taken.
    bool take(const keys::KeyRow &row, const QKeyEvent &key);
    // Runs a command for the key pressed; false when it does not apply after all (Enter
    // with no position selected), so that the key goes on to the focused control.
    bool run(keys::Command command, const QKeyEvent &key);

    Parts parts_;
};

} // namespace lacunex
