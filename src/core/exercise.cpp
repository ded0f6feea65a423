/*
 * Runs the demonstration's sweep once, with nothing shown and no waiting, keeping every frame and
 * decision. The constructor then turns each decision the scope asks about into a numbered question
 * that carries the sweep's own answer. An Exercise moves from Asking to Answered with each answer,
 * and next() returns it to Asking, until the last question makes it Finished or end() makes it
 * Interrupted. grade() judges an answer and take() records it in grades_ and score_. After the
 * end, review() moves current_ over the questions, so question(), frame() and shownGrade() follow
 * the question being reviewed.
 */
#include "exercise.h"

#include "demorecorder.h"
#include "sweep.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace lacunex {

namespace {

// Keeps every frame, never stopping or waiting.
struct KeepAllFrames {
    // This holds a reference into the caller's recording, so it must not outlive the
    // RecordedDemonstration it fills. running() always returns true, so the sweep never stops
    // early.
    std::vector<DemoFrame> &frames;
    bool running() const { return true; }
    void minHeightRaised(const sweep::Context &) {}
    void recorded(const DemoFrame &frame) { frames.push_back(frame); }
};

// The y axis grows downwards and top <= bottom. With top 10 and bottom 20: y 5 is Above, 10 is
// OnTop, 15 is Inside, 20 is OnBottom and 25 is Below.
IntervalPlace placeIn(std::int32_t y, std::int32_t top, std::int32_t bottom)
{
    if (y < top)
        return IntervalPlace::Above;
    if (y == top)
        return IntervalPlace::OnTop;
    if (y < bottom)
        return IntervalPlace::Inside;
    return y == bottom ? IntervalPlace::OnBottom : IntervalPlace::Below;
}

// The squared distance is compared against PickRadius squared, so no square root is needed.
std::int64_t squaredDistance(const Position &p, Point q)
{
    const std::int64_t dx = p.x - q.x;
    const std::int64_t dy = p.y - q.y;
    return dx * dx + dy * dy;
}

// The question a decision of the sweep answers, and the sweep's answer to it; nothing for
// the decisions the exercise does not ask (a pass's start, a part's later turn, ...).
struct AskedDecision {
    QuestionKind kind;
    std::int32_t expected;
};
// A right side found is asked in both scopes; every other decision is asked only in EveryDecision.
// UpperFirst and UpperOnly both expect UpperPart, and NeitherPart and RightBorderReached both
// expect NoPart.
std::optional<AskedDecision> askedBy(const DecisionEvent &e, ExerciseScope scope)
{
    const auto choice = [](QuestionKind kind, Choice c) {
        return AskedDecision{kind, static_cast<std::int32_t>(c)};
    };
    if (e.kind == DecisionKind::RightFound)
        return AskedDecision{QuestionKind::RightSide, e.rightIndex};
    if (scope == ExerciseScope::RightSidesOnly)
        return std::nullopt;
    switch (e.kind) {
    case DecisionKind::Taller:
        return choice(QuestionKind::HeightTest, Choice::Yes);
    case DecisionKind::GivenUp:
        return choice(QuestionKind::HeightTest, Choice::No);
    case DecisionKind::NewBest:
        return choice(QuestionKind::NewBest, Choice::Yes);
    case DecisionKind::NotLarger:
        return choice(QuestionKind::NewBest, Choice::No);
    case DecisionKind::UpperFirst:
    case DecisionKind::UpperOnly:
        return choice(QuestionKind::PartChoice, Choice::UpperPart);
    case DecisionKind::LowerOnly:
        return choice(QuestionKind::PartChoice, Choice::LowerPart);
    case DecisionKind::NeitherPart:
    case DecisionKind::RightBorderReached:
        return choice(QuestionKind::PartChoice, Choice::NoPart);
    default:
        return std::nullopt;
    }
}

// The rectangle a decision is about: the one it leads to, or for a choice at D the one
// just examined.
std::int32_t frameOf(const DecisionEvent &e, QuestionKind kind)
{
    // For a part's choice, examinedIndex minus one names the rectangle just examined; for the
    // other kinds examinedIndex names the rectangle tested, stopped or judged.
    return kind == QuestionKind::PartChoice ? e.examinedIndex - 1 : e.examinedIndex;
}

} // namespace

// The recorder shares best and left with the sweep, so it sees each decision as it is taken. The
// totals are read from the context after every pass has run.
RecordedDemonstration recordDemonstration(const PointSet &points, std::int32_t minHeight)
{
    RecordedDemonstration r;
    BestRect best;
    sweep::Context c = sweep::startContext(minHeight);
    std::int32_t left = PointSet::FirstIndex;
    KeepAllFrames keep{r.frames};
    DemoRecorder<KeepAllFrames> recorder{keep, best, left, r.decisions};
    sweep::sweepPasses(points, c, best, left, recorder);
    r.totals = {true, false, c.stepCount, c.examinedCount, c.workingMinHeight};
    return r;
}

// recording_ is declared after points_, minHeight_ and scope_, so it is built once the copies
// exist. The question loop relies on it already holding the trace.
Exercise::Exercise(const PointSet &points, std::int32_t minHeight, ExerciseScope scope)
    : points_(points), minHeight_(minHeight), scope_(scope),
      recording_(recordDemonstration(points, minHeight))
{
    const std::vector<DecisionEvent> &events = recording_.decisions.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const DecisionEvent &e = events[i];
        const std::optional<AskedDecision> asked = askedBy(e, scope);
        if (!asked)
            continue;
        ExerciseQuestion q;
        // Question numbers start at 1, which gradeOf, summary and review rely on.
        q.number = static_cast<std::int32_t>(questions_.size()) + 1;
        q.leftIndex = e.leftIndex;
        q.leftX = e.leftX;
        q.top = e.interval.top;
        q.bottom = e.interval.bottom;
        q.expected = asked->expected;
        q.kind = asked->kind;
        q.frameIndex = frameOf(e, asked->kind);
        q.decisionIndex = static_cast<std::int32_t>(i);
        q.decision = e;
        questions_.push_back(q);
    }
    // With nothing to ask, the exercise ends at once, so next() and answer() never index an empty
    // list.
    if (questions_.empty())
        state_ = ExerciseState::Finished;
}

const DemoFrame &Exercise::frame() const
{
    // Only height tests, all given up, when no rectangle is tall enough.
    static const DemoFrame none{};
    // Without any frame, a shared empty frame is returned instead of indexing.
    if (recording_.frames.empty())
        return none;
    const auto last = recording_.frames.size() - 1;
    // A height test given up after the last rectangle names frames().size(), so the index is
    // clamped. With 3 frames, index 3 shows frame 2.
    return recording_.frames[std::min(static_cast<std::size_t>(question().frameIndex), last)];
}

BestRect Exercise::bestBefore() const
{
    const ExerciseQuestion &q = question();
    // A choice at D comes after its rectangle's verdict.
    const std::int32_t known = q.kind == QuestionKind::PartChoice ? q.frameIndex : q.frameIndex - 1;
    if (known < 0)
        return {};
    return recording_.frames[static_cast<std::size_t>(known)].best;
}

std::vector<std::int32_t> Exercise::candidates() const
{
    std::vector<std::int32_t> out;
    if (questions_.empty())
        return out;
    const ExerciseQuestion &q = question();
    // The left border's leftIndex of -1 makes the scan start at index 0. The strict comparisons
    // leave out positions lying on top or bottom.
    for (std::int32_t i = q.leftIndex + 1; i < points_.count(); ++i)
        if (q.top < points_[i].y && points_[i].y < q.bottom)
            out.push_back(i);
    return out;
}

std::vector<std::int32_t> Exercise::insideInterval() const
{
    std::vector<std::int32_t> out;
    if (questions_.empty())
        return out;
    const ExerciseQuestion &q = question();
    for (std::int32_t i = 0; i < points_.count(); ++i)
        if (q.top < points_[i].y && points_[i].y < q.bottom)
            out.push_back(i);
    return out;
}

bool Exercise::showHint()
{
    if (state_ != ExerciseState::Asking)
        return false;
    hintShown_ = true;
    return true;
}

std::vector<std::int32_t> Exercise::hintRings() const
{
    if (!hintShown_ || questions_.empty() || question().kind != QuestionKind::RightSide)
        return {};
    std::vector<std::int32_t> rings = candidates();
    // A single candidate would be the answer itself, so it is not ringed.
    if (rings.size() < 2)
        rings.clear();
    return rings;
}

std::optional<std::int32_t> Exercise::answerAt(Point picturePoint) const
{
    // Ranks equally near positions: the expected answer, then one after G, then by index.
    const auto rank = [this](std::int32_t i) {
        if (questions_.empty())
            return 2;
        if (i == question().expected)
            return 0;
        return i > question().leftIndex ? 1 : 2;
    };
    std::int32_t found = -1;
    std::int64_t foundDistance = 0;
    for (std::int32_t i = 0; i < points_.count(); ++i) {
        const std::int64_t d = squaredDistance(points_[i], picturePoint);
        if (d > std::int64_t{PickRadius} * PickRadius)
            continue;
        // The first position found within the radius is kept until a strictly nearer one appears,
        // or an equally near one with a better rank. For example, between two positions at squared
        // distance 25, the expected answer wins.
        if (found < 0 || d < foundDistance || (d == foundDistance && rank(i) < rank(found))) {
            found = i;
            foundDistance = d;
        }
    }
    if (found >= 0)
        return found;
    // The border is picked only when no position lies within PickRadius, and only on rows inside
    // the picture.
    if (std::abs(picturePoint.x - (PictureWidth - 1)) <= BorderPickDistance &&
        picturePoint.y >= 0 && picturePoint.y < PictureHeight)
        return rightBorder();
    return std::nullopt;
}

AnswerGrade Exercise::grade(std::int32_t chosen) const
{
    const ExerciseQuestion &q = question();
    AnswerGrade g;
    g.question = q.number;
    g.chosen = chosen;
    g.expected = q.expected;
    g.hinted = hintShown_;
    g.kind = q.kind;
    // A right answer keeps mistake None, blocker -1 and place Inside.
    if (chosen == q.expected)
        return g;
    if (q.kind != QuestionKind::RightSide) {
        g.mistake = AnswerMistake::WrongChoice;
        return g;
    }
    const bool expectedIsBorder = q.expected >= rightBorder();
    // Choosing the border is tested before any points_ lookup, because rightBorder() is one past
    // the last index.
    if (chosen >= rightBorder()) {
        g.mistake = AnswerMistake::BorderTooFar;
        g.blocker = q.expected;
        return g;
    }
    // From the coarsest fault to the finest: not right of G at all, then not inside the
    // interval, then inside but not the first.
    g.place = placeIn(points_[chosen].y, q.top, q.bottom);
    if (chosen <= q.leftIndex) {
        g.mistake = AnswerMistake::NotAfterLeft;
    } else if (g.place != IntervalPlace::Inside) {
        g.mistake = AnswerMistake::OutsideInterval;
    } else {
        // After G and inside: the sweep stopped at an earlier position inside.
        g.mistake = AnswerMistake::NotFirst;
        // When the expected answer is the border, no position inside comes first, so the blocker
        // stays -1.
        g.blocker = expectedIsBorder ? -1 : q.expected;
    }
    return g;
}

std::optional<AnswerGrade> Exercise::answer(std::int32_t chosen)
{
    // The accepted range includes rightBorder() itself, which names the border.
    if (state_ != ExerciseState::Asking || question().kind != QuestionKind::RightSide ||
        chosen < 0 || chosen > rightBorder())
        return std::nullopt;
    return take(grade(chosen));
}

std::optional<AnswerGrade> Exercise::answer(Choice chosen)
{
    if (state_ != ExerciseState::Asking)
        return std::nullopt;
    const QuestionKind kind = question().kind;
    const bool yesOrNo = chosen == Choice::Yes || chosen == Choice::No;
    // A part's choice accepts only a part, while a height test or a verdict accepts only yes or
    // no. For example, UpperPart for a height test makes both sides of == false, so it is
    // rejected.
    if (kind == QuestionKind::RightSide || (kind == QuestionKind::PartChoice) == yesOrNo)
        return std::nullopt;
    return take(grade(static_cast<std::int32_t>(chosen)));
}

const AnswerGrade *Exercise::gradeOf(std::int32_t number) const
{
    // The search is linear; each question is graded at most once, because answering requires
    // Asking.
    for (const AnswerGrade &g : grades_)
        if (g.question == number)
            return &g;
    return nullptr;
}

const AnswerGrade *Exercise::shownGrade() const
{
    if (state_ == ExerciseState::Answered)
        return lastGrade();
    // Outside Answered, a grade is shown only under review. A question left unanswered by an
    // interruption gives nullptr.
    return reviewing_ ? gradeOf(question().number) : nullptr;
}

std::optional<AnswerGrade> Exercise::take(const AnswerGrade &g)
{
    grades_.push_back(g);
    ++score_.answered;
    // A hinted answer counts in answered and right as well as in the hint counters.
    if (g.right())
        ++score_.right;
    if (g.hinted) {
        ++score_.hinted;
        if (g.right())
            ++score_.rightAfterHint;
    }
    state_ = ExerciseState::Answered;
    return g;
}

bool Exercise::next()
{
    if (state_ != ExerciseState::Answered)
        return false;
    // Answering the last question does not finish the exercise by itself; only this call, or
    // end(), does.
    if (current_ + 1 >= questions_.size()) {
        state_ = ExerciseState::Finished;
        return false;
    }
    ++current_;
    hintShown_ = false;
    state_ = ExerciseState::Asking;
    return true;
}

bool Exercise::end()
{
    // Finished and Interrupted both refuse, so a second call changes nothing.
    if (!running())
        return false;
    // The last question answered, only its feedback left: the exercise is complete.
    if (state_ == ExerciseState::Answered && current_ + 1 >= questions_.size()) {
        state_ = ExerciseState::Finished;
        return true;
    }
    state_ = ExerciseState::Interrupted;
    score_.interrupted = true;
    return true;
}

ExerciseSummary Exercise::summary() const
{
    ExerciseSummary s;
    s.score = score_;
    s.questionCount = questionCount();
    for (const AnswerGrade &g : grades_) {
        // Right answers are skipped, so mistakes[None] stays 0.
        if (g.right())
            continue;
        s.missed.push_back(g.question);
        ++s.mistakes[static_cast<std::size_t>(g.mistake)];
        ++s.missedByKind[static_cast<std::size_t>(g.kind)];
    }
    return s;
}

bool Exercise::review(int direction)
{
    if (running() || questions_.empty())
        return false;
    if (!reviewing_) {
        // The first step shows the first missed question, or the first one.
        const ExerciseSummary s = summary();
        // The first step ignores direction; question numbers are 1-based, hence the minus one.
        current_ = s.missed.empty() ? 0 : static_cast<std::size_t>(s.missed.front() - 1);
        reviewing_ = true;
        return true;
    }
    const auto to = static_cast<std::ptrdiff_t>(current_) + direction;
    // Stepping past either end leaves current_ where it is.
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(questions_.size()))
        return false;
    current_ = static_cast<std::size_t>(to);
    return true;
}

} // namespace lacunex
