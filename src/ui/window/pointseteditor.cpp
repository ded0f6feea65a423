#include "pointseteditor.h"

#include "announcer.h"
#include "edithistory.h"
#include "explanations/exerciserun.h"
#include "picture/pictureview.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace lacunex {

PointSetEditor::PointSetEditor(Session &session, PictureView &view, ExerciseRun &exercise,
                               Announcer &announcer, QObject *parent)
    : QObject(parent), session_(session), view_(view), exercise_(exercise), announcer_(announcer),
      history_(new EditHistory(session, this))
{
    connect(history_, &EditHistory::unsavedChanged, this, &PointSetEditor::unsavedChanged);
}

void PointSetEditor::click(Qt::MouseButton button, QPoint viewPoint)
{
    // Other buttons do nothing; modifier keys do not matter.
    if (button != Qt::LeftButton)
        return;
    exercise_.dismiss();
    const bool editable = !session_.demonstrationRunning();
    session_.pick(view_.viewToPicture(viewPoint.x(), viewPoint.y()));
    // A click on the focused picture takes its keyboard selection along: the keys then
    // edit the position the mouse picked.
    if (view_.hasFocus() && view_.keySelection() >= 0)
        view_.setKeySelection(session_.selectedIndex());
    drag_ = Drag{};
    if (editable && session_.selectedIndex() >= 0) {
        drag_.armed = true;
        drag_.start = viewPoint;
        drag_.before = session_.editState();
    }
}

void PointSetEditor::drag(QPoint viewPoint)
{
    if (!drag_.armed || session_.demonstrationRunning() || exercise_.running())
        return;
    if (!drag_.moving &&
        (viewPoint - drag_.start).manhattanLength() < QApplication::startDragDistance())
        return;
    drag_.moving = true;
    session_.moveSelected(view_.viewToPictureClamped(viewPoint.x(), viewPoint.y()));
}

void PointSetEditor::release()
{
    endDrag();
}

void PointSetEditor::endDrag()
{
    if (drag_.moving && session_.editState() != drag_.before)
        record(std::move(drag_.before), tr("Déplacer le point"));
    drag_ = Drag{};
}

void PointSetEditor::doubleClick(QPoint viewPoint)
{
    // During a demonstration the second press is a plain click.
    if (session_.demonstrationRunning()) {
        click(Qt::LeftButton, viewPoint);
        return;
    }
    add(view_.viewToPicture(viewPoint.x(), viewPoint.y()));
}

void PointSetEditor::add(Point picturePoint)
{
    EditState before = session_.editState();
    if (!session_.addPosition(picturePoint))
        return;
    record(std::move(before), tr("Ajouter un point"));
    // The added position is the picked one.
    if (const std::int32_t index = session_.selectedIndex(); index >= 0) {
        const Position &p = session_.points()[index];
        announcer_.announcePositionAdded(p.number, p.x, p.y);
    }
}

void PointSetEditor::pickChosen(std::int32_t index)
{
    // As a click on the position does, at its own picture point.
    exercise_.dismiss();
    const Position &p = session_.points()[index];
    session_.pick({p.x, p.y});
}

void PointSetEditor::record(EditState before, const QString &text)
{
    history_->push(std::move(before), session_.editState(), text);
}

std::int32_t PointSetEditor::keyTarget() const
{
    const std::int32_t selected = view_.keySelection();
    return view_.hasFocus() && selected >= 0 ? selected : session_.selectedIndex();
}

bool PointSetEditor::pickKeyTarget()
{
    const std::int32_t target = keyTarget();
    if (target < 0 || session_.demonstrationRunning())
        return false;
    exercise_.dismiss();
    if (target != session_.selectedIndex()) {
        const Position &p = session_.points()[target];
        session_.pick({p.x, p.y});
    }
    return session_.selectedIndex() >= 0;
}

void PointSetEditor::keepKeySelection(const std::function<void()> &edit)
{
    const std::int32_t selected = view_.keySelection();
    edit();
    if (selected < 0)
        return;
    const std::int32_t picked = session_.selectedIndex();
    view_.setKeySelection(picked >= 0 ? picked : std::min(selected, session_.points().count() - 1));
}

void PointSetEditor::moveByKey(int dx, int dy)
{
    keepKeySelection([&] {
        if (!pickKeyTarget())
            return;
        const Position p = session_.points()[session_.selectedIndex()];
        EditState before = session_.editState();
        if (session_.moveSelected({p.x + dx, p.y + dy}) && session_.editState() != before)
            record(std::move(before), tr("Déplacer le point"));
    });
}

void PointSetEditor::addByKey()
{
    keepKeySelection([&] {
        // Beside the position the keys edit, off it towards the picture's middle; with
        // none, at the picture's centre.
        constexpr int Offset = 10;
        Point at{PictureWidth / 2, PictureHeight / 2};
        if (pickKeyTarget()) {
            const Position p = session_.points()[session_.selectedIndex()];
            at = {p.x < PictureWidth / 2 ? p.x + Offset : p.x - Offset,
                  p.y < PictureHeight / 2 ? p.y + Offset : p.y - Offset};
        }
        add(at);
    });
}

void PointSetEditor::removeByKey()
{
    keepKeySelection([&] {
        if (!pickKeyTarget())
            return;
        EditState before = session_.editState();
        const std::int32_t number = session_.points()[session_.selectedIndex()].number;
        if (!session_.removeSelected())
            return;
        record(std::move(before), tr("Supprimer le point"));
        announcer_.announcePositionRemoved(number);
    });
}

void PointSetEditor::undo()
{
    undoOrRedo(true);
}

void PointSetEditor::redo()
{
    undoOrRedo(false);
}

void PointSetEditor::undoOrRedo(bool undo)
{
    if (session_.demonstrationRunning())
        return;
    endDrag();
    exercise_.dismiss();
    keepKeySelection([this, undo] { undo ? history_->undo() : history_->redo(); });
}

bool PointSetEditor::replaceSet(const QString &text, const std::function<bool()> &command)
{
    // A drag under way ends where it is, as an edit of the set being replaced.
    endDrag();
    EditState before = session_.editState();
    if (!command())
        return false;
    // A new set ends the exercise, as it ends a demonstration; a command that replaced
    // nothing (a file without positions) leaves it running.
    exercise_.dismiss();
    history_->push(std::move(before), session_.editState(), text);
    history_->markSaved();
    return true;
}

void PointSetEditor::markSaved()
{
    history_->markSaved();
}

bool PointSetEditor::holdsUnsaved() const
{
    return history_->holdsUnsaved();
}

} // namespace lacunex
