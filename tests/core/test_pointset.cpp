// The point set (sort, NewPositions) and the display modes (SetMode).

#include "coretest.h"

#include <algorithm>
#include <climits>
#include <random>
#include <tuple>

namespace lacunex::test {
namespace {

struct Entry {
    std::int32_t X, Y;
    int Num;
};

void Fill(const std::vector<Entry> &entries)
{
    PosNb = static_cast<std::int32_t>(entries.size());
    for (std::int32_t i = 0; i < PosNb; ++i) {
        const Entry &e = entries[static_cast<std::size_t>(i)];
        Positions[i] = {e.X, e.Y, static_cast<std::uint8_t>(e.Num)};
    }
}

std::vector<int> Nums()
{
    std::vector<int> out;
    for (std::int32_t i = 0; i < PosNb; ++i)
        out.push_back(Positions[i].Num);
    return out;
}

bool SortedByXY()
{
    for (std::int32_t i = 1; i < PosNb; ++i) {
        const TPosition &a = Positions[i - 1];
        const TPosition &b = Positions[i];
        if (a.X > b.X || (a.X == b.X && a.Y > b.Y))
            return false;
    }
    return true;
}

std::vector<std::tuple<int, int, int>> Snapshot(std::int32_t from, std::int32_t to)
{
    std::vector<std::tuple<int, int, int>> out;
    for (std::int32_t i = from; i <= to; ++i)
        out.emplace_back(Positions[i].X, Positions[i].Y, Positions[i].Num);
    return out;
}

// ---------------------------------------------------------------- sort

using SortTest = CoreTest;

TEST_F(SortTest, FourPositionsExample)
{
    Fill({{900, 600, 0}, {300, 400, 1}, {600, 200, 2}, {300, 100, 3}});
    SortPositions();
    const std::vector<std::tuple<int, int, int>> expected = {
        {300, 100, 3}, {300, 400, 1}, {600, 200, 2}, {900, 600, 0}};
    EXPECT_EQ(Snapshot(0, 3), expected);
}

TEST_F(SortTest, TwoEqualKeysSwapOnEachResort)
{
    Fill({{100, 100, 0}, {500, 500, 1}, {500, 500, 2}, {700, 10, 3}});
    SortPositions();
    EXPECT_EQ(Nums(), (std::vector<int>{0, 2, 1, 3}));
    SortPositions();
    EXPECT_EQ(Nums(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SortTest, ThreeEqualKeys)
{
    Fill({{50, 60, 0}, {50, 60, 1}, {50, 60, 2}});
    SortPositions();
    EXPECT_EQ(Nums(), (std::vector<int>{2, 0, 1}));
}

TEST_F(SortTest, ZeroAndOneEntryDoNotMove)
{
    Positions[0] = {7, 8, 9};
    PosNb = 0;
    SortPositions();
    PosNb = 1;
    SortPositions();
    EXPECT_EQ(Snapshot(0, 0), (std::vector<std::tuple<int, int, int>>{{7, 8, 9}}));
}

TEST_F(SortTest, QuickSortTouchesOnlyItsRange)
{
    Fill({{9, 9, 0}, {5, 5, 1}, {3, 3, 2}, {1, 1, 3}, {0, 0, 4}});
    QuickSort(1, 3);
    EXPECT_EQ(Nums(), (std::vector<int>{0, 3, 2, 1, 4}));
}

// Random, sorted, reversed and many-duplicate sets: the result is ordered by (X, Y) and
// holds the same entries (Num travels with its position).
TEST_F(SortTest, RandomSetsComeOutOrderedAndComplete)
{
    std::mt19937 rng(1234);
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
                return std::tie(a.X, a.Y) < std::tie(b.X, b.Y);
            });
        if (round % 5 == 2)
            std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
                return std::tie(a.X, a.Y) > std::tie(b.X, b.Y);
            });
        Fill(entries);
        auto before = Snapshot(0, PosNb - 1);
        SortPositions();
        ASSERT_TRUE(SortedByXY()) << "round " << round;
        auto after = Snapshot(0, PosNb - 1);
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(before, after) << "round " << round;
    }
}

// ---------------------------------------------------------------- SetMode

struct SetModeCase {
    std::int32_t From;
    std::int32_t To;
    bool TimerCalled; // whether SetTimerActive is called at all
    bool TimerOn;     // its argument when called
    bool TickReset;   // whether TickIndex becomes 0
};

class SetModeTest : public CoreTest, public ::testing::WithParamInterface<SetModeCase> {};

TEST_P(SetModeTest, FollowsTheRules)
{
    const SetModeCase &c = GetParam();
    logic.Mode = c.From; // set directly: only the transition is under test
    logic.TickIndex = 7;
    logic.SetMode(c.To);
    EXPECT_EQ(logic.Mode, c.To);
    EXPECT_EQ(logic.TickIndex, c.TickReset ? 0 : 7);
    if (c.TimerCalled)
        EXPECT_EQ(fake.TimerCalls, std::vector<bool>{c.TimerOn});
    else
        EXPECT_TRUE(fake.TimerCalls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SetModeTest,
    ::testing::Values(
        // the same mode: nothing at all
        SetModeCase{mdIdle, mdIdle, false, false, false},
        SetModeCase{mdPositions, mdPositions, false, false, false},
        SetModeCase{mdSearch, mdSearch, false, false, false},
        SetModeCase{mdResult, mdResult, false, false, false},
        SetModeCase{mdDemo, mdDemo, false, false, false},
        // entering mdPositions resets the highlight and runs the timer
        SetModeCase{mdIdle, mdPositions, true, true, true},
        SetModeCase{mdResult, mdPositions, true, true, true},
        SetModeCase{mdDemo, mdPositions, true, true, true},
        SetModeCase{mdSearch, mdPositions, true, true, true},
        // other modes keep TickIndex; the timer runs except in mdIdle and mdDemo
        SetModeCase{mdPositions, mdSearch, true, true, false},
        SetModeCase{mdSearch, mdResult, true, true, false},
        SetModeCase{mdDemo, mdResult, true, true, false},
        SetModeCase{mdPositions, mdIdle, true, false, false},
        SetModeCase{mdResult, mdDemo, true, false, false},
        SetModeCase{mdDemo, mdIdle, true, false, false}));

// ---------------------------------------------------------------- NewPositions

using NewPositionsTest = CoreTest;

TEST_F(NewPositionsTest, OutOfRangeCountsChangeNothing)
{
    for (const std::int32_t count : {257, -1, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(count);
        ResetProgramState();
        LoadPositions(logic, kWorkedExample);
        logic.SearchFast();
        logic.TickIndex = 2;
        const auto before = Snapshot(-1, 3);
        const Best best = BestOf(logic);
        const std::size_t calls = fake.Calls.size();

        logic.NewPositions(count);

        EXPECT_EQ(Snapshot(-1, 3), before);
        EXPECT_EQ(PosNb, 3);
        EXPECT_EQ(BestOf(logic), best);
        EXPECT_NE(best.Area, 0);
        EXPECT_EQ(logic.TickIndex, 2);
        EXPECT_EQ(logic.Mode, mdResult);
        EXPECT_EQ(fake.Calls.size(), calls) << "no service may be asked";
    }
}

TEST_F(NewPositionsTest, ZeroKeepsTheSetClearsBestRewritesSentinels)
{
    LoadPositions(logic, {{500, 500}, {100, 100}, {500, 500}, {700, 10}});
    logic.SearchFast();
    ASSERT_GT(logic.BestArea, 0);
    const auto before = Snapshot(0, 3);
    Positions[-1] = {11, 12, 13};
    Positions[4] = {14, 15, 16};
    logic.TickIndex = 3;
    const int clockReads = fake.ClockReads;

    logic.NewPositions(0);

    EXPECT_EQ(PosNb, 4);
    auto after = Snapshot(0, 3);
    EXPECT_TRUE(SortedByXY());
    // only entries with equal keys may have moved
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(std::get<0>(after[i]), std::get<0>(before[i]));
        EXPECT_EQ(std::get<1>(after[i]), std::get<1>(before[i]));
    }
    EXPECT_EQ(BestOf(logic), Best{});
    EXPECT_EQ(Positions[-1].X, 0);
    EXPECT_EQ(Positions[-1].Y, 799);
    EXPECT_EQ(Positions[4].X, 1199);
    EXPECT_EQ(Positions[4].Y, 799);
    EXPECT_EQ(Positions[-1].Num, 13) << "the sentinels' Num is not touched";
    EXPECT_EQ(Positions[4].Num, 16);
    EXPECT_EQ(logic.TickIndex, 0);
    EXPECT_EQ(logic.Mode, mdPositions);
    EXPECT_EQ(fake.ClockReads, clockReads) << "no reseed without a new set";
}

TEST_F(NewPositionsTest, SentinelsAfterThreeAndAfter256)
{
    Positions[10] = {42, 43, 44};
    logic.NewPositions(3);
    EXPECT_EQ(PosNb, 3);
    EXPECT_EQ(Positions[-1].X, 0);
    EXPECT_EQ(Positions[-1].Y, 799);
    EXPECT_EQ(Positions[3].X, 1199);
    EXPECT_EQ(Positions[3].Y, 799);
    EXPECT_EQ(Snapshot(10, 10), (std::vector<std::tuple<int, int, int>>{{42, 43, 44}}))
        << "entries above the right sentinel stay as they were";

    logic.NewPositions(256);
    EXPECT_EQ(PosNb, 256);
    EXPECT_EQ(Positions[-1].X, 0);
    EXPECT_EQ(Positions[-1].Y, 799);
    EXPECT_EQ(Positions[256].X, 1199);
    EXPECT_EQ(Positions[256].Y, 799);
}

TEST_F(NewPositionsTest, GeneratedSetsAreInRangeSortedAndNumbered)
{
    for (const std::int32_t count : {1, 2, 3, 20, 100, 255, 256}) {
        for (const std::uint64_t clock : {0ull, 1ull, 123456789ull, 0xFFFFFFFFFFull}) {
            SCOPED_TRACE(testing::Message() << "count " << count << " clock " << clock);
            fake.ClockMs = clock;
            logic.NewPositions(count);
            ASSERT_EQ(PosNb, count);
            std::vector<int> nums;
            for (std::int32_t i = 0; i < PosNb; ++i) {
                EXPECT_GE(Positions[i].X, 0);
                EXPECT_LE(Positions[i].X, 1199);
                EXPECT_GE(Positions[i].Y, 0);
                EXPECT_LE(Positions[i].Y, 799);
                nums.push_back(Positions[i].Num);
            }
            std::sort(nums.begin(), nums.end());
            std::vector<int> expected(static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < expected.size(); ++i)
                expected[i] = static_cast<int>(i);
            EXPECT_EQ(nums, expected);
            EXPECT_TRUE(SortedByXY());
            EXPECT_EQ(logic.Mode, mdPositions);
            EXPECT_EQ(logic.TickIndex, 0);
        }
    }
}

// The generator is reseeded from the clock at every generation: the same clock reading
// gives the same set, another reading (almost surely) another one.
TEST_F(NewPositionsTest, ReseededFromTheClockAtEveryGeneration)
{
    fake.ClockMs = 5000;
    logic.NewPositions(50);
    const auto first = Snapshot(0, 49);
    fake.ClockMs = 5000;
    logic.NewPositions(50);
    EXPECT_EQ(Snapshot(0, 49), first);
    fake.ClockMs = 5001;
    logic.NewPositions(50);
    EXPECT_NE(Snapshot(0, 49), first);
}

TEST_F(NewPositionsTest, DemoModeIsKept)
{
    logic.SetMode(mdDemo);
    fake.TimerCalls.clear();
    logic.TickIndex = 5;
    logic.NewPositions(5);
    EXPECT_EQ(logic.Mode, mdDemo);
    EXPECT_EQ(logic.TickIndex, 0);
    EXPECT_TRUE(fake.TimerCalls.empty());
    logic.NewPositions(0);
    EXPECT_EQ(logic.Mode, mdDemo);
}

TEST_F(NewPositionsTest, OtherModesEndInPositions)
{
    for (const std::int32_t mode : {mdIdle, mdPositions, mdSearch, mdResult}) {
        SCOPED_TRACE(mode);
        logic.Mode = mode;
        logic.TickIndex = 4;
        logic.NewPositions(mode == mdResult ? 0 : 6);
        EXPECT_EQ(logic.Mode, mdPositions);
        EXPECT_EQ(logic.TickIndex, 0);
    }
}

// Steps 2, 4, 5, 6, 7 in this order: best cleared and set sorted before the redraw,
// sentinels written after the redraw and before the selection update.
TEST_F(NewPositionsTest, RedrawThenSentinelsThenSelection)
{
    LoadPositions(logic, kWorkedExample);
    logic.SearchFast();
    ASSERT_GT(logic.BestArea, 0);
    Fill({{900, 600, 0}, {300, 400, 1}, {600, 200, 2}});
    Positions[-1] = {1, 2, 0};
    Positions[3] = {3, 4, 0};

    bool redrawSeen = false;
    bool selectionSeen = false;
    fake.OnRedraw = [&] {
        redrawSeen = true;
        EXPECT_FALSE(selectionSeen);
        EXPECT_TRUE(SortedByXY());
        EXPECT_EQ(logic.BestArea, 0);
        EXPECT_EQ(Positions[-1].X, 1) << "sentinels are written after the redraw";
        EXPECT_EQ(Positions[3].X, 3);
    };
    fake.OnUpdateSelection = [&] {
        selectionSeen = true;
        EXPECT_TRUE(redrawSeen);
        EXPECT_EQ(Positions[-1].X, 0);
        EXPECT_EQ(Positions[-1].Y, 799);
        EXPECT_EQ(Positions[3].X, 1199);
        EXPECT_EQ(Positions[3].Y, 799);
    };
    logic.NewPositions(0);
    EXPECT_TRUE(redrawSeen);
    EXPECT_TRUE(selectionSeen);
    EXPECT_EQ(fake.Redraws, 2);
    EXPECT_EQ(fake.SelectionUpdates, 2);
}

TEST_F(NewPositionsTest, ClearBestZeroesAllFive)
{
    logic.BestX = 1;
    logic.BestY = 2;
    logic.BestW = 3;
    logic.BestH = 4;
    logic.BestArea = 12;
    logic.ClearBest();
    EXPECT_EQ(BestOf(logic), Best{});
}

} // namespace
} // namespace lacunex::test
