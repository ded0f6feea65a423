#pragma once

#include "session.h"

#include <QUndoCommand>

namespace lacunex {

// One edit of the point set on the undo stack: the set before and after it. The edit has
// already been made when the command is pushed, so its first redo does nothing.
class PointSetEdit : public QUndoCommand {
public:
    PointSetEdit(Session &session, EditState before, EditState after, const QString &text);

    void undo() override;
    void redo() override;

    // Whether the states before and after the edit hold nothing unsaved of the user's: marks
    // the history sets on the commands its undo stack holds, which it reads as const.
    mutable bool savedBefore = false;
    mutable bool savedAfter = false;

private:
    Session &session_;
    EditState before_;
    EditState after_;
    bool done_ = true; // made before being pushed
};

} // namespace lacunex
