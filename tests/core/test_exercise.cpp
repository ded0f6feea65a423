// The exercise: its questions walk the demonstration's own steps, every kind of answer is
// graded with its reason, and the score, hints, ending early and the summary. Fixed sets
// are given in the order of x, so a position's index in the sorted set is its number.

#include "coretest.h"
#include "exercise.h"
#include "pointfamilies.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace lacunex {

inline void PrintTo(AnswerMistake m, std::ostream *os)
{
    constexpr const char *names[] = {"None",     "NotAfterLeft", "OutsideInterval",
                                     "NotFirst", "BorderTooFar", "WrongChoice"};
    *os << names[static_cast<int>(m)];
}
inline void PrintTo(IntervalPlace p, std::ostream *os)
{
    constexpr const char *names[] = {"Above", "OnTop", "Inside", "OnBottom", "Below"};
    *os << names[static_cast<int>(p)];
}
inline void PrintTo(ExerciseState s, std::ostream *os)
{
    constexpr const char *names[] = {"Asking", "Answered", "Finished", "Interrupted"};
    *os << names[static_cast<int>(s)];
}

namespace {

// Shares x 300 between positions 1 and 2 and puts position 3 on the bottom border line.
// Its questions, checked by hand: 3 is the border pass's (0, 200) with no position
// strictly inside (1 lies on its bottom line); 8 is G = 0 over (200, 799), answered by 2;
// 11 is G = 1 over (0, 799), answered by 2 at G's own x; 14 is G = 2 over (0, 799), where
// 1 lies inside but comes before G.
const std::vector<Point> TiesAndEdges = {{100, 400}, {300, 200}, {300, 600},
                                         {500, 799}, {700, 300}, {900, 500}};
constexpr std::int32_t RightBorderAnswer = 6;

// A question's number, G, interval and expected answer, without the decision it stands for.
using QuestionShape = std::array<std::int32_t, 6>;
QuestionShape shape(const ExerciseQuestion &q)
{
    return {q.number, q.leftIndex, q.leftX, q.top, q.bottom, q.expected};
}

// Advances an exercise to the question with the given number, answering each on the way
// with its expected answer.
void goTo(Exercise &ex, std::int32_t number)
{
    while (ex.question().number < number) {
        ASSERT_TRUE(ex.answer(ex.question().expected).has_value());
        ASSERT_TRUE(ex.next());
    }
}

// ---------------------------------------------------------------- the grading table

struct GradeCase {
    const char *name;
    std::int32_t question;
    QuestionShape asked; // number, G, its x, top, bottom, expected
    std::int32_t chosen;
    AnswerMistake mistake;
    std::int32_t blocker;
    IntervalPlace place;
};

void PrintTo(const GradeCase &c, std::ostream *os)
{
    *os << c.name;
}

class GradeAnswer : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeAnswer, GivesTheOneReason)
{
    const GradeCase &c = GetParam();
    Exercise ex(preparedPointSet(TiesAndEdges), 20);
    goTo(ex, c.question);
    EXPECT_EQ(shape(ex.question()), c.asked);

    const std::optional<AnswerGrade> g = ex.answer(c.chosen);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->mistake, c.mistake);
    EXPECT_EQ(g->right(), c.mistake == AnswerMistake::None);
    EXPECT_EQ(g->blocker, c.blocker);
    if (c.mistake != AnswerMistake::NotAfterLeft) {
        EXPECT_EQ(g->place, c.place);
    }
    EXPECT_EQ(g->chosen, c.chosen);
    EXPECT_EQ(g->expected, c.asked[5]);
    EXPECT_EQ(g->question, c.question);
}

using M = AnswerMistake;
using P = IntervalPlace;
constexpr QuestionShape Q3{3, -1, 0, 0, 200, RightBorderAnswer};
constexpr QuestionShape Q6{6, -1, 0, 400, 600, 5};
constexpr QuestionShape Q8{8, 0, 100, 200, 799, 2};
constexpr QuestionShape Q11{11, 1, 300, 0, 799, 2};
constexpr QuestionShape Q13{13, 1, 300, 0, 300, RightBorderAnswer};
constexpr QuestionShape Q14{14, 2, 300, 0, 799, 4};
constexpr QuestionShape Q17{17, 3, 500, 300, 799, 5};

INSTANTIATE_TEST_SUITE_P(
    TiesAndEdges, GradeAnswer,
    ::testing::Values(
        GradeCase{"right position", 8, Q8, 2, M::None, -1, P::Inside},
        GradeCase{"right border", 3, Q3, RightBorderAnswer, M::None, -1, P::Inside},
        GradeCase{"right at G's own x", 11, Q11, 2, M::None, -1, P::Inside},
        GradeCase{"on the top line", 8, Q8, 1, M::OutsideInterval, -1, P::OnTop},
        GradeCase{"on the bottom line, the border's", 8, Q8, 3, M::OutsideInterval, -1,
                  P::OnBottom},
        GradeCase{"above", 6, Q6, 4, M::OutsideInterval, -1, P::Above},
        GradeCase{"below", 13, Q13, 5, M::OutsideInterval, -1, P::Below},
        GradeCase{"on the bottom line, a position's", 13, Q13, 4, M::OutsideInterval, -1,
                  P::OnBottom},
        GradeCase{"inside, one beyond the first", 8, Q8, 4, M::NotFirst, 2, P::Inside},
        GradeCase{"inside, further beyond", 8, Q8, 5, M::NotFirst, 2, P::Inside},
        GradeCase{"G itself", 14, Q14, 2, M::NotAfterLeft, -1, P::Inside},
        GradeCase{"before G, inside", 14, Q14, 0, M::NotAfterLeft, -1, P::Inside},
        GradeCase{"before G at G's own x", 14, Q14, 1, M::NotAfterLeft, -1, P::Inside},
        GradeCase{"before G and outside: before G wins", 17, Q17, 1, M::NotAfterLeft, -1,
                  P::Inside},
        GradeCase{"border, a position stops it", 8, Q8, RightBorderAnswer, M::BorderTooFar, 2,
                  P::Inside},
        GradeCase{"border, stopped at G's own x", 11, Q11, RightBorderAnswer, M::BorderTooFar, 2,
                  P::Inside}));

// ---------------------------------------------------------------- the demonstration's steps

// Small random sets on a coarse grid, so that x and y are often shared and positions often
// coincide or lie on the border lines.
std::vector<Point> coarseRandomSet(std::mt19937 &random, int count)
{
    std::uniform_int_distribution<int> column(0, 6);
    std::uniform_int_distribution<int> row(0, 4);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({std::min(column(random) * 200, PictureWidth - 1),
                          std::min(row(random) * 200, PictureHeight - 1)});
    return points;
}

struct SetCase {
    std::string name;
    std::vector<Point> points;
    std::int32_t minHeight;
};

std::vector<SetCase> setCases()
{
    std::vector<SetCase> cases = {
        {"ties and edges", TiesAndEdges, 20},
        {"worked example", test::WorkedExample, 20},
        {"one position", {{600, 400}}, 4},
        {"duplicates and corners", {{0, 0}, {0, 799}, {1199, 0}, {600, 400}, {600, 400}}, 4},
        {"grid of 16", families::grid(16), 20},
        {"worst found, 32", families::worstFound(32), 4},
        {"uniform 60", families::uniform(60, 7), 50},
    };
    std::mt19937 random(27);
    for (int i = 0; i < 12; ++i)
        cases.push_back({"coarse random " + std::to_string(i), coarseRandomSet(random, 3 + 2 * i),
                         i % 2 == 0 ? 4 : 120});
    return cases;
}

// The exercise asks exactly the rectangles the demonstration examines, in its order, with
// its dYmin and counts, and ends on its totals.
TEST(ExerciseSteps, AreTheDemonstrationsOwnSteps)
{
    for (const SetCase &c : setCases()) {
        test::SessionRig run;
        run.fake.logCalls = false;
        test::loadPoints(run.session, c.points);
        run.session.setMinHeight(c.minHeight);
        run.session.search(true);
        const Exercise ex(run.session.points(), run.session.minHeight());
        ASSERT_GT(ex.questionCount(), 0) << c.name;
        EXPECT_EQ(ex.frames(), run.session.player().history()) << c.name;
        EXPECT_EQ(ex.totals(), run.session.lastSearch()) << c.name;
        EXPECT_EQ(static_cast<std::size_t>(ex.questionCount()), run.fake.repaints.size()) << c.name;
    }
}

// Every question's expected answer is the sweep's right side D, which is also the first
// candidate (or the border when none); every other answer is wrong for a reason that holds.
TEST(ExerciseSteps, ExpectedAnswerIsTheSweepsRightSideAndReasonsHold)
{
    for (const SetCase &c : setCases()) {
        Exercise ex(preparedPointSet(c.points), c.minHeight);
        const PointSet &pts = ex.points();
        for (std::int32_t n = 0; n < ex.questionCount(); ++n) {
            const ExerciseQuestion &q = ex.question();
            const DemoFrame &f = ex.frame();
            const std::string where = c.name + ", question " + std::to_string(q.number);
            ASSERT_EQ(q.number, n + 1) << where;
            EXPECT_EQ(q.expected, f.rightIndex) << where;
            EXPECT_EQ(q.leftIndex, f.step.leftIndex) << where;
            EXPECT_EQ((Rect{q.leftX, q.top, pts[q.expected].x, q.bottom}), f.step.rect) << where;
            const std::vector<std::int32_t> cands = ex.candidates();
            EXPECT_EQ(cands.empty() ? ex.rightBorder() : cands.front(), q.expected) << where;
            for (std::int32_t a = 0; a <= ex.rightBorder(); ++a) {
                const AnswerGrade g = ex.grade(a);
                EXPECT_EQ(g.right(), a == q.expected) << where << ", answer " << a;
                const bool inside = a < ex.rightBorder() && q.top < pts[a].y && pts[a].y < q.bottom;
                switch (g.mistake) {
                case M::None:
                case M::WrongChoice:
                    EXPECT_EQ(g.mistake, M::None) << where << ", answer " << a;
                    break;
                case M::NotAfterLeft:
                    EXPECT_LE(a, q.leftIndex) << where << ", answer " << a;
                    break;
                case M::OutsideInterval:
                    EXPECT_TRUE(a > q.leftIndex && !inside) << where << ", answer " << a;
                    break;
                case M::NotFirst:
                case M::BorderTooFar:
                    EXPECT_TRUE(g.mistake == M::BorderTooFar || inside)
                        << where << ", answer " << a;
                    EXPECT_EQ(g.blocker, q.expected) << where << ", answer " << a;
                    EXPECT_TRUE(q.leftIndex < g.blocker && g.blocker < a) << where;
                    break;
                }
            }
            ASSERT_TRUE(ex.answer(q.expected).has_value());
            EXPECT_EQ(ex.next(), n + 1 < ex.questionCount()) << where;
        }
        EXPECT_EQ(ex.state(), ExerciseState::Finished) << c.name;
    }
}

// ---------------------------------------------------------------- score, hints, the end

TEST(ExerciseScore, CountsAnswersHintsAndMistakesOnce)
{
    Exercise ex(preparedPointSet(TiesAndEdges), 20);
    ASSERT_EQ(ex.questionCount(), 18);
    EXPECT_EQ(ex.state(), ExerciseState::Asking);
    EXPECT_FALSE(ex.next()) << "no next question before an answer";

    // 1: right.
    ASSERT_TRUE(ex.answer(0)->right());
    EXPECT_EQ(ex.state(), ExerciseState::Answered);
    EXPECT_FALSE(ex.answer(1).has_value()) << "a question is answered once";
    EXPECT_FALSE(ex.showHint()) << "no hint once answered";
    EXPECT_EQ(ex.score(), (ExerciseScore{1, 1, 0, 0, false}));
    ASSERT_TRUE(ex.next());

    // 2: an index outside the set and a missed click count nothing; then the border, wrong.
    EXPECT_FALSE(ex.answer(-1).has_value());
    EXPECT_FALSE(ex.answer(RightBorderAnswer + 1).has_value());
    EXPECT_EQ(ex.state(), ExerciseState::Asking);
    EXPECT_EQ(ex.answer(RightBorderAnswer)->mistake, M::BorderTooFar);
    EXPECT_EQ(ex.state(), ExerciseState::Answered) << "the feedback stays until next()";
    EXPECT_EQ(ex.lastGrade()->question, 2);
    ASSERT_TRUE(ex.next());

    // 3: hint, then right: the border pass's (0, 200) holds no candidate.
    EXPECT_FALSE(ex.hintShown());
    EXPECT_TRUE(ex.candidates().empty());
    EXPECT_TRUE(ex.showHint());
    EXPECT_TRUE(ex.answer(RightBorderAnswer)->hinted);
    ASSERT_TRUE(ex.next());
    EXPECT_FALSE(ex.hintShown()) << "a new question starts without the hint";

    goTo(ex, 8);
    // 8: hint rings 2, 4 and 5; answered wrongly.
    EXPECT_EQ(ex.candidates(), (std::vector<std::int32_t>{2, 4, 5}));
    EXPECT_TRUE(ex.showHint());
    EXPECT_EQ(ex.answer(1)->mistake, M::OutsideInterval);
    ASSERT_TRUE(ex.next());
    // 9: wrong without a hint.
    EXPECT_EQ(ex.answer(0)->mistake, M::NotAfterLeft);
    EXPECT_EQ(ex.score(), (ExerciseScore{9, 6, 2, 1, false}));

    // Ended early while the feedback of 9 shows: 9 counts, the rest does not.
    EXPECT_TRUE(ex.end());
    EXPECT_EQ(ex.state(), ExerciseState::Interrupted);
    EXPECT_FALSE(ex.end());
    EXPECT_FALSE(ex.next());
    EXPECT_FALSE(ex.answer(4).has_value());
    EXPECT_EQ(ex.question().number, 9) << "the last question shown stays";

    const ExerciseSummary s = ex.summary();
    EXPECT_EQ(s.score, (ExerciseScore{9, 6, 2, 1, true}));
    EXPECT_EQ(s.questionCount, 18);
    EXPECT_EQ(s.missed, (std::vector<std::int32_t>{2, 8, 9}));
    EXPECT_EQ(s.count(M::None), 0);
    EXPECT_EQ(s.count(M::BorderTooFar), 1);
    EXPECT_EQ(s.count(M::OutsideInterval), 1);
    EXPECT_EQ(s.count(M::NotAfterLeft), 1);
    EXPECT_EQ(s.count(M::NotFirst), 0);
}

TEST(ExerciseScore, EndingWhileAskingLeavesTheQuestionUncounted)
{
    Exercise ex(preparedPointSet(TiesAndEdges), 20);
    goTo(ex, 4);
    EXPECT_TRUE(ex.showHint());
    EXPECT_TRUE(ex.end());
    EXPECT_EQ(ex.summary().score, (ExerciseScore{3, 3, 0, 0, true}));
    EXPECT_TRUE(ex.summary().missed.empty());
}

TEST(ExerciseScore, RunsToItsEndAndStaysThere)
{
    Exercise ex(preparedPointSet(TiesAndEdges), 20);
    goTo(ex, ex.questionCount());
    EXPECT_EQ(ex.answer(2)->mistake, M::NotAfterLeft) << "question 18: G is position 4";
    EXPECT_FALSE(ex.next());
    EXPECT_EQ(ex.state(), ExerciseState::Finished);
    EXPECT_FALSE(ex.end()) << "a finished exercise is not interrupted";
    const ExerciseSummary s = ex.summary();
    EXPECT_EQ(s.score, (ExerciseScore{18, 17, 0, 0, false}));
    EXPECT_EQ(s.missed, (std::vector<std::int32_t>{18}));

    // Ending with the last answer's feedback on screen finishes it too.
    Exercise last(preparedPointSet(TiesAndEdges), 20);
    goTo(last, last.questionCount());
    ASSERT_TRUE(last.answer(5).has_value());
    EXPECT_TRUE(last.end());
    EXPECT_EQ(last.state(), ExerciseState::Finished);
    EXPECT_FALSE(last.score().interrupted);
}

TEST(ExerciseScore, NoRectangleTallEnoughMeansNoQuestion)
{
    // No interval is taller than the picture: the demonstration examines nothing.
    Exercise ex(preparedPointSet(TiesAndEdges), PictureHeight);
    EXPECT_EQ(ex.questionCount(), 0);
    EXPECT_EQ(ex.state(), ExerciseState::Finished);
    EXPECT_FALSE(ex.answer(0).has_value());
    EXPECT_FALSE(ex.showHint());
    EXPECT_TRUE(ex.candidates().empty());
    EXPECT_EQ(ex.summary(), (ExerciseSummary{}));
}

// ---------------------------------------------------------------- every kind of decision

// The answer every decision's own rule gives, worked out from the question's numbers alone:
// a height test passes when bottom - top > dYmin; a verdict is a new best when the area is
// larger than the best before; at D the border's pass goes on with the upper part, a pass
// from a position with the part that holds G's y, and neither when D is the right border
// or on G's row.
std::int32_t answerByTheRule(const Exercise &ex, const ExerciseQuestion &q)
{
    const DecisionEvent &d = q.decision;
    const auto value = [](Choice c) { return static_cast<std::int32_t>(c); };
    switch (q.kind) {
    case QuestionKind::RightSide: {
        for (std::int32_t i = q.leftIndex + 1; i < ex.rightBorder(); ++i)
            if (q.top < ex.points()[i].y && ex.points()[i].y < q.bottom)
                return i;
        return ex.rightBorder();
    }
    case QuestionKind::HeightTest:
        return value(q.bottom - q.top > d.previousMinHeight ? Choice::Yes : Choice::No);
    case QuestionKind::NewBest: {
        const DemoFrame &f = ex.frames()[static_cast<std::size_t>(q.frameIndex)];
        const Rect &r = f.step.rect;
        const std::int32_t area = (r.right - r.left) * (r.bottom - r.top);
        return value(area > f.previousBestArea ? Choice::Yes : Choice::No);
    }
    case QuestionKind::PartChoice:
        if (d.rightIndex >= ex.rightBorder())
            return value(Choice::NoPart);
        if (q.leftIndex < 0)
            return value(Choice::UpperPart);
        const std::int32_t yG = ex.points()[q.leftIndex].y;
        return value(d.rightY > yG   ? Choice::UpperPart
                     : d.rightY < yG ? Choice::LowerPart
                                     : Choice::NoPart);
    }
    return -1;
}

// Every decision of the sweep is asked once, in its order, and the sweep's answer is the
// one its rule gives; the right sides are those of the short exercise.
TEST(ExerciseDecisions, EveryKindIsAskedAndAnsweredByItsRule)
{
    for (const SetCase &c : setCases()) {
        const PointSet set = preparedPointSet(c.points);
        Exercise ex(set, c.minHeight, ExerciseScope::EveryDecision);
        const Exercise shortOne(set, c.minHeight);
        std::array<int, QuestionKindCount> asked{};
        std::vector<QuestionShape> rightSides;
        std::int32_t lastDecision = -1;
        for (const ExerciseQuestion &q : ex.questions()) {
            const std::string where = c.name + ", question " + std::to_string(q.number);
            EXPECT_GT(q.decisionIndex, lastDecision) << where;
            lastDecision = q.decisionIndex;
            EXPECT_EQ(ex.decisions()[static_cast<std::size_t>(q.decisionIndex)], q.decision);
            ++asked[static_cast<std::size_t>(q.kind)];
            if (q.kind == QuestionKind::RightSide)
                rightSides.push_back(shape(q));
            EXPECT_EQ(q.expected, answerByTheRule(ex, q)) << where;
        }
        // One height test per interval examined or given up, one verdict and one choice
        // at D per examined rectangle.
        const auto count = [&](QuestionKind k) { return asked[static_cast<std::size_t>(k)]; };
        const auto frames = static_cast<int>(ex.frames().size());
        EXPECT_EQ(count(QuestionKind::RightSide), frames) << c.name;
        EXPECT_EQ(count(QuestionKind::NewBest), frames) << c.name;
        EXPECT_EQ(count(QuestionKind::PartChoice), frames) << c.name;
        EXPECT_GE(count(QuestionKind::HeightTest), frames) << c.name;
        std::vector<QuestionShape> shortSides;
        for (const ExerciseQuestion &q : shortOne.questions())
            shortSides.push_back(shape(q));
        for (std::size_t i = 0; i < shortSides.size() && i < rightSides.size(); ++i)
            rightSides[i][0] = shortSides[i][0]; // the numbers differ, the rest is the same
        EXPECT_EQ(rightSides, shortSides) << c.name;
    }
}

struct ChoiceCase {
    const char *name;
    QuestionKind kind;
    Choice expected; // the first question of that kind with that answer is asked
    Choice chosen;
    bool accepted; // false: that key does not answer that kind of question
    bool right;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class GradeChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The worked example, whose sweep takes every kind of decision with every answer.
TEST_P(GradeChoice, ByTheSweepsDecision)
{
    const ChoiceCase &c = GetParam();
    Exercise ex(preparedPointSet(test::WorkedExample), 20, ExerciseScope::EveryDecision);
    const auto wanted = [&](const ExerciseQuestion &q) {
        return q.kind == c.kind && q.expected == static_cast<std::int32_t>(c.expected);
    };
    while (!wanted(ex.question())) {
        const ExerciseQuestion &q = ex.question();
        const auto reply = q.kind == QuestionKind::RightSide ? ex.answer(q.expected)
                                                             : ex.answer(q.expectedChoice());
        ASSERT_TRUE(reply.has_value());
        ASSERT_TRUE(ex.next()) << "no such question";
    }
    const ExerciseQuestion asked = ex.question();
    const std::optional<AnswerGrade> g = ex.answer(c.chosen);
    ASSERT_EQ(g.has_value(), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(ex.state(), ExerciseState::Asking);
        EXPECT_EQ(ex.score().answered, asked.number - 1) << "a refused key counts nothing";
        EXPECT_FALSE(ex.answer(asked.number > 0 ? 0 : 1).has_value())
            << "an entry answers no choice";
        return;
    }
    EXPECT_EQ(g->right(), c.right);
    EXPECT_EQ(g->mistake, c.right ? AnswerMistake::None : AnswerMistake::WrongChoice);
    EXPECT_EQ(g->kind, c.kind);
    EXPECT_EQ(g->question, asked.number);
    EXPECT_EQ(g->chosen, static_cast<std::int32_t>(c.chosen));
    EXPECT_EQ(g->expected, static_cast<std::int32_t>(c.expected));
    EXPECT_EQ(ex.gradeOf(asked.number), &ex.grades().back());
}

using K = QuestionKind;
using C = Choice;
INSTANTIATE_TEST_SUITE_P(
    WorkedExample, GradeChoice,
    ::testing::Values(
        ChoiceCase{"tall enough, yes", K::HeightTest, C::Yes, C::Yes, true, true},
        ChoiceCase{"tall enough, no", K::HeightTest, C::Yes, C::No, true, false},
        ChoiceCase{"too low, no", K::HeightTest, C::No, C::No, true, true},
        ChoiceCase{"too low, yes", K::HeightTest, C::No, C::Yes, true, false},
        ChoiceCase{"height test, a part", K::HeightTest, C::Yes, C::UpperPart, false, false},
        ChoiceCase{"new best, yes", K::NewBest, C::Yes, C::Yes, true, true},
        ChoiceCase{"new best, no", K::NewBest, C::Yes, C::No, true, false},
        ChoiceCase{"not larger, no", K::NewBest, C::No, C::No, true, true},
        ChoiceCase{"not larger, yes", K::NewBest, C::No, C::Yes, true, false},
        ChoiceCase{"verdict, none", K::NewBest, C::No, C::NoPart, false, false},
        ChoiceCase{"upper, upper", K::PartChoice, C::UpperPart, C::UpperPart, true, true},
        ChoiceCase{"upper, lower", K::PartChoice, C::UpperPart, C::LowerPart, true, false},
        ChoiceCase{"lower, lower", K::PartChoice, C::LowerPart, C::LowerPart, true, true},
        ChoiceCase{"lower, none", K::PartChoice, C::LowerPart, C::NoPart, true, false},
        ChoiceCase{"none, none", K::PartChoice, C::NoPart, C::NoPart, true, true},
        ChoiceCase{"none, upper", K::PartChoice, C::NoPart, C::UpperPart, true, false},
        ChoiceCase{"part, yes", K::PartChoice, C::UpperPart, C::Yes, false, false}));

TEST(ExerciseDecisions, RightSideTakesNoChoiceAndTheSummaryCountsByKind)
{
    Exercise ex(preparedPointSet(test::WorkedExample), 20, ExerciseScope::EveryDecision);
    std::array<int, QuestionKindCount> wrong{};
    std::vector<std::int32_t> missed;
    // Every third question answered wrongly, the others rightly.
    do {
        const ExerciseQuestion &q = ex.question();
        const bool miss = q.number % 3 == 0;
        std::optional<AnswerGrade> g;
        if (q.kind == QuestionKind::RightSide) {
            EXPECT_FALSE(ex.answer(Choice::Yes).has_value());
            const std::int32_t other = q.expected == ex.rightBorder() ? 0 : ex.rightBorder();
            g = ex.answer(miss ? other : q.expected);
        } else {
            const Choice other = q.kind == QuestionKind::PartChoice
                                     ? (q.expectedChoice() == C::NoPart ? C::UpperPart : C::NoPart)
                                     : (q.expectedChoice() == C::Yes ? C::No : C::Yes);
            g = ex.answer(miss ? other : q.expectedChoice());
        }
        ASSERT_TRUE(g.has_value());
        if (!g->right()) {
            missed.push_back(q.number);
            ++wrong[static_cast<std::size_t>(q.kind)];
        }
    } while (ex.next());
    const ExerciseSummary s = ex.summary();
    EXPECT_EQ(s.missed, missed);
    EXPECT_EQ(s.score.answered, ex.questionCount());
    EXPECT_EQ(s.score.right, ex.questionCount() - static_cast<std::int32_t>(missed.size()));
    for (int k = 0; k < QuestionKindCount; ++k) {
        EXPECT_EQ(s.missedOf(static_cast<QuestionKind>(k)), wrong[static_cast<std::size_t>(k)])
            << "kind " << k;
        EXPECT_GT(wrong[static_cast<std::size_t>(k)], 0) << "kind " << k;
    }
    EXPECT_EQ(ex.grades().size(), static_cast<std::size_t>(ex.questionCount()));
}

// ---------------------------------------------------------------- review after the end

TEST(ExerciseReview, WalksTheQuestionsFromTheFirstMissedAfterTheEnd)
{
    Exercise ex(preparedPointSet(TiesAndEdges), 20);
    EXPECT_FALSE(ex.review(1)) << "not while running";
    goTo(ex, 5);
    ASSERT_EQ(ex.answer(RightBorderAnswer)->right(), false);
    ASSERT_TRUE(ex.next());
    ASSERT_TRUE(ex.end());
    EXPECT_FALSE(ex.reviewing());
    EXPECT_TRUE(ex.review(1));
    EXPECT_TRUE(ex.reviewing());
    EXPECT_EQ(ex.question().number, 5) << "the first missed question first";
    EXPECT_TRUE(ex.review(-1));
    EXPECT_EQ(ex.question().number, 4);
    while (ex.review(-1)) {
    }
    EXPECT_EQ(ex.question().number, 1);
    while (ex.review(1)) {
    }
    EXPECT_EQ(ex.question().number, ex.questionCount()) << "unanswered ones too";
    EXPECT_EQ(ex.gradeOf(ex.questionCount()), nullptr);
    EXPECT_EQ(ex.state(), ExerciseState::Interrupted);
}

// ---------------------------------------------------------------- answering by a click

TEST(ExerciseClick, PicksThePositionOrTheBorderNearby)
{
    Exercise ex(preparedPointSet(TiesAndEdges), 20);
    EXPECT_EQ(ex.answerAt({708, 306}), 4) << "within the radius";
    EXPECT_EQ(ex.answerAt({700, 300 + Exercise::PickRadius}), 4);
    EXPECT_EQ(ex.answerAt({709, 309}), std::nullopt) << "just beyond it";
    EXPECT_EQ(ex.answerAt({1199 - Exercise::BorderPickDistance, 50}), RightBorderAnswer);
    EXPECT_EQ(ex.answerAt({1199 - Exercise::BorderPickDistance - 1, 50}), std::nullopt);
    EXPECT_EQ(ex.answerAt({-1, -1}), std::nullopt);

    // A position at the border line is taken before the border.
    Exercise atBorder(preparedPointSet(std::vector<Point>{{1199, 400}}), 20);
    EXPECT_EQ(atBorder.answerAt({1195, 405}), 0);
    EXPECT_EQ(atBorder.answerAt({1195, 100}), 1);
}

TEST(ExerciseClick, CoincidingPositionsAnswerTheExpectedOne)
{
    // The pass of the first of two coinciding positions stops at the second one, which a
    // click cannot tell from the first.
    Exercise ex(preparedPointSet(std::vector<Point>{{100, 400}, {100, 400}}), 4);
    while (ex.question().leftIndex != 0) {
        ASSERT_TRUE(ex.answer(ex.question().expected).has_value());
        ASSERT_TRUE(ex.next());
    }
    ASSERT_EQ(ex.question().expected, 1);
    EXPECT_EQ(ex.answerAt({100, 400}), 1);
    EXPECT_TRUE(ex.answer(*ex.answerAt({103, 398}))->right());
}

} // namespace
} // namespace lacunex
