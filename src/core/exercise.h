#pragma once

// The exercise: before each rectangle the demonstration examines, the student names the
// entry that stops it on the right, and the answer is graded against the sweep's own
// choice. Plain data and states; the window words the questions and the feedback.

#include "decisiontrace.h"
#include "demoplayer.h"
#include "geometry.h"
#include "pointset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lacunex {

// A demonstration's examined rectangles, decisions and totals, recorded by the
// demonstration's own sweep without showing or waiting: the frames and decisions
// Ctrl+"Chercher" records over the same set and minimum height, in the same order, and
// the totals it ends with.
struct RecordedDemonstration {
    std::vector<DemoFrame> frames;
    DecisionTrace decisions;
    DemoTotals totals;
};
RecordedDemonstration recordDemonstration(const PointSet &points, std::int32_t minHeight);

// One question: the examined rectangle's left side G and its interval top..bottom. The
// answer is the first entry after G in the set's order (by x, then y) whose y lies strictly
// between top and bottom, or the right border (entry count()) when there is none.
struct ExerciseQuestion {
    std::int32_t number = 0;     // 1 to Exercise::questionCount()
    std::int32_t leftIndex = -1; // G: a position's index, -1 for the picture's left border
    std::int32_t leftX = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int32_t expected = 0; // the sweep's right side D: an index, or count() for the border
    friend bool operator==(const ExerciseQuestion &, const ExerciseQuestion &) = default;
};

// Why an answer is wrong (None: it is right).
enum class AnswerMistake {
    None,
    NotAfterLeft,    // the position is G itself or comes before G in the set's order
    OutsideInterval, // the position's y is not strictly between top and bottom
    NotFirst,        // inside and after G, but `blocker`, also inside, comes before it
    BorderTooFar,    // the border, but `blocker` lies inside the interval and stops it first
};
inline constexpr int AnswerMistakeCount = static_cast<int>(AnswerMistake::BorderTooFar) + 1;

// Where a y lies against the interval top..bottom (y grows downwards).
enum class IntervalPlace { Above, OnTop, Inside, OnBottom, Below };

// The grade of one answer.
struct AnswerGrade {
    std::int32_t question = 0; // its number
    std::int32_t chosen = 0;   // the answer: an index, or count() for the border
    std::int32_t expected = 0; // the sweep's right side
    AnswerMistake mistake = AnswerMistake::None;
    // NotFirst, BorderTooFar: the position inside the interval that comes first after G
    // (the expected one); -1 otherwise.
    std::int32_t blocker = -1;
    // The chosen position's y against the interval; Inside for the border.
    IntervalPlace place = IntervalPlace::Inside;
    bool hinted = false; // answered after the hint
    bool right() const { return mistake == AnswerMistake::None; }
    friend bool operator==(const AnswerGrade &, const AnswerGrade &) = default;
};

// The score so far: "right / answered". A question counts once it is answered.
struct ExerciseScore {
    std::int32_t answered = 0;
    std::int32_t right = 0;
    std::int32_t hinted = 0;         // questions answered after a hint, right or wrong
    std::int32_t rightAfterHint = 0; // of those, the right ones
    bool interrupted = false;        // ended before the last question was answered
    friend bool operator==(const ExerciseScore &, const ExerciseScore &) = default;
};

// The end of an exercise: the score, the numbers of the questions answered wrongly in
// order, and how often each mistake was made (indexed by AnswerMistake; None stays 0).
struct ExerciseSummary {
    ExerciseScore score;
    std::int32_t questionCount = 0;
    std::vector<std::int32_t> missed;
    std::array<std::int32_t, AnswerMistakeCount> mistakes{};
    std::int32_t count(AnswerMistake m) const { return mistakes[static_cast<std::size_t>(m)]; }
    friend bool operator==(const ExerciseSummary &, const ExerciseSummary &) = default;
};

enum class ExerciseState {
    Asking,      // the current question waits for its answer
    Answered,    // the current question is answered; its feedback stays until next()
    Finished,    // every question was answered
    Interrupted, // ended early
};

// An exercise over a copy of a prepared point set: one question per rectangle the
// demonstration examines at that minimum height, in its order.
class Exercise {
public:
    // How near a click must be to a position (picture pixels) to answer it, and to the
    // right border line to answer the border.
    static constexpr std::int32_t PickRadius = 12;
    static constexpr std::int32_t BorderPickDistance = 8;

    Exercise(const PointSet &points, std::int32_t minHeight);

    const PointSet &points() const { return points_; }
    std::int32_t minHeight() const { return minHeight_; }
    // The answer that names the right border.
    std::int32_t rightBorder() const { return points_.count(); }
    std::int32_t questionCount() const { return static_cast<std::int32_t>(questions_.size()); }
    ExerciseState state() const { return state_; }
    // Asking or Answered.
    bool running() const
    {
        return state_ == ExerciseState::Asking || state_ == ExerciseState::Answered;
    }

    // The current question, and the demonstration's frame for it (drawn once answered);
    // after the end, the last one shown. Only when questionCount() > 0.
    const ExerciseQuestion &question() const { return questions_[current_]; }
    const DemoFrame &frame() const { return recording_.frames[current_]; }
    // Every question and frame, and the demonstration's totals at its end.
    const std::vector<ExerciseQuestion> &questions() const { return questions_; }
    const std::vector<DemoFrame> &frames() const { return recording_.frames; }
    const DemoTotals &totals() const { return recording_.totals; }

    // The positions after G whose y lies strictly inside the current interval, in the
    // set's order: the first is the expected answer, none means the border.
    std::vector<std::int32_t> candidates() const;
    // H: the current question is answered after a hint. False, changing nothing, unless
    // asking.
    bool showHint();
    bool hintShown() const { return hintShown_; }

    // The answer at a picture point: the nearest position within PickRadius (among equally
    // near ones the expected answer, then one after G, then the lowest index), else the
    // border within BorderPickDistance of its line; nothing elsewhere.
    std::optional<std::int32_t> answerAt(Point picturePoint) const;
    // Grades an answer (an index, or rightBorder()) to the current question, which is then
    // answered. Nothing, counting nothing, unless asking or for another index.
    std::optional<AnswerGrade> answer(std::int32_t chosen);
    // Grades an answer (0 to rightBorder()) to the current question without counting it;
    // only when questionCount() > 0.
    AnswerGrade grade(std::int32_t chosen) const;
    // The current question's grade while Answered, and the last answer's after the end.
    const AnswerGrade *lastGrade() const { return grades_.empty() ? nullptr : &grades_.back(); }

    // After an answer: the next question (true), or the end after the last one (false).
    bool next();
    // Ends early: the score so far, marked interrupted; with the last question answered,
    // the exercise is finished instead. False when already ended.
    bool end();

    ExerciseScore score() const { return score_; }
    ExerciseSummary summary() const;

private:
    PointSet points_;
    std::int32_t minHeight_ = 0;
    RecordedDemonstration recording_;
    std::vector<ExerciseQuestion> questions_;
    std::size_t current_ = 0;
    ExerciseState state_ = ExerciseState::Asking;
    bool hintShown_ = false;
    std::vector<AnswerGrade> grades_;
    ExerciseScore score_;
};

} // namespace lacunex
