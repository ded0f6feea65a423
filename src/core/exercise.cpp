#include "exercise.h"

#include "demorecorder.h"
#include "sweep.h"

#include <cstdlib>

namespace lacunex {

namespace {

// Keeps every frame, never stopping or waiting.
struct KeepAllFrames {
    std::vector<DemoFrame> &frames;
    bool running() const { return true; }
    void minHeightRaised(const sweep::Context &) {}
    void recorded(const DemoFrame &frame) { frames.push_back(frame); }
};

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

std::int64_t squaredDistance(const Position &p, Point q)
{
    const std::int64_t dx = p.x - q.x;
    const std::int64_t dy = p.y - q.y;
    return dx * dx + dy * dy;
}

} // namespace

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

Exercise::Exercise(const PointSet &points, std::int32_t minHeight)
    : points_(points), minHeight_(minHeight), recording_(recordDemonstration(points, minHeight))
{
    for (const DemoFrame &f : recording_.frames) {
        const Rect &r = f.step.rect;
        questions_.push_back({static_cast<std::int32_t>(questions_.size()) + 1, f.step.leftIndex,
                              r.left, r.top, r.bottom, f.rightIndex});
    }
    if (questions_.empty())
        state_ = ExerciseState::Finished;
}

std::vector<std::int32_t> Exercise::candidates() const
{
    std::vector<std::int32_t> out;
    if (questions_.empty())
        return out;
    const ExerciseQuestion &q = question();
    for (std::int32_t i = q.leftIndex + 1; i < points_.count(); ++i)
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
        if (found < 0 || d < foundDistance || (d == foundDistance && rank(i) < rank(found))) {
            found = i;
            foundDistance = d;
        }
    }
    if (found >= 0)
        return found;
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
    if (chosen == q.expected)
        return g;
    const bool expectedIsBorder = q.expected >= rightBorder();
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
        g.blocker = expectedIsBorder ? -1 : q.expected;
    }
    return g;
}

std::optional<AnswerGrade> Exercise::answer(std::int32_t chosen)
{
    if (state_ != ExerciseState::Asking || chosen < 0 || chosen > rightBorder())
        return std::nullopt;
    const AnswerGrade g = grade(chosen);
    grades_.push_back(g);
    ++score_.answered;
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
        if (g.right())
            continue;
        s.missed.push_back(g.question);
        ++s.mistakes[static_cast<std::size_t>(g.mistake)];
    }
    return s;
}

} // namespace lacunex
