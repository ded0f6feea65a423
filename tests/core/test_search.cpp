// Worked examples of the fast search and of the demonstration.

#include "coretest.h"

#include <string>

namespace lacunex::test {
namespace {

// Builds the status lines the demonstration is expected to write, one "dYmin = N" per value and in
// the given order, so a case can list plain numbers.
std::vector<std::string> minHeightTexts(std::initializer_list<int> values)
{
    std::vector<std::string> out;
    for (const int v : values)
        out.push_back("dYmin = " + std::to_string(v));
    return out;
}

// ---------------------------------------------------------------- fast search

struct FastCase {
    // Used both by PrintTo and by the instantiation's name generator, so it must stay a valid test
    // name (letters, digits and underscores) and unique among the cases.
    const char *name;
    std::vector<Point> points;
    std::int32_t minHeight;
    // The BestRect the fast search must leave behind, compared as a whole.
    BestRect expected;
};

// Prints only the case name, so a failing parameter is reported by name.
void PrintTo(const FastCase &c, std::ostream *os)
{
    *os << c.name;
}

class FastSearchExample : public CoreTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastSearchExample, FindsTheLargestRectangle)
{
    const FastCase &c = GetParam();
    session.setMinHeight(c.minHeight);
    loadPoints(session, c.points);
    // Clears the records so only the search's own calls and timer changes are checked. The clock
    // starts at 1000 and advances 16 at each reading, so two readings differ by exactly 16, which
    // gives the expected "16 ms".
    fake.calls.clear();
    fake.timerCalls.clear();
    fake.clockMs = 1000;
    fake.clockStepMs = 16;

    session.search(false);

    EXPECT_EQ(session.best(), c.expected);
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_EQ(fake.status(), "16 ms");
    EXPECT_EQ(fake.statusTexts.size(), 1u);
    EXPECT_EQ(fake.beeps, 0);
    EXPECT_TRUE(fake.repaints.empty());
    EXPECT_EQ(fake.eventRounds, 0) << "the fast search handles no events";
    // One timer request on entering Search and one on entering Result; both are true.
    EXPECT_EQ(fake.timerCalls, (std::vector<bool>{true, true})) << "Search, then Result";
    // both clock readings are taken while the mode is Search
    const auto clocks = fake.callsNamed("clock");
    // Exactly two readings, both taken inside Search, so the time shown covers the search alone.
    ASSERT_EQ(clocks.size(), 2u);
    for (const CallRecord &r : clocks)
        EXPECT_EQ(r.mode, Mode::Search);
}

// The lambda names each instantiated test after its case. In OnBorderMinHeight798 the whole
// picture still qualifies, because its height of 799 exceeds 798.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FastSearchExample,
    ::testing::Values(FastCase{"WorkedExample", WorkedExample, 20, bestRect(300, 200, 899, 400)},
                      FastCase{"EqualAreasKeepsTheLowerOne",
                               {{400, 300}, {600, 600}, {900, 300}},
                               20,
                               bestRect(0, 300, 1199, 300)},
                      FastCase{"OnePosition", {{600, 400}}, 20, bestRect(0, 0, 1199, 400)},
                      FastCase{"OnePositionOnTheBorder", {{0, 0}}, 20, bestRect(0, 0, 1199, 799)},
                      FastCase{"ThreeOnOneLine",
                               {{100, 400}, {500, 400}, {900, 400}},
                               20,
                               bestRect(0, 0, 1199, 400)},
                      FastCase{"OnBorderMinHeight798", {{0, 0}}, 798, bestRect(0, 0, 1199, 799)}),
    [](const ::testing::TestParamInfo<FastCase> &p) { return std::string(p.param.name); });

// The search itself over no positions at all (the window never has fewer than one).
TEST(FastSearchOfNoPositions, FindsTheWholePicture)
{
    // Both minimum heights stay below 799, the height of the whole picture, so with nothing in the
    // way the whole picture is the answer either time.
    for (const std::int32_t minHeight : {20, 798}) {
        EXPECT_EQ(sweepFast(preparedPointSet(std::span<const Point>{}), minHeight),
                  bestRect(0, 0, 1199, 799))
            << minHeight;
    }
}

using FastSearch = CoreTest;

// Nothing is taller than 799: the search finds nothing, whatever the set.
TEST_F(FastSearch, NothingFoundBeepsAndEmptiesTheStatus)
{
    // With a minimum of 799, no rectangle can be taller, so this set is bound to yield nothing.
    session.setMinHeight(799);
    loadPoints(session, {{0, 0}});
    // A status text that is already there proves the search empties the status, rather than just
    // writing nothing.
    fake.statusTexts.push_back("old text");
    session.search(false);
    EXPECT_EQ(session.best(), BestRect{});
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(fake.status(), "");
    EXPECT_EQ(session.mode(), Mode::Result);
}

TEST_F(FastSearch, ZeroMillisecondsIsShownAsZeroMs)
{
    loadPoints(session, WorkedExample);
    // A step of zero makes both readings equal. The large starting value checks that only their
    // difference is shown.
    fake.clockMs = 123456789012ull;
    fake.clockStepMs = 0;
    session.search(false);
    EXPECT_EQ(fake.status(), "0 ms");
}

TEST_F(FastSearch, ElapsedTimeIsTheDifferenceOfTwoReadings)
{
    loadPoints(session, WorkedExample);
    // The second reading is 0xFFFFFFFF + 1234, which passes 2^32, so "1234 ms" appears only if the
    // difference is taken over the full width of the readings.
    fake.clockMs = 0xFFFFFFFFull; // beyond 32 bits
    fake.clockStepMs = 1234;
    session.search(false);
    EXPECT_EQ(fake.status(), "1234 ms");
}

TEST_F(FastSearch, RepeatedSearchGivesTheSameRectangle)
{
    loadPoints(session, WorkedExample);
    session.search(false);
    const BestRect first = session.best();
    session.search(false);
    EXPECT_EQ(session.best(), first);
    // Neither of the two searches adds a redraw to the count.
    EXPECT_EQ(fake.redraws, 1) << "the search does not redraw the picture";
}

// A rectangle whose height equals the minimum height is never considered; one pixel
// taller can be. One position (600, 400): (0, 0, 1199, 400) is 400 high and beats
// (0, 0, 600, 799).
TEST_F(FastSearch, HeightMustExceedTheMinimumHeight)
{
    // At 399 the rectangle (0, 0, 1199, 400), 400 high, qualifies and wins. At 400 it is the same
    // height as the minimum and is skipped, so (0, 0, 600, 799) is what remains.
    session.setMinHeight(399);
    loadPoints(session, {{600, 400}});
    session.search(false);
    EXPECT_EQ(session.best(), bestRect(0, 0, 1199, 400));
    session.setMinHeight(400);
    loadPoints(session, {{600, 400}});
    session.search(false);
    EXPECT_EQ(session.best(), bestRect(0, 0, 600, 799));
}

// ---------------------------------------------------------------- demonstration

using Demonstration = CoreTest;

TEST_F(Demonstration, WorkedExampleStepByStep)
{
    loadPoints(session, WorkedExample);
    fake.calls.clear();
    fake.timerCalls.clear();

    session.search(true);

    // Each step gives the rectangle shown, the left index (-1 is the left sentinel) and whether
    // that rectangle beat the best so far.
    const std::vector<DemoStep> expected = {
        {{0, 0, 300, 799}, -1, true},    {{0, 0, 600, 400}, -1, true},
        {{0, 400, 900, 799}, -1, true},  {{300, 0, 600, 799}, 0, false},
        {{300, 200, 900, 799}, 0, true}, {{300, 200, 1199, 600}, 0, true},
        {{600, 0, 900, 799}, 1, false},  {{600, 0, 1199, 600}, 1, false},
    };
    ASSERT_EQ(fake.repaints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "repaint " << i + 1);
        EXPECT_EQ(fake.repaints[i].rect, expected[i].rect);
        EXPECT_EQ(fake.repaints[i].better, expected[i].better);
        EXPECT_EQ(fake.repaints[i].leftIndex, expected[i].leftIndex);
        EXPECT_EQ(fake.repaints[i].mode, Mode::Demo);
    }
    // One pause per step, each 250 ms, since Ctrl is never down here.
    EXPECT_EQ(fake.pauses, std::vector<int>(8, 250));
    EXPECT_EQ(fake.eventRounds, 8);

    // The minimum-height lines come first, in order, and the iteration count is the last status
    // text.
    std::vector<std::string> status = minHeightTexts({20, 199, 200, 299, 399, 599, 1198});
    status.push_back("13 itérations");
    EXPECT_EQ(fake.statusTexts, status);

    EXPECT_EQ(session.best(), bestRect(300, 200, 899, 400));
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_EQ(fake.timerCalls, (std::vector<bool>{false, true})) << "Demo, then Result";
    EXPECT_EQ(fake.beeps, 0);
    // Unlike the fast search, the demonstration never reads the clock.
    EXPECT_EQ(fake.clockReads, 0);
    // The shown step keeps the last rectangle repainted and its better flag, but its left index
    // has moved on to 3, the worked example's count of positions.
    EXPECT_EQ(session.shownStep().leftIndex, 3);
    EXPECT_EQ(session.shownStep().rect, (Rect{600, 0, 1199, 600}));
    EXPECT_FALSE(session.shownStep().better);

    // each step: repaint, handle events, ask for Ctrl, pause - in this order
    std::vector<std::string> stepCalls;
    // Keeps only the per-step calls. rfind with a start position of 0 is a prefix test, so any
    // "pause N" record matches.
    for (const CallRecord &r : fake.calls)
        if (r.what == "repaint" || r.what == "events" || r.what == "ctrl" ||
            r.what.rfind("pause", 0) == 0)
            stepCalls.push_back(r.what);
    // Eight steps times four calls each.
    ASSERT_EQ(stepCalls.size(), 32u);
    for (std::size_t i = 0; i < stepCalls.size(); i += 4) {
        EXPECT_EQ(stepCalls[i], "repaint");
        EXPECT_EQ(stepCalls[i + 1], "events");
        EXPECT_EQ(stepCalls[i + 2], "ctrl");
        EXPECT_EQ(stepCalls[i + 3], "pause 250");
    }
}

// rects and better run in parallel; an empty rects skips the repaint check. A status list of one
// entry is compared with the last status only, and a longer list with every status text.
struct DemoCase {
    const char *name;
    std::vector<Point> points;
    std::int32_t minHeight;
    std::vector<Rect> rects;
    std::vector<bool> better;
    std::vector<std::string> status;
    BestRect expected;
};

void PrintTo(const DemoCase &c, std::ostream *os)
{
    *os << c.name;
}

class DemonstrationExample : public CoreTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemonstrationExample, ShowsItsStepsAndFindsTheBest)
{
    const DemoCase &c = GetParam();
    session.setMinHeight(c.minHeight);
    loadPoints(session, c.points);
    session.search(true);
    if (!c.rects.empty()) {
        ASSERT_EQ(fake.repaints.size(), c.rects.size());
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(fake.repaints[i].rect, c.rects[i]) << "repaint " << i + 1;
            EXPECT_EQ(fake.repaints[i].better, c.better[i]) << "repaint " << i + 1;
        }
    }
    if (c.status.size() == 1)
        EXPECT_EQ(fake.status(), c.status.front());
    else
        EXPECT_EQ(fake.statusTexts, c.status);
    EXPECT_EQ(session.best(), c.expected);
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_EQ(fake.beeps, 0);
    // After a full run the shown left index has moved past every real position.
    EXPECT_GE(session.shownStep().leftIndex, session.count());
}

// Only the last status is checked in the first case. The last case shows that with nothing
// recorded, no repaint happens, best stays empty and the iteration count is still written.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DemonstrationExample,
    ::testing::Values(DemoCase{"EqualAreasKeepsTheUpperOne",
                               {{400, 300}, {600, 600}, {900, 300}},
                               20,
                               {},
                               {},
                               {"10 itérations"},
                               bestRect(0, 0, 1199, 300)},
                      DemoCase{"OnePosition",
                               {{600, 400}},
                               20,
                               {{0, 0, 600, 799}, {0, 0, 1199, 400}},
                               {true, true},
                               {"dYmin = 20", "dYmin = 399", "dYmin = 799", "4 itérations"},
                               bestRect(0, 0, 1199, 400)},
                      DemoCase{"OnePositionInTheRightBorder",
                               {{1199, 799}},
                               20,
                               {{0, 0, 1199, 799}},
                               {true},
                               {"dYmin = 20", "dYmin = 798", "dYmin = 958001", "2 itérations"},
                               bestRect(0, 0, 1199, 799)},
                      DemoCase{"NothingRecordedStillShowsTheCount",
                               {{1199, 799}},
                               799,
                               {},
                               {},
                               {"dYmin = 799", "2 itérations"},
                               BestRect{}}),
    [](const ::testing::TestParamInfo<DemoCase> &p) { return std::string(p.param.name); });

TEST_F(Demonstration, StartResetsThePublishedStep)
{
    // A demonstration closed after its first, better step leaves that step published.
    loadPoints(session, WorkedExample);
    // Closing at the first event round ends the demonstration after its first step, which was
    // better than the best so far.
    fake.atEventRound(1, [&] { session.close(); });
    session.search(true);
    ASSERT_EQ(session.shownStep().rect, (Rect{0, 0, 300, 799}));
    ASSERT_TRUE(session.shownStep().better);
    ASSERT_EQ(session.shownStep().leftIndex, 3);

    // A second demonstration that finds nothing must still reset the shown step. Otherwise the
    // first run's step would remain published.
    session.setMinHeight(799);
    loadPoints(session, {{0, 0}});
    fake.repaints.clear();
    session.search(true);
    EXPECT_TRUE(fake.repaints.empty());
    EXPECT_EQ(session.shownStep().rect, (Rect{0, 0, 0, 0}));
    EXPECT_FALSE(session.shownStep().better);
    EXPECT_EQ(session.shownStep().leftIndex, 1) << "the last pass's left side";
}

// After a fast search of the same set the best is already the largest rectangle; only a
// demonstration that clears it first sees its own steps beat it.
TEST_F(Demonstration, BestIsClearedAtTheStart)
{
    // After the fast search the best already holds the answer. Both demonstration steps still
    // count as better only because the demonstration clears the best at its start.
    loadPoints(session, {{600, 400}});
    session.search(false);
    ASSERT_EQ(session.best(), bestRect(0, 0, 1199, 400));
    session.search(true);
    EXPECT_EQ(session.best(), bestRect(0, 0, 1199, 400));
    ASSERT_EQ(fake.repaints.size(), 2u);
    EXPECT_TRUE(fake.repaints[0].better);
    EXPECT_TRUE(fake.repaints[1].better);
}

// The Ctrl key is read afresh for every pause: held from the third step on, released
// at the fifth.
TEST_F(Demonstration, CtrlMakesThePauseOneSecond)
{
    loadPoints(session, WorkedExample);
    // Each step handles events before it asks for Ctrl and pauses, so a change made in event round
    // k sets pause k. Here pauses 3 and 4 become 1000 ms.
    fake.atEventRound(3, [&] { fake.ctrlDown = true; });
    fake.atEventRound(5, [&] { fake.ctrlDown = false; });
    session.search(true);
    EXPECT_EQ(fake.pauses, (std::vector<int>{250, 250, 1000, 1000, 250, 250, 250, 250}));
    EXPECT_EQ(fake.status(), "13 itérations");
}

// The same set is searched both ways, so both must end on one rectangle.
TEST_F(Demonstration, AgreesWithTheFastSearchOnTheWorkedExample)
{
    loadPoints(session, WorkedExample);
    session.search(false);
    const BestRect fast = session.best();
    session.search(true);
    EXPECT_EQ(session.best(), fast);
}

} // namespace
} // namespace lacunex::test
