#pragma once

#include "files/filechooser.h"
#include "keys/keytable.h"
#include "qtservices.h"
#include "session.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QTimer;

namespace lacunex {

class Announcer;
class ControlBar;
class ExerciseController;
class ExplanationWindow;
class KeyRouter;
class LessonCommands;
class PictureExportCommands;
class PictureView;
class PointSetEditor;
class PositionsFiles;
class TeachingLayout;

// The program's main window: the picture area above the control bar. It owns the session
// and its Qt services, makes the child windows at their first use, asks before closing or
// replacing an edited set, and wires the parts that do the work: the bar, the key router
// over the key table, the point-set editor, the teaching layout, the exercise, the
// positions files and the exports.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window and starts the session; the real Qt services when none is given.
    explicit MainWindow(std::unique_ptr<QtServices> services = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Loads a positions file or a lesson as "Ouvrir" does once that file is chosen, asking
    // first when the set on screen holds edits not saved.
    void openFile(const QString &fileName);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createParts();
    void connectControls();
    void connectPicture();
    // The key table's actions, with their window-wide shortcuts.
    void createActions();
    // Runs the command of one of the key table's actions.
    void runCommand(keys::Command command);
    // The panel (Panel), the help or the lab (OtherWindow) that holds the widget, if any.
    std::optional<keys::Place> childWindowOf(const QWidget *widget) const;
    // Shows the help window (F1), made at its first use.
    void showHelp();
    // Opens or closes the complexity experiment's window (F3), made at its first use.
    void toggleComplexityWindow();
    // Opens or closes the explanation panel (F2), made at its first use; the picture marks
    // the positions bounding the shown rectangle while it is open.
    void toggleExplanationWindow();
    // The ExplanationWindow made at its first use, with its connections.
    ExplanationWindow *explanationPanel();
    // Replaces the set by the command, as an edit that can be undone, once a
    // demonstration's pause has ended and, for an edited set, the user allowed it; `kept`
    // runs when the user kept the edited set.
    void replaceWhenAllowed(const QString &text, std::function<bool()> command,
                            std::function<void()> kept = {});
    // "Chercher" (a demonstration with Ctrl), F5 and Ctrl+Alt+C: ends a drag and an
    // exercise's summary, searches and announces the result.
    void search(bool demonstration);
    // Shift+F5: a demonstration from the first rectangle, the running one stopped first.
    void restartDemonstration();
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
    QTimer *walkTimer_ = nullptr;
    Announcer *announcer_ = nullptr;
    PointSetEditor *editor_ = nullptr;
    ExerciseController *exercise_ = nullptr;
    LessonCommands *lessons_ = nullptr;
    TeachingLayout *layout_ = nullptr;
    KeyRouter *keyRouter_ = nullptr;
    QWidget *helpWindow_ = nullptr;
    QWidget *complexityWindow_ = nullptr;
    ExplanationWindow *explanationWindow_ = nullptr;
};

} // namespace lacunex
