#include "exercisecontroller.h"

#include "announcer.h"
#include "controlbar.h"
#include "exerciserun.h"
#include "pictureview.h"
#include "qtservices.h"
#include "session.h"
#include "statustext.h"

#include <QApplication>

#include <utility>

namespace lacunex {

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

void ExerciseController::setPanelText(std::function<void(const QString &)> show)
{
    showInPanel_ = std::move(show);
    showInPanel_(run_->panelHtml());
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
        run_->start();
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
    // The picture shows the exercise's marks only while it runs.
    view_.setExercise(run_->running() ? run_->exercise() : nullptr);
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
