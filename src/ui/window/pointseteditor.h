#pragma once

#include "session.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

namespace lacunex {

class Announcer;
class EditHistory;
class ExerciseRun;
class PictureView;

// Editing the point set, with the mouse and the keyboard, and its history: picking, a
// drag of the picked position, a double-click that adds one, the editing keys, and every
// change of the set undone and redone. Editing waits while a demonstration or the exercise
// runs; an ended exercise's summary gives way to an edit. A position added or removed is
// announced.
class PointSetEditor : public QObject {
    Q_OBJECT

public:
    PointSetEditor(Session &session, PictureView &view, ExerciseRun &exercise, Announcer &announcer,
                   QObject *parent = nullptr);

    // The mouse on the picture: a left click picks (and may start a drag), a move drags,
    // the release ends the drag, a double-click adds a position.
    void click(Qt::MouseButton button, QPoint viewPoint);
    void drag(QPoint viewPoint);
    void release();
    void doubleClick(QPoint viewPoint);
    // The position the picture's keyboard selection chose (Enter): picked as a click on it.
    void pickChosen(std::int32_t index);
    // Ends a drag under way where the position stands, as an edit of its own.
    void endDrag();

    // The editing keys: Shift+arrows move the position the keys edit by that many pixels,
    // A or Insert adds one beside it (or at the picture's centre), Delete removes it.
    void moveByKey(int dx, int dy);
    void addByKey();
    void removeByKey();
    // Ctrl+Z and Ctrl+Shift+Z: nothing while a demonstration runs; a drag under way ends
    // first, as an edit of its own that the undo then takes back.
    void undo();
    void redo();

    // Runs a command that replaces the point set (a new set, another count, an opened
    // file, a set of the complexity window) and puts it on the history; the set it leaves
    // has nothing unsaved of the user's. The command says whether it replaced it.
    bool replaceSet(const QString &text, const std::function<bool()> &command);
    // The set on screen was saved: it holds nothing unsaved.
    void markSaved();
    bool holdsUnsaved() const;

signals:
    void unsavedChanged(bool unsaved);

private:
    // Puts an edit that has just been made on the history.
    void record(EditState before, const QString &text);
    // Adds a position there, as an edit, and announces it.
    void add(Point picturePoint);
    // The position the keys edit: the picture's keyboard selection while the picture has
    // the focus, else the picked one; -1 for none.
    std::int32_t keyTarget() const;
    // Picks the position the keys edit, as a click on it does; false when there is none or
    // a demonstration runs.
    bool pickKeyTarget();
    // Runs an edit or its undo, then puts the picture's keyboard selection, if it had one,
    // on the picked position, or else on the one now at its place in the set.
    void keepKeySelection(const std::function<void()> &edit);
    void undoOrRedo(bool undo);

    Session &session_;
    PictureView &view_;
    ExerciseRun &exercise_;
    Announcer &announcer_;
    EditHistory *history_ = nullptr;
    // A press that picked a position may become a drag of it.
    struct Drag {
        bool armed = false;  // the left button is down on a picked position
        bool moving = false; // the pointer went beyond the drag distance
        QPoint start;
        EditState before;
    } drag_;
};

} // namespace lacunex
