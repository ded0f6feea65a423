#pragma once

#include "exercise.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace lacunex {

class Session;

// The exercise as the window runs it (F4): made over the set on screen, it waits for
// the student's answers between events, with no loop of its own. An ended exercise is
// kept, for its summary, until dismissed by the next command.
class ExerciseRun : public QObject {
    Q_OBJECT

public:
    explicit ExerciseRun(const Session &session, QObject *parent = nullptr);

    // A new exercise of that scope over the session's set and minimum height, in place of
    // any other.
    void start(ExerciseScope scope);
    // Ends a running exercise early, with the score so far (Escape, F4).
    void stop();
    // Ends a running exercise and forgets an ended one: another command takes the window.
    void dismiss();

    bool running() const { return exercise_.has_value() && exercise_->running(); }
    // The running or ended exercise; nullptr when none or dismissed.
    const Exercise *exercise() const { return exercise_ ? &*exercise_ : nullptr; }

    // Answers the current question with an index or the right border; false, counting
    // nothing, unless a question waits.
    bool answer(std::int32_t chosen);
    // Answers with what lies at a picture point (a position within reach, or the right
    // border); false, counting nothing, when nothing lies there.
    bool answerAt(Point picturePoint);
    // Answers a yes-or-no question or a part's choice; false, counting nothing, unless
    // such a question waits for that kind of answer.
    bool answer(Choice chosen);
    // Space, →: the next question after the feedback, or the end after the last one.
    bool next();
    // H: names the rule, and rings the candidates when there are two or more. L counts as
    // a hint too.
    bool hint();
    // After the end: the previous (-1) or next (+1) question under review; false when
    // there is none there.
    bool review(int direction);

    // The status line's text: the question, the feedback and score, or the summary.
    QString statusText() const;
    // The panel's text, as HTML; empty when no exercise is kept.
    QString panelHtml() const;

signals:
    // The exercise, its state or its marks changed, or it was dismissed.
    void changed();
    // The student ended the exercise, or answered its last question; emitted before the
    // change that shows its summary. Not when another command dismisses it.
    void ended();

private:
    void afterChange();
    // Ends the running exercise: ended() unless `quietly`, then changed().
    void end(bool quietly);

    const Session &session_;
    std::optional<Exercise> exercise_;
};

} // namespace lacunex
