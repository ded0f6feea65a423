/*
 * Records one edit of the point set as its states before and after, for the undo stack.
 */
#include "pointsetedit.h"

#include <utility>

namespace lacunex {

PointSetEdit::PointSetEdit(Session &session, EditState before, EditState after, const QString &text)
    : QUndoCommand(text), session_(session), before_(std::move(before)), after_(std::move(after))
{
}

void PointSetEdit::undo()
{
    session_.restoreEdit(before_);
    done_ = false;
}

void PointSetEdit::redo()
{
    // The edit is already made when pushed, so only later redos restore it.
    if (!done_)
        session_.restoreEdit(after_);
    done_ = true;
}

} // namespace lacunex
