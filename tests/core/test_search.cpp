// Worked examples of the fast search and of the demonstration search.

#include "coretest.h"

#include <string>

namespace lacunex::test {
namespace {

std::vector<std::string> Dymins(std::initializer_list<int> values)
{
    std::vector<std::string> out;
    for (const int v : values)
        out.push_back("dYmin = " + std::to_string(v));
    return out;
}

// ---------------------------------------------------------------- fast search

struct FastCase {
    const char *Name;
    std::vector<Point> Points;
    std::int32_t DYmin;
    Best Expected;
};

class FastExampleTest : public CoreTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastExampleTest, FindsTheDocumentedRectangle)
{
    const FastCase &c = GetParam();
    dYmin = c.DYmin;
    LoadPositions(logic, c.Points);
    fake.Calls.clear();
    fake.TimerCalls.clear();
    fake.ClockMs = 1000;
    fake.ClockStepMs = 16;

    logic.SearchFast();

    EXPECT_EQ(BestOf(logic), c.Expected);
    EXPECT_EQ(logic.Mode, mdResult);
    EXPECT_EQ(fake.Status(), "16 ms");
    EXPECT_EQ(fake.StatusTexts.size(), 1u);
    EXPECT_EQ(fake.Beeps, 0);
    EXPECT_TRUE(fake.Repaints.empty());
    EXPECT_EQ(fake.EventRounds, 0) << "the fast search handles no events";
    EXPECT_EQ(fake.TimerCalls, (std::vector<bool>{true, true})) << "mdSearch, then mdResult";
    // both clock readings are taken while the mode is mdSearch
    const auto clocks = fake.CallsNamed("clock");
    ASSERT_EQ(clocks.size(), 2u);
    for (const CallRecord &r : clocks)
        EXPECT_EQ(r.Mode, mdSearch);
}

INSTANTIATE_TEST_SUITE_P(
    Part1_2, FastExampleTest,
    ::testing::Values(FastCase{"WorkedExample", kWorkedExample, 20, MakeBest(300, 200, 899, 400)},
                      FastCase{"EqualAreasKeepsTheLowerOne",
                               {{400, 300}, {600, 600}, {900, 300}},
                               20,
                               MakeBest(0, 300, 1199, 300)},
                      FastCase{"OnePosition", {{600, 400}}, 20, MakeBest(0, 0, 1199, 400)},
                      FastCase{"OnePositionOnTheBorder", {{0, 0}}, 20, MakeBest(0, 0, 1199, 799)},
                      FastCase{"ThreeOnOneLine",
                               {{100, 400}, {500, 400}, {900, 400}},
                               20,
                               MakeBest(0, 0, 1199, 400)},
                      FastCase{"NoPositionsDymin20", {}, 20, MakeBest(0, 0, 1199, 799)},
                      FastCase{"NoPositionsDymin798", {}, 798, MakeBest(0, 0, 1199, 799)}),
    [](const ::testing::TestParamInfo<FastCase> &p) { return std::string(p.param.Name); });

using FastSearchTest = CoreTest;

TEST_F(FastSearchTest, NothingFoundBeepsAndEmptiesTheStatus)
{
    dYmin = 799;
    LoadPositions(logic, {});
    fake.StatusTexts.push_back("old text");
    logic.SearchFast();
    EXPECT_EQ(BestOf(logic), Best{});
    EXPECT_EQ(fake.Beeps, 1);
    EXPECT_EQ(fake.Status(), "");
    EXPECT_EQ(logic.Mode, mdResult);
}

TEST_F(FastSearchTest, ZeroMillisecondsIsShownAsZeroMs)
{
    LoadPositions(logic, kWorkedExample);
    fake.ClockMs = 123456789012ull;
    fake.ClockStepMs = 0;
    logic.SearchFast();
    EXPECT_EQ(fake.Status(), "0 ms");
}

TEST_F(FastSearchTest, ElapsedTimeIsTheDifferenceOfTwoReadings)
{
    LoadPositions(logic, kWorkedExample);
    fake.ClockMs = 0xFFFFFFFFull; // beyond 32 bits
    fake.ClockStepMs = 1234;
    logic.SearchFast();
    EXPECT_EQ(fake.Status(), "1234 ms");
}

TEST_F(FastSearchTest, RepeatedSearchGivesTheSameRectangle)
{
    LoadPositions(logic, kWorkedExample);
    logic.SearchFast();
    const Best first = BestOf(logic);
    logic.SearchFast();
    EXPECT_EQ(BestOf(logic), first);
    EXPECT_EQ(fake.Redraws, 1) << "the search does not redraw the picture";
}

// A rectangle whose height equals dYmin is never considered; one pixel taller can be.
// One position (600, 400): (0, 0, 1199, 400) is 400 high and beats (0, 0, 600, 799).
TEST_F(FastSearchTest, HeightMustExceedDymin)
{
    dYmin = 399;
    LoadPositions(logic, {{600, 400}});
    logic.SearchFast();
    EXPECT_EQ(BestOf(logic), MakeBest(0, 0, 1199, 400));
    dYmin = 400;
    LoadPositions(logic, {{600, 400}});
    logic.SearchFast();
    EXPECT_EQ(BestOf(logic), MakeBest(0, 0, 600, 799));
}

// ---------------------------------------------------------------- demonstration

using DemoTest = CoreTest;

TEST_F(DemoTest, WorkedExampleStepByStep)
{
    LoadPositions(logic, kWorkedExample);
    fake.Calls.clear();
    fake.TimerCalls.clear();
    DemoRect = {1, 2, 3, 4};
    DemoBetter = true;

    logic.SearchDemo();

    struct Step {
        TRect Rect;
        bool Better;
        std::int32_t Pos;
    };
    const std::vector<Step> expected = {
        {{0, 0, 300, 799}, true, -1},    {{0, 0, 600, 400}, true, -1},
        {{0, 400, 900, 799}, true, -1},  {{300, 0, 600, 799}, false, 0},
        {{300, 200, 900, 799}, true, 0}, {{300, 200, 1199, 600}, true, 0},
        {{600, 0, 900, 799}, false, 1},  {{600, 0, 1199, 600}, false, 1},
    };
    ASSERT_EQ(fake.Repaints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "repaint " << i + 1);
        EXPECT_EQ(fake.Repaints[i].Rect, expected[i].Rect);
        EXPECT_EQ(fake.Repaints[i].Better, expected[i].Better);
        EXPECT_EQ(fake.Repaints[i].Pos, expected[i].Pos);
        EXPECT_EQ(fake.Repaints[i].Mode, mdDemo);
    }
    EXPECT_EQ(fake.Pauses, std::vector<int>(8, 250));
    EXPECT_EQ(fake.EventRounds, 8);

    std::vector<std::string> status = Dymins({20, 199, 200, 299, 399, 599, 1198});
    status.push_back("13 itérations");
    EXPECT_EQ(fake.StatusTexts, status);

    EXPECT_EQ(BestOf(logic), MakeBest(300, 200, 899, 400));
    EXPECT_EQ(logic.Mode, mdResult);
    EXPECT_EQ(fake.TimerCalls, (std::vector<bool>{false, true})) << "mdDemo, then mdResult";
    EXPECT_EQ(fake.Beeps, 0);
    EXPECT_EQ(fake.ClockReads, 0);
    EXPECT_EQ(DemoPos, 3);
    EXPECT_EQ(DemoRect, (TRect{600, 0, 1199, 600}));
    EXPECT_FALSE(DemoBetter);

    // each step: repaint, handle events, ask for Ctrl, pause - in this order
    std::vector<std::string> stepCalls;
    for (const CallRecord &r : fake.Calls)
        if (r.What == "repaint" || r.What == "events" || r.What == "ctrl" ||
            r.What.rfind("pause", 0) == 0)
            stepCalls.push_back(r.What);
    ASSERT_EQ(stepCalls.size(), 32u);
    for (std::size_t i = 0; i < stepCalls.size(); i += 4) {
        EXPECT_EQ(stepCalls[i], "repaint");
        EXPECT_EQ(stepCalls[i + 1], "events");
        EXPECT_EQ(stepCalls[i + 2], "ctrl");
        EXPECT_EQ(stepCalls[i + 3], "pause 250");
    }
}

struct DemoCase {
    const char *Name;
    std::vector<Point> Points;
    std::int32_t DYmin;
    std::vector<TRect> Rects;
    std::vector<bool> Better;
    std::vector<std::string> Status;
    Best Expected;
};

class DemoExampleTest : public CoreTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoExampleTest, MatchesTheDocument)
{
    const DemoCase &c = GetParam();
    dYmin = c.DYmin;
    LoadPositions(logic, c.Points);
    logic.SearchDemo();
    if (!c.Rects.empty()) {
        ASSERT_EQ(fake.Repaints.size(), c.Rects.size());
        for (std::size_t i = 0; i < c.Rects.size(); ++i) {
            EXPECT_EQ(fake.Repaints[i].Rect, c.Rects[i]) << "repaint " << i + 1;
            EXPECT_EQ(fake.Repaints[i].Better, c.Better[i]) << "repaint " << i + 1;
        }
    }
    if (c.Status.size() == 1)
        EXPECT_EQ(fake.Status(), c.Status.front());
    else
        EXPECT_EQ(fake.StatusTexts, c.Status);
    EXPECT_EQ(BestOf(logic), c.Expected);
    EXPECT_EQ(logic.Mode, mdResult);
    EXPECT_EQ(fake.Beeps, 0);
    EXPECT_GE(DemoPos, PosNb);
}

INSTANTIATE_TEST_SUITE_P(
    Part1_3, DemoExampleTest,
    ::testing::Values(DemoCase{"EqualAreasKeepsTheUpperOne",
                               {{400, 300}, {600, 600}, {900, 300}},
                               20,
                               {},
                               {},
                               {"10 itérations"},
                               MakeBest(0, 0, 1199, 300)},
                      DemoCase{"OnePosition",
                               {{600, 400}},
                               20,
                               {{0, 0, 600, 799}, {0, 0, 1199, 400}},
                               {true, true},
                               {"dYmin = 20", "dYmin = 399", "dYmin = 799", "4 itérations"},
                               MakeBest(0, 0, 1199, 400)},
                      DemoCase{"NoPositions",
                               {},
                               20,
                               {{0, 0, 1199, 799}},
                               {true},
                               {"dYmin = 20", "dYmin = 798", "1 itérations"},
                               MakeBest(0, 0, 1199, 799)},
                      DemoCase{"NothingRecordedStillShowsTheCount",
                               {},
                               799,
                               {},
                               {},
                               {"dYmin = 799", "1 itérations"},
                               Best{}}),
    [](const ::testing::TestParamInfo<DemoCase> &p) { return std::string(p.param.Name); });

TEST_F(DemoTest, StartResetsThePublishedStep)
{
    dYmin = 799;
    LoadPositions(logic, {});
    DemoRect = {5, 6, 7, 8};
    DemoBetter = true;
    DemoPos = 17;
    logic.SearchDemo();
    EXPECT_TRUE(fake.Repaints.empty());
    EXPECT_EQ(DemoRect, (TRect{0, 0, 0, 0}));
    EXPECT_FALSE(DemoBetter);
    EXPECT_EQ(DemoPos, 0);
}

TEST_F(DemoTest, BestIsClearedAtTheStart)
{
    LoadPositions(logic, {{600, 400}});
    logic.BestX = 1;
    logic.BestY = 1;
    logic.BestW = 1198;
    logic.BestH = 798;
    logic.BestArea = 1198 * 798;
    logic.SearchDemo();
    EXPECT_EQ(BestOf(logic), MakeBest(0, 0, 1199, 400));
}

// The Ctrl key is read afresh for every pause: held from the third step on, released
// at the fifth.
TEST_F(DemoTest, CtrlMakesThePauseOneSecond)
{
    LoadPositions(logic, kWorkedExample);
    fake.AtEventRound(3, [&] { fake.CtrlDown = true; });
    fake.AtEventRound(5, [&] { fake.CtrlDown = false; });
    logic.SearchDemo();
    EXPECT_EQ(fake.Pauses, (std::vector<int>{250, 250, 1000, 1000, 250, 250, 250, 250}));
    EXPECT_EQ(fake.Status(), "13 itérations");
}

TEST_F(DemoTest, DemoAndFastSearchAgreeOnTheWorkedExample)
{
    LoadPositions(logic, kWorkedExample);
    logic.SearchFast();
    const Best fast = BestOf(logic);
    logic.SearchDemo();
    EXPECT_EQ(BestOf(logic), fast);
}

} // namespace
} // namespace lacunex::test
