#pragma once

#include "keys/keytable.h"
#include "lessonfile.h"
#include "pointset.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSpinBox;
class QTimer;
class QWidget;

namespace lacunex {

class ClassWindow;
class ExerciseController;
class FileChooser;
class LessonFiles;
class LessonPanel;
class PointSetEditor;
class QtServices;
class ResultFiles;
class Session;

// What the window does with lessons: keeps the opened one (LessonFiles) and saves it
// (Ctrl+Shift+S), shows its notes and bookmarks in the panel, bookmarks the shown
// demonstration step (B) and brings a bookmarked step back on request; before an
// exercise on a lesson with a variant per student, asks the student's name and makes
// their set; writes the exercise's result (Ctrl+Shift+R); gathers a class's results in the
// "Classe" window (Ctrl+Shift+K).
class LessonCommands : public QObject {
    Q_OBJECT

public:
    // The window's parts the lessons act on: an opened lesson's "Hauteur mini" goes into
    // its field; the editor replaces the set by a student's variant (which can be undone)
    // and marks a saved lesson; `demonstrate` starts the demonstration (F5) and returns
    // once it ended.
    struct Parts {
        Session &session;
        QtServices &services;
        FileChooser &chooser;
        ExerciseController &exercise;
        PointSetEditor &editor;
        QSpinBox &minHeightField;
        std::function<void()> demonstrate;
        QWidget *window = nullptr;
    };

    explicit LessonCommands(Parts parts, QObject *parent = nullptr);
    ~LessonCommands() override;

    LessonFiles &files() const { return *files_; }
    ResultFiles &results() const { return *results_; }
    // A file was opened: the lesson it held, or nothing for a positions file.
    void opened(const std::optional<posfile::Lesson> &lesson);
    // Where the panel, once made, shows the lesson.
    void attachPanel(LessonPanel *panel);
    // F4: `toggle` ends a running exercise or starts one. Before it starts, a lesson that
    // gives each student a variant has the student's name asked (once a demonstration's
    // pause has ended) and their set shown at the lesson's "Hauteur mini"; without a name
    // the exercise does not start.
    void toggleExercise(const std::function<void()> &toggle);
    // Runs one of the lessons' commands (Ctrl+Shift+S, B, Ctrl+Shift+R, Ctrl+Shift+K);
    // false for another command.
    bool run(keys::Command command);

    // B: bookmarks the examined rectangle the demonstration shows (running, paused or
    // walked through after its end); false when none is shown or it already was.
    bool bookmarkShownStep();
    // Shows the examined rectangle n° step paused: the running or ended demonstration is
    // walked to it; otherwise a demonstration starts and pauses there.
    void showStep(std::int32_t step);

    // Ctrl+Shift+K: opens the "Classe" window, made at its first use.
    void showClass();
    // Shows question n° k of the class's results on the picture: their set at their
    // "Hauteur mini" (replacing the set on screen as a file read would), then the
    // demonstration paused at that rectangle.
    void showClassQuestion(std::int32_t question);

private:
    // Asks the student's name and shows their variant; false when no name was given.
    bool prepareVariant();
    // The panel says the lesson's notes and bookmarks as they stand.
    void showInPanel();
    // While a demonstration runs: one move of the player towards the wanted step.
    void moveTowardsWantedStep();

    Parts parts_;
    std::unique_ptr<LessonFiles> files_;
    ResultFiles *results_ = nullptr;
    ClassWindow *class_ = nullptr;
    QPointer<LessonPanel> panel_;
    // The step showStep() walks the running demonstration to, and the timer that walks.
    std::int32_t wantedStep_ = 0;
    QTimer *stepWalker_ = nullptr;
};

} // namespace lacunex
