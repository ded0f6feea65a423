#include "exercisecontroller.h"

#include "announcer.h"
#include "controlbar.h"
#include "explanations/exerciserun.h"
#include "picture/pictureview.h"
#include "qtservices.h"
#include "session.h"
#include "statustext.h"

#include "explanations/exercisetext.h"
#include "explanations/explanationwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace lacunex {

namespace {

// The settings' key of the exercise's scope: true for every decision.
constexpr char EveryDecisionKey[] = "exercise/everyDecision";

} // namespace

ExerciseController::ExerciseController(Session &session, QtServices &services, PictureView &view,
                                       ControlBar &bar, Announcer &announcer, QObject *parent)
    : QObject(parent), session_(session), services_(services), view_(view), bar_(bar),
      announcer_(announcer), run_(new ExerciseRun(session, this))
{
    run_->setObjectName(QStringLiteral("exerciseRun"));
    connect(run_, &ExerciseRun::changed, this, &ExerciseController::show);
    // The exercise ends on the sweep's answer for its set, whatever the picture showed
    // before it (an interrupted demonstration's best, or no result at all).
    connect(run_, &ExerciseRun::ended, this, [this] {
        if (session_.mode() != Mode::Result || !session_.bestIsAnswer() ||
            session_.lastSearch().demonstration)
            session_.search(false);
    });
}

bool ExerciseController::running() const
{
    return run_->running();
}

void ExerciseController::attachPanel(ExplanationWindow &panel)
{
    showInPanel_ = [&panel](const QString &html) { panel.setExerciseHtml(html); };
    showInPanel_(run_->panelHtml());
    // Short, so that the panel keeps its narrowest width beside the picture.
    scopeBox_ = new QCheckBox(tr("&Exercice complet (F4)"), &panel);
    scopeBox_->setObjectName(QStringLiteral("exerciseScopeBox"));
    scopeBox_->setToolTip(tr("Coché : l'exercice demande toutes les décisions ; sinon "
                             "seulement l'arrêt à droite (Maj+F4)."));
    scopeBox_->setChecked(scope() == ExerciseScope::EveryDecision);
    connect(scopeBox_, &QCheckBox::toggled, this, [this](bool on) {
        setScope(on ? ExerciseScope::EveryDecision : ExerciseScope::RightSidesOnly);
    });
    if (panel.layout() != nullptr)
        panel.layout()->addWidget(scopeBox_);
}

ExerciseScope ExerciseController::scope() const
{
    return QSettings().value(QLatin1String(EveryDecisionKey), true).toBool()
               ? ExerciseScope::EveryDecision
               : ExerciseScope::RightSidesOnly;
}

void ExerciseController::setScope(ExerciseScope scope, bool announce)
{
    const bool every = scope == ExerciseScope::EveryDecision;
    QSettings().setValue(QLatin1String(EveryDecisionKey), every);
    if (scopeBox_ != nullptr && scopeBox_->isChecked() != every)
        scopeBox_->setChecked(every);
    if (run_->running() || !announce)
        return;
    const QString said = every ? tr("F4 : l'exercice complet, toutes les décisions.")
                               : tr("F4 : l'échauffement, l'arrêt à droite seulement.");
    bar_.setCaption(said);
    announcer_.say(said);
}

void ExerciseController::switchScope()
{
    setScope(scope() == ExerciseScope::EveryDecision ? ExerciseScope::RightSidesOnly
                                                     : ExerciseScope::EveryDecision);
}

void ExerciseController::toggle(const std::function<void()> &beforeStart)
{
    if (run_->running()) {
        run_->stop();
        return;
    }
    beforeStart();
    const auto start = [this] {
        focusBefore_ = QApplication::focusWidget();
        // An earlier demonstration's steps are not this exercise's: exports record the
        // exercise's set afresh.
        session_.player().forget();
        walked_ = -1;
        run_->start(scope());
        // The keyboard's answers go through the picture's selection.
        view_.setFocus(Qt::OtherFocusReason);
    };
    if (session_.demonstrationRunning()) {
        services_.afterDemonstration(start);
        session_.stopDemonstration();
        return;
    }
    start();
}

bool ExerciseController::takeClick(Qt::MouseButton button, QPoint viewPoint)
{
    if (!run_->running())
        return false;
    // An answer; a click where nothing lies asks again and counts nothing.
    const Point picturePoint = view_.viewToPicture(viewPoint.x(), viewPoint.y());
    if (button == Qt::LeftButton && picturePoint.x >= 0)
        run_->answerAt(picturePoint);
    return true;
}

void ExerciseController::answerChosen(std::int32_t index)
{
    run_->answer(index);
}

void ExerciseController::answerBorder()
{
    run_->answer(run_->exercise()->rightBorder());
}

bool ExerciseController::answerSelection()
{
    if (view_.keySelection() < 0)
        return false;
    run_->answer(view_.keySelection());
    return true;
}

void ExerciseController::answerChoice(Choice chosen)
{
    run_->answer(chosen);
}

void ExerciseController::listInside()
{
    const Exercise *exercise = run_->exercise();
    if (!run_->running() || exercise->state() != ExerciseState::Asking)
        return;
    // The first inside after G is a right side's answer: the list counts as a hint.
    run_->hint();
    announcer_.say(ExerciseText::insideList(*exercise));
    bar_.setCaption(run_->statusText() + QLatin1Char('\n') + ExerciseText::insideList(*exercise));
}

void ExerciseController::walk(int direction)
{
    const Exercise *exercise = run_->exercise();
    if (!run_->running() || exercise->points().count() == 0)
        return;
    const std::int32_t count = exercise->points().count();
    // From the keyboard's selection when it moved since, else from the last one walked.
    std::int32_t from = view_.keySelection() >= 0 ? view_.keySelection() : walked_;
    if (from < 0)
        from = direction > 0 ? -1 : count;
    walked_ = std::clamp(from + direction, 0, count - 1);
    view_.setKeySelection(walked_);
    announcer_.say(ExerciseText::walkedPosition(*exercise, walked_));
}

void ExerciseController::review(int direction)
{
    run_->review(direction);
}

void ExerciseController::stop()
{
    run_->stop();
}

void ExerciseController::next()
{
    run_->next();
}

void ExerciseController::hint()
{
    run_->hint();
}

void ExerciseController::sayEditWaits()
{
    // Below the question, which stays; the next change of the exercise shows it alone.
    if (run_->exercise() != nullptr)
        bar_.setCaption(run_->statusText() + QLatin1Char('\n') +
                        statustext::editWaitsForExercise());
}

void ExerciseController::show()
{
    // The picture shows the exercise's marks only while it runs or a question is reviewed.
    const Exercise *exercise = run_->exercise();
    const bool marked = exercise != nullptr && (exercise->running() || exercise->reviewing());
    view_.setExercise(marked ? exercise : nullptr);
    if (run_->exercise() != nullptr)
        bar_.setCaption(run_->statusText());
    // A screen reader hears the question, the feedback and the summary as they come.
    announcer_.followExercise(run_->exercise());
    if (!run_->running() && focusBefore_ != nullptr) {
        if (view_.hasFocus())
            focusBefore_->setFocus(Qt::OtherFocusReason);
        focusBefore_ = nullptr;
    }
    if (showInPanel_)
        showInPanel_(run_->panelHtml());
}

} // namespace lacunex
