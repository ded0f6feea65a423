#pragma once

#include "session.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace lacunex {

class PointSetEdit;

// The point set's edits and replaced sets, undone and redone, with which of the states
// they pass through hold nothing unsaved of the user's: a set just saved, opened, made at
// random or replaced. Any number of states can be so, so undoing back to a state saved
// before a new set was made asks nothing when that set is replaced in turn.
class EditHistory : public QObject {
    Q_OBJECT

public:
    explicit EditHistory(Session &session, QObject *parent = nullptr);

    // Puts an edit that has just been made on the history; the state it leaves holds
    // something unsaved unless marked so afterwards.
    void push(EditState before, EditState after, const QString &text);
    // The state the set is in holds nothing unsaved of the user's (saved, or replaced).
    void markSaved();
    void undo();
    void redo();
    // Whether the set on screen holds edits not saved.
    bool holdsUnsaved() const;

signals:
    void unsavedChanged(bool unsaved);

private:
    // Whether the state reached after `index` commands holds nothing unsaved.
    bool savedAt(int index) const;
    const PointSetEdit *edit(int index) const;
    void reportState();

    Session &session_;
    QUndoStack stack_;
    // The state before any edit kept: the set made at start.
    bool firstStateSaved_ = true;
    bool reportedUnsaved_ = false;
};

} // namespace lacunex
