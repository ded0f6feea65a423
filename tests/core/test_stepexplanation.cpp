// What the explanation panel says about each shown step of a demonstration, its end and a
// search's result, on small sets worked out by hand. Every set is given in the order of
// x, so a position's index in the sorted set is its number.

#include "coretest.h"
#include "pointfamilies.h"
#include "stepexplanation.h"

#include <algorithm>
#include <string>

namespace lacunex::test {
namespace {

constexpr int Border = -1; // a side bounded by the picture's border

// A side by the position bounding it, or Border.
SideBound side(int bound)
{
    return bound == Border ? SideBound{true, {}} : SideBound{false, {bound}};
}

struct Step {
    int pass;
    Rect rect;
    std::array<int, 4> sides; // left, top, right, bottom
    std::vector<std::int32_t> passedOver;
    bool newBest;
    int previousBestArea;
    int testedMinHeight;
    int workingMinHeight;
    int steps;
    int tooLowSincePrevious;
    int passesEndedSincePrevious;
};

struct End {
    int steps;
    int examined;
    int workingMinHeight;
    bool heightExhausted;
    BestRect best;
    std::array<std::vector<std::int32_t>, 4> sidePositions; // empty: the border
    NaiveCount naive;
};

struct ExplainCase {
    const char *name;
    std::vector<Point> points;
    std::vector<Step> steps;
    End end;
};

void PrintTo(const ExplainCase &c, std::ostream *os)
{
    *os << c.name;
}

// `before` is the previous shown step, nullptr for the first one.
StepExplanation expected(const Step &s, const Step *before, int examined)
{
    StepExplanation e;
    e.passIndex = s.pass;
    e.rect = s.rect;
    e.width = s.rect.right - s.rect.left;
    e.height = s.rect.bottom - s.rect.top;
    e.area = e.width * e.height;
    for (int i = 0; i < 4; ++i)
        e.sides[static_cast<std::size_t>(i)] = side(s.sides[static_cast<std::size_t>(i)]);
    e.passedOver = s.passedOver;
    e.verdict = s.newBest ? StepVerdict::NewBest : StepVerdict::NotLarger;
    e.line = s.newBest ? SweepLine::NewBest : SweepLine::Examine;
    e.previousBestArea = s.previousBestArea;
    e.testedMinHeight = s.testedMinHeight;
    e.workingMinHeight = s.workingMinHeight;
    e.stepCount = s.steps;
    e.examinedCount = examined;
    e.sincePreviousKnown = true;
    e.tooLowSincePrevious = s.tooLowSincePrevious;
    e.passesEndedSincePrevious = s.passesEndedSincePrevious;
    e.raisedAtPassStart = before != nullptr && s.passesEndedSincePrevious > 0 &&
                          s.testedMinHeight > before->workingMinHeight;
    return e;
}

class ExplainDemonstration : public CoreTest, public ::testing::WithParamInterface<ExplainCase> {};

TEST_P(ExplainDemonstration, ExplainsEveryStepAndTheEnd)
{
    const ExplainCase &c = GetParam();
    loadPoints(session, c.points);
    for (std::int32_t i = 0; i < session.count(); ++i)
        ASSERT_EQ(session.points()[i].number, i) << "sets are given in the order of x";
    std::vector<StepExplanation> shown;
    fake.onRepaint = [&] {
        const auto &h = session.player().history();
        shown.push_back(
            explainStep(session.points(), h.back(), h.size() > 1 ? &h[h.size() - 2] : nullptr));
    };

    session.search(true);

    ASSERT_EQ(shown.size(), c.steps.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        StepExplanation want =
            expected(c.steps[i], i > 0 ? &c.steps[i - 1] : nullptr, static_cast<int>(i) + 1);
        // the best so far is what the session recorded; checked at the end
        want.best = shown[i].best;
        EXPECT_EQ(shown[i], want) << "step " << i + 1;
    }
    // the best so far follows the verdicts
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].best.area,
                  c.steps[i].newBest ? shown[i].area : c.steps[i].previousBestArea);

    const EndExplanation end = explainEnd(session.points(), session.lastSearch(), session.best());
    EXPECT_FALSE(end.totals.interrupted);
    EXPECT_EQ(end.totals.stepCount, c.end.steps);
    EXPECT_EQ(fake.status(), std::to_string(c.end.steps) + " itérations");
    EXPECT_EQ(end.totals.examinedCount, c.end.examined);
    EXPECT_EQ(end.passCount, session.count() + 1);
    EXPECT_EQ(end.totals.workingMinHeight, c.end.workingMinHeight);
    EXPECT_EQ(end.heightExhausted, c.end.heightExhausted);
    EXPECT_TRUE(end.found);
    EXPECT_EQ(end.answer.best, c.end.best);
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(end.answer.sides[s].positions, c.end.sidePositions[s]) << "side " << s;
        EXPECT_EQ(end.answer.sides[s].border, c.end.sidePositions[s].empty()) << "side " << s;
    }
    EXPECT_EQ(end.answer.positionsInside, 0);
    EXPECT_EQ(end.naive, c.end.naive);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SmallSets, ExplainDemonstration,
    ::testing::Values(
        // Too-low intervals after the second and third rectangles, dYmin raised by new
        // bests and at the start of passes, until no interval can be taller.
        ExplainCase{"WorkedExample", WorkedExample,
            {{-1, {0, 0, 300, 799}, {Border, Border, 0, Border}, {}, true, 0, 20, 199, 1, 0, 0},
             {-1, {0, 0, 600, 400}, {Border, Border, 1, 0}, {0}, true, 239700, 199, 200, 2, 0, 0},
             {-1, {0, 400, 900, 799}, {Border, 0, 2, Border}, {0, 1}, true, 240000, 200, 299, 5, 2, 0},
             {0, {300, 0, 600, 799}, {0, Border, 1, Border}, {}, false, 359100, 399, 399, 8, 2, 1},
             {0, {300, 200, 900, 799}, {0, 1, 2, Border}, {1}, true, 359100, 399, 399, 9, 0, 0},
             {0, {300, 200, 1199, 600}, {0, 1, Border, 2}, {1, 2}, true, 359400, 399, 399, 10, 0, 0},
             {1, {600, 0, 900, 799}, {1, Border, 2, Border}, {}, false, 359600, 599, 599, 11, 0, 1},
             {1, {600, 0, 1199, 600}, {1, Border, Border, 2}, {2}, false, 359600, 599, 599, 12, 0, 0}},
            {13, 8, 1198, true, bestRect(300, 200, 899, 400), {{{0}, {1}, {}, {2}}}, {5, 5, 100}}},
        // Two positions on one row: a rectangle as large as the best one does not replace
        // it, and the answer's bottom side is bounded by both.
        ExplainCase{"TieOnOneRow", {{400, 300}, {600, 600}, {900, 300}},
            {{-1, {0, 0, 400, 799}, {Border, Border, 0, Border}, {}, true, 0, 20, 266, 1, 0, 0},
             {-1, {0, 0, 1199, 300}, {Border, Border, Border, 0}, {0, 1, 2}, true, 319600, 266, 299, 2, 0, 0},
             {-1, {0, 300, 600, 799}, {Border, 0, 1, Border}, {0}, false, 359700, 299, 299, 3, 0, 0},
             {-1, {0, 300, 1199, 600}, {Border, 0, Border, 1}, {0, 1, 2}, false, 359700, 299, 299, 4, 0, 0},
             {0, {400, 0, 600, 799}, {0, Border, 1, Border}, {}, false, 359700, 449, 449, 6, 1, 1},
             {0, {400, 0, 900, 600}, {0, Border, 2, 1}, {1}, false, 359700, 449, 449, 7, 0, 0},
             {1, {600, 0, 900, 799}, {1, Border, 2, Border}, {}, false, 359700, 599, 599, 8, 0, 1}},
            {10, 7, 1199, true, bestRect(0, 0, 1199, 300), {{{}, {}, {}, {0, 2}}}, {5, 4, 60}}},
        // A position in the picture's corner stops no scan and bounds no side of the answer.
        ExplainCase{"PositionOnTheBorder", {{0, 0}},
            {{-1, {0, 0, 1199, 799}, {Border, Border, Border, Border}, {0}, true, 0, 20, 798, 1, 0, 0},
             {0, {0, 0, 1199, 799}, {0, Border, Border, Border}, {}, false, 958001, 798, 798, 2, 0, 1}},
            {2, 2, 798, false, bestRect(0, 0, 1199, 799), {{{}, {}, {}, {}}}, {2, 2, 1}}}),
    [](const ::testing::TestParamInfo<ExplainCase> &p) { return std::string(p.param.name); });
// clang-format on

using ExplainSearch = CoreTest;

TEST_F(ExplainSearch, FastResultNamesThePositionsOnItsSides)
{
    // The fast search keeps the lower of two equal rectangles: its top side lies on two
    // positions, its bottom on the border.
    loadPoints(session, {{400, 300}, {600, 600}, {900, 300}});
    session.search(false);
    EXPECT_FALSE(session.lastSearch().demonstration);

    const ResultExplanation r = explainResult(session.points(), session.best());

    EXPECT_EQ(r.best, bestRect(0, 300, 1199, 300));
    EXPECT_EQ(r.sides[LeftSide], side(Border));
    EXPECT_EQ(r.sides[TopSide], (SideBound{false, {0, 2}}));
    EXPECT_EQ(r.sides[RightSide], side(Border));
    EXPECT_EQ(r.sides[BottomSide], (SideBound{false, {1}}));
    EXPECT_EQ(r.positionsInside, 0);
    EXPECT_EQ(boundingPositions(r.sides), (std::vector<std::int32_t>{0, 2, 1}));
}

TEST_F(ExplainSearch, CountsPositionsStrictlyInsideAnyRectangle)
{
    loadPoints(session, WorkedExample);
    // (600, 200) lies strictly inside, (300, 400) on the left side
    const ResultExplanation r = explainResult(session.points(), bestRect(300, 100, 600, 400));
    EXPECT_EQ(r.positionsInside, 1);
    EXPECT_EQ(r.sides[LeftSide], side(0));
}

TEST_F(ExplainSearch, NaiveCountTakesDistinctColumnsAndRowsWithTheBorders)
{
    // two positions share x = 500, two share y = 100, one lies on the right border
    loadPoints(session, {{500, 100}, {500, 700}, {800, 100}, {1199, 400}});
    const NaiveCount n = naiveCount(session.points());
    EXPECT_EQ(n.columns, 4); // 0, 500, 800, 1199
    EXPECT_EQ(n.rows, 5);    // 0, 100, 400, 700, 799
    EXPECT_EQ(n.rectangles, 6 * 10);
}

TEST_F(ExplainSearch, InterruptedDemonstrationSaysSo)
{
    loadPoints(session, WorkedExample);
    // a click on the picture after the third rectangle stops it
    fake.atEventRound(3, [&] { session.pick({-1, 0}); });

    session.search(true);

    const DemoTotals &t = session.lastSearch();
    EXPECT_TRUE(t.demonstration);
    EXPECT_TRUE(t.interrupted);
    EXPECT_EQ(t.examinedCount, 3);
    EXPECT_EQ(t.stepCount, 5);
    const EndExplanation end = explainEnd(session.points(), t, session.best());
    EXPECT_TRUE(end.totals.interrupted);
    EXPECT_EQ(end.answer.best, bestRect(0, 400, 900, 399));
}

TEST_F(ExplainSearch, StepAfterForgottenHistoryDoesNotGuessWhatCameBefore)
{
    loadPoints(session, WorkedExample);
    DemoFrame frame;
    frame.step = {{300, 0, 600, 799}, 0, false};
    frame.rightIndex = 1;
    frame.examinedCount = 4;
    frame.stepCount = 8;
    const StepExplanation e = explainStep(session.points(), frame, nullptr);
    EXPECT_FALSE(e.sincePreviousKnown);
    EXPECT_EQ(e.sides[LeftSide], side(0));
    EXPECT_EQ(e.sides[RightSide], side(1));
}

// The panel's pseudocode run by hand, line by line, as a student would trace it: an
// iteration is a pass at line 7 (the height test), reached by every call of sweep
// (line 6) and every "reprendre en 7" (line 13).
struct HandTrace {
    std::vector<Position> byX; // sorted as the sweep takes them (by x, then y)
    int dYmin = 0;
    std::int64_t bestArea = 0;
    int iterations = 0;
    int examined = 0;

    void raise(int xG)
    {
        const std::int64_t width = PictureWidth - xG; // line 3
        if (width * (dYmin + 1) <= bestArea)
            dYmin = static_cast<int>(bestArea / width);
    }
    // balayer(G, haut, bas), G an index in byX or -1 for the border.
    void sweep(int g, int top, int bottom)
    {
        const bool border = g < 0;
        const int xG = border ? 0 : byX[static_cast<std::size_t>(g)].x;
        const int yG = border ? 0 : byX[static_cast<std::size_t>(g)].y;
        int d = g;
        for (;;) {
            ++iterations; // line 7
            if (bottom - top <= dYmin)
                return;
            // line 8: D, the next position by x strictly between top and bottom
            ++d;
            while (d < static_cast<int>(byX.size()) &&
                   !(top < byX[static_cast<std::size_t>(d)].y &&
                     byX[static_cast<std::size_t>(d)].y < bottom))
                ++d;
            const bool rightBorder = d >= static_cast<int>(byX.size());
            const int xD = rightBorder ? PictureWidth - 1 : byX[static_cast<std::size_t>(d)].x;
            ++examined; // line 9
            const std::int64_t area = std::int64_t{xD - xG} * (bottom - top);
            if (area > bestArea) { // line 10
                bestArea = area;
                raise(xG);
            }
            if (rightBorder) // line 11
                return;
            const int yD = byX[static_cast<std::size_t>(d)].y;
            if (yD > yG || border) // line 12
                sweep(g, top, yD);
            if (!(yD < yG || border)) // line 14
                return;
            top = yD; // line 13: reprendre en 7
        }
    }
    void run(const PointSet &points, int minHeight)
    {
        for (std::int32_t i = 0; i < points.count(); ++i)
            byX.push_back(points[i]);
        dYmin = minHeight;                                        // line 1
        for (int g = -1; g < static_cast<int>(byX.size()); ++g) { // line 2
            raise(g < 0 ? 0 : byX[static_cast<std::size_t>(g)].x);
            sweep(g, 0, PictureHeight - 1); // line 4
        }
    }
};

TEST_F(ExplainSearch, PseudocodeTracedByHandCountsTheSessionsIterations)
{
    std::vector<std::vector<Point>> sets = {
        WorkedExample,
        {{400, 300}, {600, 600}, {900, 300}},
        {{700, 600}, {400, 300}, {700, 300}, {900, 300}},
        {{100, 100}, {200, 700}, {300, 400}, {500, 200}, {800, 650}, {1000, 350}}};
    for (const auto &family : families::all)
        for (const std::int32_t n : {8, 32})
            sets.push_back(family.make(n, 7));
    for (const auto &set : sets) {
        loadPoints(session, set);
        session.search(true);
        HandTrace trace;
        trace.run(session.points(), session.minHeight());
        EXPECT_EQ(session.lastSearch().stepCount, trace.iterations) << set.size();
        EXPECT_EQ(session.lastSearch().examinedCount, trace.examined) << set.size();
        EXPECT_EQ(session.best().area, trace.bestArea) << set.size();
    }
}

TEST_F(ExplainSearch, HeightChangedMidwayLeavesABestOfTheRestOnly)
{
    loadPoints(session, {{100, 100}, {200, 700}, {300, 400}, {500, 200}, {800, 650}, {1000, 350}});
    std::string statusAtChange;
    std::int32_t iterationShown = 0;
    std::int32_t minHeightAtChange = 0;
    fake.atEventRound(4, [&] {
        iterationShown = session.shownStepCount();
        session.setMinHeight(21);
        statusAtChange = fake.status();
        minHeightAtChange = session.demoMinHeight();
    });

    session.search(true);

    const DemoTotals &t = session.lastSearch();
    EXPECT_TRUE(t.restarted);
    EXPECT_FALSE(t.interrupted);
    EXPECT_EQ(t.restartedAfterExamined, 4);
    EXPECT_EQ(t.restartedAfterStep, iterationShown);
    EXPECT_GE(iterationShown, 4);
    EXPECT_FALSE(session.bestIsAnswer());
    EXPECT_EQ(session.demonstrationAnswer().area, 0);
    // the panel's dYmin right after the change is the status line's
    EXPECT_EQ(statusAtChange, "dYmin = " + std::to_string(minHeightAtChange));
    EXPECT_EQ(fake.status(), std::to_string(t.stepCount) + " itérations (meilleur des itérations " +
                                 std::to_string(t.restartedAfterStep + 1) + " à " +
                                 std::to_string(t.stepCount) + ")");
    const EndExplanation end = explainEnd(session.points(), t, session.best());
    EXPECT_TRUE(end.totals.restarted);
    EXPECT_EQ(end.totals.restartedAfterStep, t.restartedAfterStep);
}

TEST_F(ExplainSearch, EndedDemonstrationIsWalkedBackAndForthUntilTheSetChanges)
{
    loadPoints(session, WorkedExample);
    session.search(true);
    const std::string totals = fake.status();
    const auto &history = session.player().history();
    ASSERT_EQ(history.size(), 8u);
    EXPECT_FALSE(session.reviewEndedDemonstration(1)); // already at the end

    ASSERT_TRUE(session.reviewEndedDemonstration(-1));
    EXPECT_EQ(session.shownStep().rect, history.back().step.rect);
    EXPECT_EQ(session.shownStepCount(), history.back().stepCount);
    EXPECT_EQ(fake.status(), "dYmin = " + std::to_string(history.back().workingMinHeight));
    EXPECT_EQ(session.mode(), Mode::Result);
    for (int i = 0; i < 10; ++i)
        session.reviewEndedDemonstration(-1);
    EXPECT_EQ(session.shownStep().rect, history.front().step.rect);
    EXPECT_FALSE(session.reviewEndedDemonstration(-1));
    for (std::size_t i = 0; i < history.size(); ++i)
        ASSERT_TRUE(session.reviewEndedDemonstration(1));
    EXPECT_EQ(fake.status(), totals);
    EXPECT_FALSE(session.player().reviewing());

    session.reviewEndedDemonstration(-1);
    session.setMinHeight(30); // the set prepared again: the steps are gone
    EXPECT_FALSE(session.endedDemonstrationShown());
    EXPECT_FALSE(session.reviewEndedDemonstration(-1));
}

} // namespace
} // namespace lacunex::test
