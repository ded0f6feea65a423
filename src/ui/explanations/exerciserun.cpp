/*
 * Holds at most one Exercise and lets window events drive it. Each command checks that the
 * exercise is in the right state, forwards the call, and on success emits changed(). ended() is
 * emitted before that changed() when the student stops or answers the last question. dismiss()
 * ends the exercise quietly and then forgets it.
 */
#include "exerciserun.h"

#include "exercisetext.h"
#include "session.h"

namespace lacunex {

ExerciseRun::ExerciseRun(const Session &session, QObject *parent)
    : QObject(parent), session_(session)
{
}

void ExerciseRun::start(ExerciseScope scope)
{
    // emplace destroys any kept exercise and builds the new one from the session's current points
    // and minimum height.
    exercise_.emplace(session_.points(), session_.minHeight(), scope);
    afterChange();
}

void ExerciseRun::stop()
{
    end(false);
}

void ExerciseRun::end(bool quietly)
{
    if (!running())
        return;
    exercise_->end();
    if (!quietly)
        emit ended();
    afterChange();
}

void ExerciseRun::dismiss()
{
    if (!exercise_)
        return;
    // If the exercise is still running, end(true) already emits changed(), so listeners see two
    // changes for one dismissal.
    end(true);
    exercise_.reset();
    afterChange();
}

bool ExerciseRun::answer(std::int32_t chosen)
{
    if (!running() || !exercise_->answer(chosen))
        return false;
    afterChange();
    return true;
}

bool ExerciseRun::answer(Choice chosen)
{
    if (!running() || !exercise_->answer(chosen))
        return false;
    afterChange();
    return true;
}

bool ExerciseRun::review(int direction)
{
    // Review needs only a kept exercise, not a running one, since it steps through the questions
    // after the end.
    if (!exercise_ || !exercise_->review(direction))
        return false;
    afterChange();
    return true;
}

bool ExerciseRun::answerAt(Point picturePoint)
{
    // A click answers only where the question asks for an entry.
    if (!running() || exercise_->state() != ExerciseState::Asking ||
        exercise_->question().kind != QuestionKind::RightSide)
        return false;
    const std::optional<std::int32_t> chosen = exercise_->answerAt(picturePoint);
    // Going through answer(int32) applies the same checks and changed() as a keyed answer.
    return chosen.has_value() && answer(*chosen);
}

bool ExerciseRun::next()
{
    if (!running() || exercise_->state() != ExerciseState::Answered)
        return false;
    // When next() is false the last question has been answered, so ended() comes before the
    // changed() that shows the summary.
    if (!exercise_->next())
        emit ended();
    afterChange();
    return true;
}

bool ExerciseRun::hint()
{
    if (!running() || !exercise_->showHint())
        return false;
    afterChange();
    return true;
}

QString ExerciseRun::statusText() const
{
    if (!exercise_)
        return QString();
    switch (exercise_->state()) {
    case ExerciseState::Asking:
        return ExerciseText::askingStatus(*exercise_);
    case ExerciseState::Answered:
        return ExerciseText::answeredStatus(*exercise_);
    case ExerciseState::Finished:
    case ExerciseState::Interrupted:
        break;
    }
    // Finished and Interrupted share this path: the review line while stepping through questions,
    // otherwise the summary.
    if (exercise_->reviewing())
        return ExerciseText::reviewStatus(*exercise_);
    return ExerciseText::endStatus(*exercise_);
}

QString ExerciseRun::panelHtml() const
{
    return exercise_ ? ExerciseText::panelHtml(*exercise_) : QString();
}

void ExerciseRun::afterChange()
{
    emit changed();
}

} // namespace lacunex
