/*
 * Carries the window's lesson commands. LessonFiles keeps the opened lesson and its bookmarks,
 * ResultFiles reads that lesson through a getter and records the student, and showInPanel copies
 * notes and bookmarks into the panel after each change. Commands that open dialogs are deferred by
 * runOutsidePause until a demonstration's pause ends. showStep brings a demonstration to a given
 * examined rectangle: it reviews an ended one, or runs a zero-interval timer that pauses and steps
 * a running one until moveTowardsWantedStep reaches the step.
 */
#include "lessoncommands.h"

#include "exercisecontroller.h"

#include "explanations/exerciserun.h"
#include "explanations/lessonpanel.h"
#include "files/lessonfiles.h"
#include "lessons/classwindow.h"
#include "lessons/resultfiles.h"
#include "pointseteditor.h"
#include "qtservices.h"
#include "session.h"
#include "variant.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace lacunex {

namespace {

// The examined rectangle the demonstration shows: its number, or 0 when none is shown (no
// demonstration, its end, or no rectangle examined yet).
std::int32_t shownExamined(const Session &session)
{
    const DemoPlayer &player = session.player();
    // A reviewed frame comes first, so a paused or walked-back demonstration reports the step on
    // screen rather than the latest one reached.
    if (const DemoFrame *frame = player.reviewedFrame())
        return frame->examinedCount;
    if (session.demonstrationRunning())
        return player.latestExaminedCount();
    return 0;
}

} // namespace

LessonCommands::LessonCommands(Parts parts, QObject *parent)
    : QObject(parent), parts_(std::move(parts))
{
    // Opening a lesson puts its minimum height into the field, whose change the window passes on
    // to the session.
    files_ = std::make_unique<LessonFiles>(
        parts_.session, parts_.chooser, [this] { parts_.editor.markSaved(); },
        [this](std::int32_t minHeight) { parts_.minHeightField.setValue(minHeight); },
        parts_.window);
    // The lesson is fetched through a getter on each use, so results always see the lesson opened
    // last.
    results_ = new ResultFiles(
        parts_.exercise.run(), parts_.chooser,
        [this]() -> const std::optional<posfile::Lesson> & { return files_->lesson(); },
        parts_.window, this);
    stepWalker_ = new QTimer(this);
    // An interval of 0 fires on every pass of the event loop, including those run inside a
    // demonstration's pauses.
    stepWalker_->setInterval(0);
    connect(stepWalker_, &QTimer::timeout, this, &LessonCommands::moveTowardsWantedStep);
}

LessonCommands::~LessonCommands() = default;

void LessonCommands::opened(const std::optional<posfile::Lesson> &lesson)
{
    files_->opened(lesson);
    // F4 then starts the exercise the lesson asks for.
    if (lesson)
        parts_.exercise.setScope(lesson->exercise == posfile::LessonExercise::EveryDecision
                                     ? ExerciseScope::EveryDecision
                                     : ExerciseScope::RightSidesOnly,
                                 false);
    showInPanel();
}

void LessonCommands::attachPanel(LessonPanel *panel)
{
    panel_ = panel;
    connect(panel, &LessonPanel::bookmarkChosen, this, &LessonCommands::showStep);
    showInPanel();
}

void LessonCommands::showInPanel()
{
    // panel_ is a QPointer, so this does nothing when no panel was attached or the attached one
    // has been destroyed.
    if (panel_ == nullptr)
        return;
    QStringList notes;
    if (const auto &lesson = files_->lesson())
        for (const std::string &line : lesson->notes)
            notes << QString::fromStdString(line);
    panel_->setLesson(notes, files_->bookmarks());
}

bool LessonCommands::run(keys::Command command)
{
    switch (command) {
    case keys::Command::SaveLesson:
        parts_.services.runOutsidePause([this] {
            files_->save(parts_.exercise.scope() == ExerciseScope::EveryDecision
                             ? posfile::LessonExercise::EveryDecision
                             : posfile::LessonExercise::RightSide);
            showInPanel();
        });
        return true;
    case keys::Command::ClassTable:
        showClass();
        return true;
    case keys::Command::SaveResult:
        parts_.services.runOutsidePause([this] { results_->save(); });
        return true;
    // Taken at once, also during a pause.
    case keys::Command::BookmarkStep:
        // Beeps when no rectangle is shown or it is already bookmarked; the key counts as handled
        // either way.
        if (!bookmarkShownStep())
            QApplication::beep();
        return true;
    default:
        return false;
    }
}

void LessonCommands::toggleExercise(const std::function<void()> &toggle)
{
    const std::optional<posfile::Lesson> &lesson = files_->lesson();
    // The name is asked only when starting an exercise on a lesson with a variant per student;
    // otherwise the toggle runs at once.
    if (parts_.exercise.run().running() || !lesson || !lesson->variantPerStudent) {
        // Starting without a variant keeps the student's name but sets no seed.
        if (!parts_.exercise.run().running())
            results_->setStudent(results_->student(), std::nullopt);
        toggle();
        return;
    }
    // The dialog waits for a pause to end, and the exercise starts only if a variant was made.
    parts_.services.runOutsidePause([this, toggle] {
        if (prepareVariant())
            toggle();
    });
}

bool LessonCommands::prepareVariant()
{
    const std::optional<posfile::Lesson> &lesson = files_->lesson();
    if (!lesson)
        return false;
    QInputDialog ask(parts_.window);
    ask.setObjectName(QStringLiteral("studentNameDialog"));
    ask.setWindowTitle(tr("Une variante par élève"));
    ask.setLabelText(tr("Nom de l'élève (le même nom donne le même exercice) :"));
    ask.setTextValue(results_->student());
    // Cancelling, or a name of only spaces, leaves the exercise unstarted.
    if (ask.exec() != QDialog::Accepted || ask.textValue().simplified().isEmpty())
        return false;
    const QString name = ask.textValue().simplified();
    const std::string bytes = name.toStdString();
    // The seed mixes the lesson's seed with the hash of the simplified name. Doubled or trailing
    // spaces are collapsed first, so they give the same variant as single spaces.
    results_->setStudent(name, lesson->seed ^ fnv1a64(bytes));
    // The height goes into the field before the set is replaced.
    parts_.minHeightField.setValue(lesson->minHeight);
    const std::vector<Position> positions =
        variantPositions(lesson->seed, bytes, static_cast<std::int32_t>(lesson->positions.size()));
    if (!parts_.editor.replaceSet(tr("Variante de l'élève"),
                                  [this, positions] { return parts_.session.load(positions); }))
        return false;
    // The student's set is the lesson's, made again from its seed: nothing to save.
    parts_.editor.markSaved();
    return true;
}

void LessonCommands::showClass()
{
    // Made at the first call and kept; later calls only bring it forward. Its file picker opens
    // over it.
    if (class_ == nullptr) {
        class_ = new ClassWindow(
            [this] {
                return QFileDialog::getOpenFileNames(class_, tr("Résultats de la classe"),
                                                     QString(), tr("Résultats (*.csv)"));
            },
            parts_.window);
        connect(class_, &ClassWindow::questionChosen, this, &LessonCommands::showClassQuestion);
    }
    class_->show();
    class_->raise();
    class_->activateWindow();
}

void LessonCommands::showClassQuestion(std::int32_t question)
{
    if (class_ == nullptr || class_->results().empty() || parts_.exercise.run().running())
        return;
    // Only the first result's set and height are used.
    const posfile::StudentResult &first = class_->results().front();
    Session &session = parts_.session;
    std::vector<Position> shown;
    for (std::int32_t i = 0; i < session.count(); ++i)
        shown.push_back(session.points()[i]);
    const auto byNumber = [](const Position &a, const Position &b) { return a.number < b.number; };
    std::vector<Position> wanted = first.positions;
    // Both sides are sorted by position number, so the same set in another order does not count as
    // different.
    std::sort(shown.begin(), shown.end(), byNumber);
    std::sort(wanted.begin(), wanted.end(), byNumber);
    // An empty set in the results leaves the screen's set alone. A different set stops a running
    // demonstration before replacing, and a refused replacement ends here.
    if (!wanted.empty() && shown != wanted) {
        if (session.demonstrationRunning())
            session.stopDemonstration();
        if (!parts_.editor.replaceSet(tr("Jeu de la classe"),
                                      [this, wanted] { return parts_.session.load(wanted); }))
            return;
    }
    parts_.minHeightField.setValue(first.minHeight);
    showStep(question);
}

bool LessonCommands::bookmarkShownStep()
{
    const std::int32_t step = shownExamined(parts_.session);
    // A step of 0 means nothing is shown; addBookmark fails for a step already bookmarked.
    if (step < 1 || !files_->addBookmark(step))
        return false;
    showInPanel();
    return true;
}

void LessonCommands::showStep(std::int32_t step)
{
    if (step < 1 || parts_.exercise.run().running())
        return;
    wantedStep_ = step;
    Session &session = parts_.session;
    if (session.endedDemonstrationShown()) {
        // Walked through as ← and → do, from the end or the step shown.
        const std::vector<DemoFrame> &steps = session.player().history();
        // Only a step the recorded history reached is walked to here; any other step starts a new
        // demonstration below.
        const bool recorded = std::any_of(steps.begin(), steps.end(), [step](const DemoFrame &f) {
            return f.examinedCount == step;
        });
        if (recorded) {
            // Each turn moves one frame: back when at the end (0) or past the step, forward when
            // before it. With step 4 recorded and the end shown, it steps back until 4 shows, and
            // it stops early if reviewing cannot move.
            while (shownExamined(session) != step &&
                   session.reviewEndedDemonstration(
                       shownExamined(session) == 0 || shownExamined(session) > step ? -1 : 1)) {
            }
            return;
        }
    }
    // The walk runs inside the demonstration's pauses: a timer, since starting a
    // demonstration returns only once it ended.
    stepWalker_->start();
    // With no demonstration running, demonstrate() returns only once it has ended, while the timer
    // walks it; the timer is stopped afterwards. A demonstration already running is walked by the
    // timer alone.
    if (!session.demonstrationRunning()) {
        parts_.demonstrate();
        stepWalker_->stop();
    }
}

void LessonCommands::moveTowardsWantedStep()
{
    Session &session = parts_.session;
    if (!session.demonstrationRunning()) {
        // It ended: the step lay beyond its last rectangle, or a command stopped it.
        stepWalker_->stop();
        return;
    }
    DemoPlayer &player = session.player();
    const std::int32_t shown = shownExamined(session);
    // No rectangle has been examined yet, so this waits for the next tick.
    if (shown == 0)
        return;
    // Pausing first keeps the demonstration from running past the wanted step on its own.
    if (!player.paused())
        player.togglePause();
    // With step 5 wanted and 3 shown, it steps forward on two ticks and stops once 5 shows.
    if (shown == wantedStep_)
        stepWalker_->stop();
    else if (shown < wantedStep_)
        player.stepForward();
    else
        player.stepBack();
}

} // namespace lacunex
