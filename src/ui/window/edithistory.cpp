#include "edithistory.h"

#include "pointsetedit.h"

#include <utility>

namespace lacunex {

namespace {

// Edits and replaced sets the history keeps.
constexpr int UndoLimit = 200;

} // namespace

EditHistory::EditHistory(Session &session, QObject *parent) : QObject(parent), session_(session)
{
    stack_.setUndoLimit(UndoLimit);
    connect(&stack_, &QUndoStack::indexChanged, this, &EditHistory::reportState);
}

const PointSetEdit *EditHistory::edit(int index) const
{
    // Every command on the stack is a PointSetEdit.
    return static_cast<const PointSetEdit *>(stack_.command(index));
}

bool EditHistory::savedAt(int index) const
{
    if (stack_.count() == 0)
        return firstStateSaved_;
    // The state before the oldest kept edit is the one that edit was made over.
    return index == 0 ? edit(0)->savedBefore : edit(index - 1)->savedAfter;
}

bool EditHistory::holdsUnsaved() const
{
    return !savedAt(stack_.index());
}

void EditHistory::push(EditState before, EditState after, const QString &text)
{
    auto *command = new PointSetEdit(session_, std::move(before), std::move(after), text);
    command->savedBefore = savedAt(stack_.index());
    stack_.push(command);
    reportState();
}

void EditHistory::markSaved()
{
    const int index = stack_.index();
    if (stack_.count() == 0)
        firstStateSaved_ = true;
    if (index > 0)
        edit(index - 1)->savedAfter = true;
    if (index < stack_.count())
        edit(index)->savedBefore = true;
    reportState();
}

void EditHistory::undo()
{
    stack_.undo();
}

void EditHistory::redo()
{
    stack_.redo();
}

void EditHistory::reportState()
{
    const bool unsaved = holdsUnsaved();
    if (unsaved == reportedUnsaved_)
        return;
    reportedUnsaved_ = unsaved;
    emit unsavedChanged(unsaved);
}

} // namespace lacunex
