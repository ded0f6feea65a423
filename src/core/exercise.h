#pragma once

// The exercise: the student takes the sweep's decisions in its place, one question each,
// and every answer is graded against the decision the sweep itself recorded: before each
// height test whether the interval is tall enough, the entry that stops each examined
// rectangle on the right, after each examination whether it is a new best, and at D which
// part the sweep goes on with. A shorter exercise asks only the right sides. Plain data
// and states; the window words the questions and the feedback.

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

// What a question asks.
enum class QuestionKind : std::uint8_t {
    RightSide,  // which entry stops the rectangle on the right (an index, or the border)
    HeightTest, // is the interval taller than dYmin (yes: it is examined; no: given up)
    NewBest,    // is the rectangle just examined larger than the best so far
    PartChoice, // at D, which part the sweep goes on with: the upper, the lower, or none
};
inline constexpr int QuestionKindCount = static_cast<int>(QuestionKind::PartChoice) + 1;

// The answers that are not an entry: yes or no, or the part the sweep goes on with at D.
enum class Choice : std::int32_t {
    No,
    Yes,
    UpperPart, // top..yD: D is below G, or the left border's pass sweeps it first
    LowerPart, // yD..bottom: D is above G
    NoPart,    // none: D is the right border, or lies on G's row
};

// Which questions an exercise asks.
enum class ExerciseScope : std::uint8_t {
    RightSidesOnly, // the short warm-up: only where each rectangle stops on the right
    EveryDecision,  // every height test, right side, verdict and choice of a part
};

// One question: G, the interval top..bottom the decision is about, and the sweep's own
// answer. For RightSide the answer is the first entry after G in the set's order (by x,
// then y) whose y lies strictly between top and bottom, or the right border (entry
// count()) when there is none.
struct ExerciseQuestion {
    std::int32_t number = 0;     // 1 to Exercise::questionCount()
    std::int32_t leftIndex = -1; // G: a position's index, -1 for the picture's left border
    std::int32_t leftX = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    // The sweep's answer: for RightSide its right side D, an index or count() for the
    // border; for the other kinds a Choice's value.
    std::int32_t expected = 0;
    QuestionKind kind = QuestionKind::RightSide;
    // The examined rectangle the question is about (an index into the frames): the one
    // tested, stopped or judged, or for a part's choice the one just examined. A height
    // test given up after the last rectangle names frames().size().
    std::int32_t frameIndex = 0;
    // The sweep's decision that answers it, as the recording's trace holds it (its D, its
    // dYmin before and after).
    std::int32_t decisionIndex = 0;
    DecisionEvent decision;
    // The expected Choice, for the kinds answered by one.
    Choice expectedChoice() const { return static_cast<Choice>(expected); }
    friend bool operator==(const ExerciseQuestion &, const ExerciseQuestion &) = default;
};

// Why an answer is wrong (None: it is right).
enum class AnswerMistake {
    None,
    NotAfterLeft,    // the position is G itself or comes before G in the set's order
    OutsideInterval, // the position's y is not strictly between top and bottom
    NotFirst,        // inside and after G, but `blocker`, also inside, comes before it
    BorderTooFar,    // the border, but `blocker` lies inside the interval and stops it first
    WrongChoice,     // yes for no, no for yes, or another part than the sweep's
};
inline constexpr int AnswerMistakeCount = static_cast<int>(AnswerMistake::WrongChoice) + 1;

// Where a y lies against the interval top..bottom (y grows downwards).
enum class IntervalPlace { Above, OnTop, Inside, OnBottom, Below };

// The grade of one answer: the record of one answered question.
struct AnswerGrade {
    std::int32_t question = 0; // its number
    // The answer: for RightSide an index, or count() for the border; else a Choice's value.
    std::int32_t chosen = 0;
    std::int32_t expected = 0; // the sweep's answer, in the same terms
    QuestionKind kind = QuestionKind::RightSide;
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
// order, how often each mistake was made (indexed by AnswerMistake; None stays 0) and
// how many questions of each kind were missed (indexed by QuestionKind).
struct ExerciseSummary {
    ExerciseScore score;
    std::int32_t questionCount = 0;
    std::vector<std::int32_t> missed;
    std::array<std::int32_t, AnswerMistakeCount> mistakes{};
    std::array<std::int32_t, QuestionKindCount> missedByKind{};
    std::int32_t count(AnswerMistake m) const { return mistakes[static_cast<std::size_t>(m)]; }
    std::int32_t missedOf(QuestionKind k) const
    {
        return missedByKind[static_cast<std::size_t>(k)];
    }
    friend bool operator==(const ExerciseSummary &, const ExerciseSummary &) = default;
};

enum class ExerciseState {
    Asking,      // the current question waits for its answer
    Answered,    // the current question is answered; its feedback stays until next()
    Finished,    // every question was answered
    Interrupted, // ended early
};

// An exercise over a copy of a prepared point set: the questions of its scope for every
// decision the demonstration takes at that minimum height, in its order.
class Exercise {
public:
    // How near a click must be to a position (picture pixels) to answer it, and to the
    // right border line to answer the border.
    static constexpr std::int32_t PickRadius = 12;
    static constexpr std::int32_t BorderPickDistance = 8;

    Exercise(const PointSet &points, std::int32_t minHeight,
             ExerciseScope scope = ExerciseScope::RightSidesOnly);

    const PointSet &points() const { return points_; }
    std::int32_t minHeight() const { return minHeight_; }
    ExerciseScope scope() const { return scope_; }
    // The answer that names the right border.
    std::int32_t rightBorder() const { return points_.count(); }
    std::int32_t questionCount() const { return static_cast<std::int32_t>(questions_.size()); }
    ExerciseState state() const { return state_; }
    // Asking or Answered.
    bool running() const
    {
        return state_ == ExerciseState::Asking || state_ == ExerciseState::Answered;
    }

    // The current question, and the demonstration's frame it is about (drawn once
    // answered; the last one for a height test given up after it); after the end, the
    // last one shown, or the one under review. Only when questionCount() > 0.
    const ExerciseQuestion &question() const { return questions_[current_]; }
    const DemoFrame &frame() const;
    // The best rectangle known when the current question is asked (area 0: none yet).
    BestRect bestBefore() const;
    // Every question and frame, the decisions, and the demonstration's totals at its end.
    const std::vector<ExerciseQuestion> &questions() const { return questions_; }
    const std::vector<DemoFrame> &frames() const { return recording_.frames; }
    const DecisionTrace &decisions() const { return recording_.decisions; }
    const DemoTotals &totals() const { return recording_.totals; }

    // The positions after G whose y lies strictly inside the current interval, in the
    // set's order: the first is the expected answer to a right side, none means the border.
    std::vector<std::int32_t> candidates() const;
    // The positions whose y lies strictly inside the current interval, G's included, in
    // the set's order (by x, then y).
    std::vector<std::int32_t> insideInterval() const;
    // H: the current question is answered after a hint. False, changing nothing, unless
    // asking.
    bool showHint();
    bool hintShown() const { return hintShown_; }
    // The positions the hint rings: the candidates of a right side once the hint is shown,
    // only when there are two or more (one would give the answer away); else none.
    std::vector<std::int32_t> hintRings() const;

    // The answer at a picture point: the nearest position within PickRadius (among equally
    // near ones the expected answer, then one after G, then the lowest index), else the
    // border within BorderPickDistance of its line; nothing elsewhere.
    std::optional<std::int32_t> answerAt(Point picturePoint) const;
    // Grades an answer (an index, or rightBorder()) to the current question, which is then
    // answered. Nothing, counting nothing, unless asking or for another index.
    // Grades an answer (an index, or rightBorder()) to the current right side, which is then
    // answered. Nothing, counting nothing, unless asking a right side or for another index.
    std::optional<AnswerGrade> answer(std::int32_t chosen);
    // The same for the questions answered by a choice: yes or no for a height test or a
    // verdict, a part for a part's choice. Nothing, counting nothing, for another kind.
    std::optional<AnswerGrade> answer(Choice chosen);
    // Grades an answer (0 to rightBorder(), or a Choice's value) to the current question
    // without counting it; only when questionCount() > 0.
    AnswerGrade grade(std::int32_t chosen) const;
    // Every answer's grade, in order: the record of the questions answered.
    const std::vector<AnswerGrade> &grades() const { return grades_; }
    // The grade of the question with that number, nullptr when it was not answered.
    const AnswerGrade *gradeOf(std::int32_t number) const;
    // The grade shown with the current question: its feedback while Answered, its record
    // under review; nullptr otherwise.
    const AnswerGrade *shownGrade() const;
    // The current question's grade while Answered, and the last answer's after the end.
    const AnswerGrade *lastGrade() const { return grades_.empty() ? nullptr : &grades_.back(); }

    // After an answer: the next question (true), or the end after the last one (false).
    bool next();
    // Ends early: the score so far, marked interrupted; with the last question answered,
    // the exercise is finished instead. False when already ended.
    bool end();

    ExerciseScore score() const { return score_; }
    ExerciseSummary summary() const;

    // After the end: walks the questions, -1 back and +1 forward, starting from the first
    // missed one (or the first); false, changing nothing, before the end or past either
    // end of the list.
    bool review(int direction);
    // Whether an ended exercise shows a question under review.
    bool reviewing() const { return reviewing_; }

private:
    // Records an answer already graded.
    std::optional<AnswerGrade> take(const AnswerGrade &grade);

    PointSet points_;
    std::int32_t minHeight_ = 0;
    ExerciseScope scope_ = ExerciseScope::RightSidesOnly;
    bool reviewing_ = false;
    RecordedDemonstration recording_;
    std::vector<ExerciseQuestion> questions_;
    std::size_t current_ = 0;
    ExerciseState state_ = ExerciseState::Asking;
    bool hintShown_ = false;
    std::vector<AnswerGrade> grades_;
    ExerciseScore score_;
};

} // namespace lacunex
