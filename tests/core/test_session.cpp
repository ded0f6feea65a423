// The session's commands outside the searches: start-up, picking, the walk timer's tick,
// and sessions that share a process without sharing state.

#include "coretest.h"

#include <algorithm>
#include <string>

namespace lacunex::test {
namespace {

using StartUp = CoreTest;

TEST_F(StartUp, ShowsTwentyRandomPositionsWithNothingPicked)
{
    session.start();
    EXPECT_EQ(session.count(), 20);
    EXPECT_EQ(session.countSetting(), 20);
    EXPECT_EQ(session.minHeight(), 20);
    EXPECT_EQ(session.mode(), Mode::Positions);
    EXPECT_EQ(session.walkIndex(), 0);
    EXPECT_EQ(session.selectedIndex(), -1);
    EXPECT_EQ(session.best(), BestRect{});
    EXPECT_EQ(fake.timerCalls, std::vector<bool>{true});
    EXPECT_EQ(fake.redraws, 1);
    EXPECT_EQ(fake.clockReads, 1) << "the set is seeded from the clock";
    EXPECT_TRUE(fake.shownCounts.empty()) << "the field already shows 20";
}

// ---------------------------------------------------------------- picking

using Picking = CoreTest;

TEST_F(Picking, OutsideThePictureOnlyChangesTheMode)
{
    loadPoints(session, WorkedExample);
    session.pick({600, 200});
    session.search(false);
    session.tick();
    ASSERT_EQ(session.walkIndex(), 1);
    const BestRect best = session.best();
    const std::vector<Position> positions(&session.points()[-1], &session.points()[4]);
    fake.calls.clear();

    session.pick({-1, 0});

    EXPECT_EQ(session.mode(), Mode::Positions);
    EXPECT_EQ(session.walkIndex(), 0) << "entering Positions restarts the walk";
    EXPECT_EQ(session.selectedIndex(), 1);
    EXPECT_EQ(session.best(), best);
    EXPECT_EQ(std::vector<Position>(&session.points()[-1], &session.points()[4]), positions);
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_EQ(fake.calls[0].what, "timer on");

    // while the positions are shown already: nothing at all
    session.tick();
    fake.calls.clear();
    session.pick({-5, 300});
    EXPECT_TRUE(fake.calls.empty());
    EXPECT_EQ(session.walkIndex(), 1);
    EXPECT_EQ(session.selectedIndex(), 1);
}

struct PickCase {
    const char *name;
    std::vector<Point> points;
    Point click;
    std::int32_t expected;
};

void PrintTo(const PickCase &c, std::ostream *os)
{
    *os << c.name;
}

class NearestPick : public CoreTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(NearestPick, PicksTheNearestPosition)
{
    const PickCase &c = GetParam();
    loadPoints(session, c.points);
    session.search(false);
    const int changes = fake.selectionChanges;

    session.pick(c.click);

    EXPECT_EQ(session.selectedIndex(), c.expected);
    EXPECT_EQ(session.mode(), Mode::Positions);
    EXPECT_EQ(fake.selectionChanges, changes + 1);
}

// The worked example sorts as 0: (300, 400), 1: (600, 200), 2: (900, 600).
INSTANTIATE_TEST_SUITE_P(
    Clicks, NearestPick,
    ::testing::Values(PickCase{"OnAPosition", WorkedExample, {600, 200}, 1},
                      PickCase{"NearAPosition", WorkedExample, {310, 390}, 0},
                      PickCase{"FarCorner", WorkedExample, {1199, 799}, 2},
                      PickCase{"EquallyNearTakesTheLowerIndex", WorkedExample, {450, 300}, 0},
                      PickCase{"TwoOnOneSpot", {{500, 500}, {500, 500}}, {0, 0}, 0}),
    [](const ::testing::TestParamInfo<PickCase> &p) { return std::string(p.param.name); });

TEST_F(Picking, ShrinkingSetMovesThePickDown)
{
    session.setCount(3);
    EXPECT_EQ(session.selectedIndex(), -1) << "nothing picked stays so";

    loadPoints(session, {{100, 100}, {200, 200}, {300, 300}, {400, 400}, {500, 500}, {600, 600}});
    session.pick({600, 600});
    ASSERT_EQ(session.selectedIndex(), 5);
    const int changes = fake.selectionChanges;

    session.setCount(3);
    EXPECT_EQ(session.selectedIndex(), 2);
    EXPECT_EQ(fake.selectionChanges, changes + 1);
    session.setCount(10);
    EXPECT_EQ(session.selectedIndex(), 2) << "a growing set keeps the index";
    loadPoints(session, {{100, 100}});
    EXPECT_EQ(session.selectedIndex(), 0);
}

// A count the field cannot give changes nothing, instead of leaving the set's count
// beyond its entries.
TEST_F(Picking, CountOutsideTheSetsEntriesChangesNothing)
{
    loadPoints(session, WorkedExample);
    const EditState before = session.editState();
    for (const std::int32_t count : {-1, MaxPositions + 1}) {
        session.setCount(count);
        EXPECT_EQ(session.count(), 3) << count;
        EXPECT_EQ(session.countSetting(), 3) << count;
        EXPECT_EQ(session.editState(), before) << count;
    }
}

// ---------------------------------------------------------------- the walk

using Walking = CoreTest;

TEST_F(Walking, TickWrapsAndRepaints)
{
    loadPoints(session, WorkedExample);
    std::vector<std::int32_t> walk;
    for (int i = 0; i < 4; ++i) {
        session.tick();
        walk.push_back(session.walkIndex());
    }
    EXPECT_EQ(walk, (std::vector<std::int32_t>{1, 2, 0, 1}));
    EXPECT_EQ(fake.repaints.size(), 4u);
    EXPECT_EQ(session.mode(), Mode::Positions);

    // with one position the walk stays at 0 and the picture is still repainted
    loadPoints(session, {{600, 400}});
    session.tick();
    EXPECT_EQ(session.walkIndex(), 0);
    EXPECT_EQ(fake.repaints.size(), 5u);
}

// ---------------------------------------------------------------- two sessions

// Session b runs a demonstration, takes a new set and searches it while session a's
// demonstration handles events: each keeps its own set, settings, results and window.
TEST(IndependentSessions, CommandsOfOneLeaveTheOtherAlone)
{
    SessionRig a;
    SessionRig b;
    loadPoints(a.session, WorkedExample);
    b.session.setMinHeight(100);
    loadPoints(b.session, {{600, 400}});
    a.fake.atEventRound(2, [&] {
        b.session.search(true);
        b.session.setCount(7);
        b.session.search(false);
    });

    a.session.search(true);

    EXPECT_EQ(
        a.fake.statusTexts,
        (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299",
                                  "dYmin = 399", "dYmin = 599", "dYmin = 1198", "13 itérations"}));
    EXPECT_EQ(a.fake.repaints.size(), 8u);
    EXPECT_EQ(a.fake.eventRounds, 8);
    EXPECT_EQ(a.fake.shownCounts, std::vector<std::int32_t>{3});
    EXPECT_EQ(a.session.best(), bestRect(300, 200, 899, 400));
    EXPECT_EQ(a.session.count(), 3);
    EXPECT_EQ(a.session.countSetting(), 3);
    EXPECT_EQ(a.session.minHeight(), 20);
    EXPECT_EQ(a.session.mode(), Mode::Result);
    EXPECT_EQ(a.session.shownStep().rect, (Rect{600, 0, 1199, 600}));

    EXPECT_EQ(b.fake.statusTexts,
              (std::vector<std::string>{"dYmin = 100", "dYmin = 399", "dYmin = 799", "4 itérations",
                                        "", "0 ms"}));
    EXPECT_EQ(b.fake.repaints.size(), 2u);
    EXPECT_EQ(b.fake.eventRounds, 2);
    EXPECT_EQ(b.fake.shownCounts, std::vector<std::int32_t>{2});
    EXPECT_EQ(b.session.count(), 7);
    EXPECT_EQ(b.session.countSetting(), 7);
    EXPECT_EQ(b.session.minHeight(), 100);
    EXPECT_EQ(b.session.mode(), Mode::Result);
    EXPECT_GT(b.session.best().area, 0);
    EXPECT_EQ(b.session.shownStep().rect, (Rect{0, 0, 1199, 400}));
}

using SearchTime = CoreTest;

// The fast search is timed once, by the session, in microseconds; the status line shows
// whole milliseconds, and the time stays tied to the set it was measured on.
TEST_F(SearchTime, TheFastSearchKeepsItsMicrosecondsForItsSet)
{
    loadPoints(session, WorkedExample);
    fake.clockStepMs = 3;
    const int readsBefore = fake.clockReads;
    session.search(false);
    EXPECT_EQ(fake.clockReads, readsBefore + 2);
    EXPECT_EQ(session.fastSearchTime().microseconds, 3000U);
    EXPECT_EQ(session.fastSearchTime().preparedSet, session.preparedSets());
    EXPECT_EQ(fake.status(), "3 ms");

    // Another minimum height prepares the same set again: the time no longer describes it.
    session.setMinHeight(session.minHeight() + 1);
    EXPECT_NE(session.fastSearchTime().preparedSet, session.preparedSets());
}

// Another "Hauteur mini" after a demonstration prepares the set again: the result goes,
// and the status line's iterations with it; a fast search's time stays, as only the
// searches write it; during a demonstration the sweep's working minimum height shows.
TEST_F(SearchTime, AnotherMinimumHeightClearsTheIterationsOfTheDemonstrationGone)
{
    loadPoints(session, WorkedExample);
    for (const bool demonstration : {false, true}) {
        session.search(demonstration);
        ASSERT_EQ(session.mode(), Mode::Result);
        const std::string status = fake.status();
        ASSERT_NE(status, "");
        session.setMinHeight(session.minHeight() + 1);
        EXPECT_EQ(session.mode(), Mode::Positions);
        EXPECT_EQ(fake.status(), demonstration ? "" : status);
    }
    const auto before = static_cast<std::ptrdiff_t>(fake.statusTexts.size());
    fake.atEventRound(fake.eventRounds + 2, [&] { session.setMinHeight(30); });
    session.search(true);
    EXPECT_EQ(std::count(fake.statusTexts.begin() + before, fake.statusTexts.end(), ""), 0);
    EXPECT_NE(fake.status().find("(meilleur des itérations"), std::string::npos) << fake.status();
}

// What waits for a demonstration hears once that it ended, when no other one still runs.
TEST_F(SearchTime, TheEndOfTheOuterDemonstrationIsAnnounced)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(2, [&] {
        session.search(true);
        EXPECT_EQ(fake.demonstrationEnds, 0) << "the outer demonstration still runs";
    });
    session.search(true);
    EXPECT_FALSE(session.demonstrationRunning());
    EXPECT_EQ(fake.demonstrationEnds, 1);
}

} // namespace
} // namespace lacunex::test
