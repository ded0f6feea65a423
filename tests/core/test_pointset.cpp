// The point set (sorting, sentinels), how the session's commands prepare a set (a new
// random one, or the same one again) and switch the display mode.

#include "coretest.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <tuple>

namespace lacunex::test {
namespace {

struct Entry {
    std::int32_t x, y;
    int number;
};

void fill(PointSet &set, const std::vector<Entry> &entries)
{
    set.setCount(static_cast<std::int32_t>(entries.size()));
    for (std::int32_t i = 0; i < set.count(); ++i) {
        const Entry &e = entries[static_cast<std::size_t>(i)];
        set[i] = {e.x, e.y, static_cast<std::uint8_t>(e.number)};
    }
}

std::vector<int> numbers(const PointSet &set)
{
    std::vector<int> out;
    for (std::int32_t i = 0; i < set.count(); ++i)
        out.push_back(set[i].number);
    return out;
}

bool sortedByXY(const PointSet &set)
{
    for (std::int32_t i = 1; i < set.count(); ++i) {
        const Position &a = set[i - 1];
        const Position &b = set[i];
        if (a.x > b.x || (a.x == b.x && a.y > b.y))
            return false;
    }
    return true;
}

using Snapshot = std::vector<std::tuple<int, int, int>>;

Snapshot snapshot(const PointSet &set, std::int32_t from, std::int32_t to)
{
    Snapshot out;
    for (std::int32_t i = from; i <= to; ++i)
        out.emplace_back(set[i].x, set[i].y, set[i].number);
    return out;
}

// Runs `body` with the session in the given mode, reached as the user reaches it, and
// the walk at the given index: the demonstration's mode from inside one of its event
// rounds. A set too small for the walk is replaced by a new random one first.
void inMode(SessionRig &rig, Mode mode, std::int32_t walk, const std::function<void()> &body)
{
    Session &session = rig.session;
    if (session.count() <= walk)
        session.setCount(std::max(walk + 1, MinCount));
    const auto atWalk = [&] {
        while (session.walkIndex() != walk)
            session.tick();
        body();
    };
    switch (mode) {
    case Mode::Idle:
        session.close();
        break;
    case Mode::Positions:
        session.pick({-1, -1});
        break;
    case Mode::Result:
        session.search(false);
        break;
    case Mode::Demo:
        rig.fake.atEventRound(rig.fake.eventRounds + 1, [&] {
            ASSERT_EQ(session.mode(), Mode::Demo);
            atWalk();
        });
        session.search(true);
        return;
    case Mode::Search:
        FAIL() << "no command stops inside the fast search";
    }
    ASSERT_EQ(session.mode(), mode);
    atWalk();
}

// ---------------------------------------------------------------- sorting

TEST(Sorting, FourPositionsExample)
{
    PointSet set;
    fill(set, {{900, 600, 0}, {300, 400, 1}, {600, 200, 2}, {300, 100, 3}});
    set.sort();
    const Snapshot expected = {{300, 100, 3}, {300, 400, 1}, {600, 200, 2}, {900, 600, 0}};
    EXPECT_EQ(snapshot(set, 0, 3), expected);
}

TEST(Sorting, TwoEqualKeysSwapOnEachResort)
{
    PointSet set;
    fill(set, {{100, 100, 0}, {500, 500, 1}, {500, 500, 2}, {700, 10, 3}});
    set.sort();
    EXPECT_EQ(numbers(set), (std::vector<int>{0, 2, 1, 3}));
    set.sort();
    EXPECT_EQ(numbers(set), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Sorting, ThreeEqualKeys)
{
    PointSet set;
    fill(set, {{50, 60, 0}, {50, 60, 1}, {50, 60, 2}});
    set.sort();
    EXPECT_EQ(numbers(set), (std::vector<int>{2, 0, 1}));
}

TEST(Sorting, ZeroAndOneEntryDoNotMove)
{
    PointSet set;
    set[0] = {7, 8, 9};
    set.setCount(0);
    set.sort();
    set.setCount(1);
    set.sort();
    EXPECT_EQ(snapshot(set, 0, 0), (Snapshot{{7, 8, 9}}));
}

TEST(Sorting, SortRangeTouchesOnlyItsRange)
{
    PointSet set;
    fill(set, {{9, 9, 0}, {5, 5, 1}, {3, 3, 2}, {1, 1, 3}, {0, 0, 4}});
    set.sortRange(1, 3);
    EXPECT_EQ(numbers(set), (std::vector<int>{0, 3, 2, 1, 4}));
}

// Random, sorted, reversed and many-duplicate sets: the result is ordered by (x, y) and
// holds the same entries (the number travels with its position).
TEST(Sorting, RandomSetsComeOutOrderedAndComplete)
{
    std::mt19937 rng(1234);
    PointSet set;
    for (int round = 0; round < 300; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 256)(rng);
        const int spread = round % 3 == 0 ? 4 : 1200; // few distinct keys every third round
        std::vector<Entry> entries;
        for (int i = 0; i < n; ++i)
            entries.push_back(
                {std::uniform_int_distribution<std::int32_t>(0, spread - 1)(rng),
                 std::uniform_int_distribution<std::int32_t>(0, spread - 1)(rng) % 800, i});
        if (round % 5 == 1)
            std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
                return std::tie(a.x, a.y) < std::tie(b.x, b.y);
            });
        if (round % 5 == 2)
            std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
                return std::tie(a.x, a.y) > std::tie(b.x, b.y);
            });
        fill(set, entries);
        auto before = snapshot(set, 0, set.count() - 1);
        set.sort();
        ASSERT_TRUE(sortedByXY(set)) << "round " << round;
        auto after = snapshot(set, 0, set.count() - 1);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(before, after) << "round " << round;
    }
}

// ---------------------------------------------------------------- sentinels

TEST(Sentinels, PlacedOnTheBottomCornersWithoutTouchingNumbers)
{
    PointSet set;
    fill(set, {{100, 100, 0}, {500, 500, 1}, {500, 500, 2}, {700, 10, 3}});
    set[-1] = {11, 12, 13};
    set[4] = {14, 15, 16};
    set.placeSentinels();
    EXPECT_EQ(set[-1], (Position{0, 799, 13}));
    EXPECT_EQ(set[4], (Position{1199, 799, 16}));
    EXPECT_EQ(numbers(set), (std::vector<int>{0, 1, 2, 3})) << "real positions stay";
}

// ---------------------------------------------------------------- modes

// A command from a mode: the mode it leaves, the timer's calls while it runs (only the
// first two) and whether the walk starts again.
struct ModeChangeCase {
    const char *name;
    Mode from;
    std::function<void(Session &)> command;
    Mode to;
    std::vector<bool> timerCalls;
    bool walkReset;
};

void PrintTo(const ModeChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ModeChange : public CoreTest, public ::testing::WithParamInterface<ModeChangeCase> {};

TEST_P(ModeChange, FollowsTheRules)
{
    const ModeChangeCase &c = GetParam();
    loadPoints(session, {{100, 100},
                         {200, 300},
                         {300, 500},
                         {400, 200},
                         {500, 600},
                         {600, 100},
                         {700, 700},
                         {800, 400},
                         {900, 300}});
    Mode mode{};
    std::int32_t walk = -1;
    std::vector<bool> timerCalls;
    inMode(rig, c.from, 7, [&] {
        fake.timerCalls.clear(); // only the command's own calls are under test
        c.command(session);
        mode = session.mode();
        walk = session.walkIndex();
        timerCalls = fake.timerCalls;
    });
    EXPECT_EQ(mode, c.to);
    EXPECT_EQ(walk, c.walkReset ? 0 : 7);
    EXPECT_EQ(timerCalls, c.timerCalls);
}

const auto pickNothing = [](Session &s) { s.pick({-1, -1}); };
const auto closeWindow = [](Session &s) { s.close(); };

INSTANTIATE_TEST_SUITE_P(
    Commands, ModeChange,
    ::testing::Values(
        // the same mode: nothing at all
        ModeChangeCase{
            "PositionsClickOutside", Mode::Positions, pickNothing, Mode::Positions, {}, false},
        ModeChangeCase{"IdleClosed", Mode::Idle, closeWindow, Mode::Idle, {}, false},
        // a demonstration's set prepared again: it goes on, the walk starts again
        ModeChangeCase{"DemoMinHeight",
                       Mode::Demo,
                       [](Session &s) { s.setMinHeight(30); },
                       Mode::Demo,
                       {},
                       true},
        // entering Positions restarts the walk and runs the timer
        ModeChangeCase{"IdleClick", Mode::Idle, pickNothing, Mode::Positions, {true}, true},
        ModeChangeCase{"ResultClick", Mode::Result, pickNothing, Mode::Positions, {true}, true},
        ModeChangeCase{"DemoClick", Mode::Demo, pickNothing, Mode::Positions, {true}, true},
        // other modes keep the walk; the timer runs except in Idle and Demo
        ModeChangeCase{"PositionsSearch",
                       Mode::Positions,
                       [](Session &s) { s.search(false); },
                       Mode::Result,
                       {true, true},
                       false},
        ModeChangeCase{"DemoSearch",
                       Mode::Demo,
                       [](Session &s) { s.search(false); },
                       Mode::Result,
                       {false, true, true, true},
                       true},
        ModeChangeCase{"PositionsClosed", Mode::Positions, closeWindow, Mode::Idle, {false}, false},
        ModeChangeCase{"DemoClosed", Mode::Demo, closeWindow, Mode::Idle, {false}, false}),
    [](const ::testing::TestParamInfo<ModeChangeCase> &p) { return std::string(p.param.name); });

// A demonstration from a result stops the timer and, run to its end, starts it again.
using DemonstrationTimer = CoreTest;

TEST_F(DemonstrationTimer, StopsUntilItsEnd)
{
    loadPoints(session, WorkedExample);
    session.search(false);
    fake.timerCalls.clear();
    std::vector<bool> whileRunning;
    fake.atEventRound(1, [&] { whileRunning = fake.timerCalls; });
    session.search(true);
    EXPECT_EQ(whileRunning, std::vector<bool>{false});
    EXPECT_EQ(fake.timerCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(session.mode(), Mode::Result);
}

// ---------------------------------------------------------------- preparing a set

using PreparingPositions = CoreTest;

// "Nb de points" gives 2 to 256; any other count changes nothing and asks nothing.
TEST_F(PreparingPositions, CountsTheFieldCannotGiveChangeNothing)
{
    for (const std::int32_t count : {257, 1, 0, -1, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(count);
        SessionRig fresh;
        loadPoints(fresh.session, WorkedExample);
        fresh.session.search(false);
        while (fresh.session.walkIndex() != 2)
            fresh.session.tick();
        const Snapshot before = snapshot(fresh.session.points(), -1, 3);
        const BestRect best = fresh.session.best();
        const std::size_t calls = fresh.fake.calls.size();

        fresh.session.setCount(count);

        EXPECT_EQ(snapshot(fresh.session.points(), -1, 3), before);
        EXPECT_EQ(fresh.session.count(), 3);
        EXPECT_EQ(fresh.session.countSetting(), 3);
        EXPECT_EQ(fresh.session.best(), best);
        EXPECT_NE(best.area, 0);
        EXPECT_EQ(fresh.session.walkIndex(), 2);
        EXPECT_EQ(fresh.session.mode(), Mode::Result);
        EXPECT_EQ(fresh.fake.calls.size(), calls) << "no service may be asked";
    }
}

// "Hauteur mini" prepares the same set again: sorted, best cleared, sentinels placed,
// no new random set.
TEST_F(PreparingPositions, PreparedAgainKeepsTheSetClearsBestPlacesSentinels)
{
    loadPoints(session, {{500, 500}, {100, 100}, {500, 500}, {700, 10}});
    session.search(false);
    ASSERT_GT(session.best().area, 0);
    const Snapshot before = snapshot(session.points(), 0, 3);
    while (session.walkIndex() != 3)
        session.tick();
    const int clockReads = fake.clockReads;

    session.setMinHeight(session.minHeight());

    EXPECT_EQ(session.count(), 4);
    const Snapshot after = snapshot(session.points(), 0, 3);
    EXPECT_TRUE(sortedByXY(session.points()));
    // only entries with equal keys may have moved
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(std::get<0>(after[i]), std::get<0>(before[i]));
        EXPECT_EQ(std::get<1>(after[i]), std::get<1>(before[i]));
    }
    EXPECT_EQ(session.best(), BestRect{});
    EXPECT_EQ(session.points()[-1].x, 0);
    EXPECT_EQ(session.points()[-1].y, 799);
    EXPECT_EQ(session.points()[4].x, 1199);
    EXPECT_EQ(session.points()[4].y, 799);
    EXPECT_EQ(session.walkIndex(), 0);
    EXPECT_EQ(session.mode(), Mode::Positions);
    EXPECT_EQ(fake.clockReads, clockReads) << "no reseed without a new set";
}

TEST_F(PreparingPositions, SentinelsAfterThreeAndAfter256)
{
    // A set of 45 whose sorted entry 10 is (42, 43), numbered 44.
    std::vector<Point> points;
    for (std::int32_t i = 0; i < 10; ++i)
        points.push_back({i, 0});
    for (std::int32_t i = 10; i < 44; ++i)
        points.push_back({100 + i, 0});
    points.push_back({42, 43});
    loadPoints(session, points);
    ASSERT_EQ(snapshot(session.points(), 10, 10), (Snapshot{{42, 43, 44}}));

    session.setCount(3);
    EXPECT_EQ(session.count(), 3);
    EXPECT_EQ(session.points()[-1].x, 0);
    EXPECT_EQ(session.points()[-1].y, 799);
    EXPECT_EQ(session.points()[3].x, 1199);
    EXPECT_EQ(session.points()[3].y, 799);
    EXPECT_EQ(snapshot(session.points(), 10, 10), (Snapshot{{42, 43, 44}}))
        << "entries above the right sentinel stay as they were";

    session.setCount(256);
    EXPECT_EQ(session.count(), 256);
    EXPECT_EQ(session.points()[-1].x, 0);
    EXPECT_EQ(session.points()[-1].y, 799);
    EXPECT_EQ(session.points()[256].x, 1199);
    EXPECT_EQ(session.points()[256].y, 799);
}

// New random sets, from "Nb de points" and from "Nouveau" after a file of one position.
TEST_F(PreparingPositions, GeneratedSetsAreInRangeSortedAndNumbered)
{
    for (const std::int32_t count : {1, 2, 3, 20, 100, 255, 256}) {
        for (const std::uint64_t clock : {0ull, 1ull, 123456789ull, 0xFFFFFFFFFFull}) {
            SCOPED_TRACE(testing::Message() << "count " << count << " clock " << clock);
            fake.clockMs = clock;
            if (count == 1) {
                loadPoints(session, {{600, 400}});
                session.newSet(false);
            } else {
                session.setCount(count);
            }
            ASSERT_EQ(session.count(), count);
            const PointSet &set = session.points();
            std::vector<int> nums;
            for (std::int32_t i = 0; i < set.count(); ++i) {
                EXPECT_GE(set[i].x, 0);
                EXPECT_LE(set[i].x, 1199);
                EXPECT_GE(set[i].y, 0);
                EXPECT_LE(set[i].y, 799);
                nums.push_back(set[i].number);
            }
            std::sort(nums.begin(), nums.end());
            std::vector<int> expected(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < expected.size(); ++i)
                expected[i] = static_cast<int>(i);
            EXPECT_EQ(nums, expected);
            EXPECT_TRUE(sortedByXY(set));
            EXPECT_EQ(session.mode(), Mode::Positions);
            EXPECT_EQ(session.walkIndex(), 0);
        }
    }
}

// The generator is reseeded from the clock at every generation: the same clock reading
// gives the same set, another reading (almost surely) another one.
TEST_F(PreparingPositions, ReseededFromTheClockAtEveryGeneration)
{
    fake.clockMs = 5000;
    session.setCount(50);
    const Snapshot first = snapshot(session.points(), 0, 49);
    fake.clockMs = 5000;
    session.setCount(50);
    EXPECT_EQ(snapshot(session.points(), 0, 49), first);
    fake.clockMs = 5001;
    session.setCount(50);
    EXPECT_NE(snapshot(session.points(), 0, 49), first);
}

// A set prepared again during a demonstration, by "Hauteur mini" or a file of the same
// count, leaves it running: the mode stays, the timer is not asked.
TEST_F(PreparingPositions, DemoModeIsKept)
{
    loadPoints(session, {{100, 100}, {300, 500}, {500, 200}, {700, 600}, {900, 300}});
    inMode(rig, Mode::Demo, 4, [&] {
        fake.timerCalls.clear();
        session.setMinHeight(40);
        EXPECT_EQ(session.mode(), Mode::Demo);
        EXPECT_EQ(session.walkIndex(), 0);
        ASSERT_TRUE(
            session.load(numbered({{150, 100}, {350, 500}, {550, 200}, {750, 600}, {950, 300}})));
        EXPECT_EQ(session.mode(), Mode::Demo);
        EXPECT_TRUE(fake.timerCalls.empty());
        session.close();
    });
}

TEST_F(PreparingPositions, OtherModesEndInPositions)
{
    for (const Mode mode : {Mode::Idle, Mode::Positions, Mode::Result}) {
        SCOPED_TRACE(testing::PrintToString(mode));
        inMode(rig, mode, 4, [&] {
            session.setMinHeight(session.minHeight());
            EXPECT_EQ(session.mode(), Mode::Positions);
            EXPECT_EQ(session.walkIndex(), 0);
        });
        inMode(rig, mode, 4, [&] {
            session.setCount(6);
            EXPECT_EQ(session.mode(), Mode::Positions);
            EXPECT_EQ(session.walkIndex(), 0);
        });
    }
}

// Best cleared and set sorted before the redraw; sentinels placed after the redraw and
// before the selection follows.
TEST_F(PreparingPositions, RedrawThenSentinelsThenSelection)
{
    // Four positions first, so that entry 3 still holds one until the sentinel replaces it.
    loadPoints(session, {{300, 400}, {600, 200}, {900, 600}, {1000, 100}});
    session.search(false);
    ASSERT_GT(session.best().area, 0);
    const PointSet &set = session.points();

    bool redrawSeen = false;
    bool selectionSeen = false;
    fake.onRedraw = [&] {
        redrawSeen = true;
        EXPECT_FALSE(selectionSeen);
        EXPECT_EQ(set.count(), 3);
        EXPECT_TRUE(sortedByXY(set));
        EXPECT_EQ(session.best().area, 0);
        EXPECT_EQ(set[3].x, 1000) << "sentinels are placed after the redraw";
    };
    fake.onSelectionChanged = [&] {
        selectionSeen = true;
        EXPECT_TRUE(redrawSeen);
        EXPECT_EQ(set[-1].x, 0);
        EXPECT_EQ(set[-1].y, 799);
        EXPECT_EQ(set[3].x, 1199);
        EXPECT_EQ(set[3].y, 799);
    };
    ASSERT_TRUE(session.load(numbered({{900, 600}, {300, 400}, {600, 200}})));
    EXPECT_TRUE(redrawSeen);
    EXPECT_TRUE(selectionSeen);
    EXPECT_EQ(fake.redraws, 2);
    EXPECT_EQ(fake.selectionChanges, 2);
}

TEST(BestRectangle, ClearZeroesAllFive)
{
    BestRect best{1, 2, 3, 4, 12};
    best.clear();
    EXPECT_EQ(best, BestRect{});
}

} // namespace
} // namespace lacunex::test
