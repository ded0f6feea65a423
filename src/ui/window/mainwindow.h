#pragma once

// The main window: its controls, keys, undo stack, status-line words and Qt services.

#include "filechooser.h"
#include "qtservices.h"
#include "session.h"

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QSpinBox;
class QSplitter;
class QTimer;

namespace lacunex {

class Announcer;
class ControlBar;
class ExerciseRun;
class ExplanationWindow;
class ImageButton;
class PictureExportCommands;
class PictureView;
class PositionsFiles;

// The program's main window: the picture area above a bar with the four buttons, the two
// numeric fields and the status line. It owns the session and turns every Qt event into
// one of its commands, with the Ctrl state that goes with the event; its services object
// gives the session's requests their Qt effect. It keeps the undo stack of the point
// set's edits and opens the child windows; positions files and exports have their own
// classes.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window and starts the session; the real Qt services when none is given.
    explicit MainWindow(std::unique_ptr<QtServices> services = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loads a positions file as "Ouvrir" does once that file is chosen, asking first when
    // the set on screen holds edits not saved.
    void openFile(const QString &fileName);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Takes the demonstration's keys window-wide while one runs.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void connectControls();
    void placeControls();
    // Window-wide keys: help, undo and redo.
    void createActions();
    // Shows the help window (F1), made at its first use.
    void showHelp();
    // Opens or closes the complexity experiment's window (F3), made at its first use.
    void toggleComplexityWindow();
    // Opens or closes the explanation panel (F2), made at its first use; the picture marks
    // the positions bounding the shown rectangle while it is open.
    void toggleExplanationWindow();
    // Makes a point set chosen in the complexity window the session's, as opening a
    // positions file does.
    void loadExperimentSet(const std::vector<Position> &positions);
    // Puts the window in full screen or back to its size before (F11). In full screen the
    // explanation panel stands inside the window, beside the picture.
    void toggleFullScreen();
    // Makes the panel a part of the window, beside the picture in a splitter that keeps
    // the teacher's share; nothing while the panel was never opened.
    void embedExplanationPanel();
    // Gives the panel back its own window, where it was, shown as it was in the window.
    void releaseExplanationPanel();
    // Sets the splitter's sizes from the panel's remembered share of its width.
    void applyPanelShare();
    // The ExplanationWindow made at its first use, with its connections.
    ExplanationWindow *explanationPanel();
    // "Chercher" (a demonstration with Ctrl), F5 and Ctrl+Alt+C: ends an exercise's
    // summary, searches and announces the result.
    void search(bool demonstration);
    // Shift+F5: a demonstration from the first rectangle, the running one stopped first.
    void restartDemonstration();
    // Where the window opens: its designed place and size, fitted to its screen.
    void placeOnScreen();
    // Acts on a key of the demonstration's controls.
    void handleDemonstrationKey(const QKeyEvent &key);
    // Outside a demonstration: Shift+arrows and Ctrl+Shift+arrows move the position the
    // keys edit, Insert adds one; true when the key is one of them (press or release).
    bool editByKey(const QKeyEvent &key);
    // The position the keys edit: the picture's keyboard selection while the picture has
    // the focus, else the picked one; -1 for none.
    std::int32_t keyTarget() const;
    // Picks the position the keys edit, as a click on it does; false when there is none or
    // a demonstration runs.
    bool pickKeyTarget();
    // Runs an edit or its undo, then puts the picture's keyboard selection, if it had one,
    // on the picked position, or else on the one now at its place in the set.
    void keepKeySelection(const std::function<void()> &edit);
    // Moves the position the keys edit by that many pixels, undoably.
    void moveByKey(int dx, int dy);
    // Adds a position beside the one the keys edit, or at the picture's centre, undoably.
    void addPositionByKey();
    // Delete: removes the position the keys edit, undoably.
    void removeByKey();
    // F4: starts the exercise on the set on screen, or ends the running one; a running
    // demonstration stops first.
    void toggleExercise();
    // The exercise's keys while it runs (Escape, Space, →, End, H, Enter); true when taken.
    bool takesExerciseKey(const QKeyEvent &key, bool inNumericField);
    // The status line and the panel say the exercise's state.
    void showExercise();
    // The position the keyboard selection chose: the exercise's answer, or a pick.
    void onSelectionChosen(std::int32_t index);
    // After a demonstration's end: ← / Page Up and → / Page Down walk its recorded steps.
    void reviewEndedDemonstration(const QKeyEvent &key);
    void onPictureClicked(Qt::MouseButton button, QPoint viewPoint);
    void onPictureDragged(QPoint viewPoint);
    void onPictureReleased();
    void onPictureDoubleClicked(QPoint viewPoint);
    // Puts an edit that has just been made on the undo stack.
    void recordEdit(EditState before, const QString &text);
    // Runs a command that replaces the point set (a new set, another count, an opened
    // file, a set of the complexity window) and puts it on the undo stack; the set it
    // leaves has nothing unsaved of the user's. The command says whether it replaced it.
    bool replaceSet(const QString &text, const std::function<bool()> &command);
    // Asks whether to save the edited set (Save / Discard / Cancel) with the given
    // question; true when what was asked for may go on.
    bool askToSave(const QString &question);
    // Before a command replaces the set: asks when it holds edits not saved; true to go on.
    bool askToSaveBeforeReplacing();

    std::unique_ptr<QtServices> services_;
    Session session_;
    FileChooser fileChooser_;
    std::unique_ptr<PositionsFiles> positionsFiles_;
    std::unique_ptr<PictureExportCommands> pictureExports_;

    PictureView *pictureView_ = nullptr;
    ControlBar *controlBar_ = nullptr;
    ImageButton *newButton_ = nullptr;
    ImageButton *searchButton_ = nullptr;
    ImageButton *openButton_ = nullptr;
    ImageButton *saveButton_ = nullptr;
    QSpinBox *countSpin_ = nullptr;
    QSpinBox *minHeightSpin_ = nullptr;
    QLabel *countLabel_ = nullptr;
    QLabel *minHeightLabel_ = nullptr;
    QTimer *walkTimer_ = nullptr;
    Announcer *announcer_ = nullptr;
    QWidget *helpWindow_ = nullptr;
    QWidget *complexityWindow_ = nullptr;
    ExplanationWindow *explanationWindow_ = nullptr;
    ExerciseRun *exerciseRun_ = nullptr;
    // Where the keyboard was before the exercise gave it to the picture; back there after.
    QPointer<QWidget> focusBeforeExercise_;
    // The window's largest size, lifted in full screen, and its place and size before.
    QSize maximumBeforeFullScreen_;
    QByteArray geometryBeforeFullScreen_;
    // In full screen: the picture and the panel side by side; nullptr outside it.
    QSplitter *teachingSplitter_ = nullptr;
    // The panel's own window's place and size before it went into the window.
    QByteArray panelGeometry_;

    // Edits of the point set, undone and redone with Ctrl+Z and Ctrl+Shift+Z.
    QUndoStack undoStack_;
    // A press that picked a position may become a drag of it.
    struct Drag {
        bool armed = false;  // the left button is down on a picked position
        bool moving = false; // the pointer went beyond the drag distance
        QPoint start;
        EditState before;
    } drag_;
};

} // namespace lacunex
