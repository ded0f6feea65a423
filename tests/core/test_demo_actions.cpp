// The demonstration's reactions to the user's commands when they run while it handles
// pending events (the buttons, the fields, a click on the picture, closing, a loaded
// file). Unless a case says otherwise it runs the worked example (300, 400), (600, 200),
// (900, 600) at minimum height 20, whose undisturbed demonstration takes 13 steps and 8
// repaints; the n-th handling of events follows the n-th repaint, after steps 1, 2, 5,
// 8, 9, 10, 11, 12.

#include "coretest.h"

#include <algorithm>
#include <optional>
#include <string>

namespace lacunex::test {
namespace {

// What a command left behind, for expectations that depend on it (random sets, fast
// results).
struct Seen {
    BestRect bestAfterAction;
    std::optional<Mode> modeAfterAction;
};

struct ActionCase {
    const char *name;
    int round; // the handling of events during which the user acts
    std::function<void(Session &, FakeServices &)> act;
    Mode modeAfterAction;                 // the mode when the command has returned
    int count;                            // the step count finally shown
    int repaints;                         // repaints in all (nested demonstration included)
    int eventRounds;                      // handlings of events in all
    std::optional<BestRect> expectedBest; // nullopt: the best the command left behind
    std::int32_t countAfter;
    // The status line's ending for a set prepared again while the demonstration went on.
    const char *restartedEnding = "";
};

void PrintTo(const ActionCase &c, std::ostream *os)
{
    *os << c.name;
}

class DemonstrationActions : public CoreTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(DemonstrationActions, StopOrLetItGoOn)
{
    const ActionCase &c = GetParam();
    loadPoints(session, WorkedExample);
    Seen seen;
    fake.atEventRound(c.round, [&] {
        c.act(session, fake);
        seen.bestAfterAction = session.best();
        seen.modeAfterAction = session.mode();
    });

    session.search(true);

    EXPECT_EQ(seen.modeAfterAction, c.modeAfterAction);
    EXPECT_EQ(fake.status(), std::to_string(c.count) + " itérations" +
                                 (c.modeAfterAction == Mode::Demo ? "" : " (interrompue)") +
                                 c.restartedEnding)
        << "a command that stopped it shows it was interrupted";
    EXPECT_EQ(session.mode(), Mode::Result);
    ASSERT_FALSE(fake.timerCalls.empty());
    EXPECT_TRUE(fake.timerCalls.back()) << "Result runs the timer";
    EXPECT_EQ(fake.repaints.size(), static_cast<std::size_t>(c.repaints));
    EXPECT_EQ(fake.eventRounds, c.eventRounds);
    // every step pauses but the one whose events stopped the demonstration: a stopped
    // demonstration unwinds without waiting
    const std::size_t stoppedRounds = c.modeAfterAction == Mode::Demo ? 0 : 1;
    EXPECT_EQ(fake.pauses.size(), static_cast<std::size_t>(c.repaints) - stoppedRounds);
    EXPECT_EQ(session.best(), c.expectedBest.value_or(seen.bestAfterAction));
    EXPECT_EQ(session.count(), c.countAfter);
    EXPECT_GE(session.shownStep().leftIndex, session.count());
    // nothing is painted after a command switched the mode away from Demo
    for (const RepaintRecord &r : fake.repaints)
        EXPECT_EQ(r.mode, Mode::Demo);
}

const BestRect WorkedBest = bestRect(300, 200, 899, 400);

INSTANTIATE_TEST_SUITE_P(
    Commands, DemonstrationActions,
    ::testing::Values(
        ActionCase{"NewWithoutCtrl", 2, [](Session &s, FakeServices &) { s.newSet(false); },
                   Mode::Positions, 2, 2, 2, BestRect{}, 3},
        ActionCase{"NewWithCtrlRunsTheFastSearch", 2,
                   [](Session &s, FakeServices &f) {
                       f.ctrlDown = true;
                       s.newSet(true);
                   },
                   Mode::Result, 2, 2, 2, std::nullopt, 3},
        ActionCase{"SearchWithoutCtrl", 3, [](Session &s, FakeServices &) { s.search(false); },
                   Mode::Result, 5, 3, 3, WorkedBest, 3},
        ActionCase{"SearchWithCtrlNestsASecondDemonstration", 2,
                   [](Session &s, FakeServices &f) {
                       f.ctrlDown = true;
                       s.search(true);
                       f.ctrlDown = false;
                   },
                   Mode::Result, 2, 10, 10, WorkedBest, 3},
        ActionCase{"CountChanged", 4, [](Session &s, FakeServices &) { s.setCount(5); },
                   Mode::Positions, 8, 4, 4, BestRect{}, 5},
        ActionCase{"MinHeightChangedGoesOn", 3,
                   [](Session &s, FakeServices &) { s.setMinHeight(4); }, Mode::Demo, 13, 8, 8,
                   WorkedBest, 3, " (meilleur des itérations 6 à 13)"},
        ActionCase{"LeftClickOutsideThePicture", 3,
                   [](Session &s, FakeServices &) {
                       s.pick({-1, 0});
                   },
                   Mode::Positions, 5, 3, 3, bestRect(0, 400, 900, 399), 3},
        ActionCase{"Closing", 1, [](Session &s, FakeServices &) { s.close(); }, Mode::Idle, 1, 1, 1,
                   bestRect(0, 0, 300, 799), 3}),
    [](const ::testing::TestParamInfo<ActionCase> &p) { return std::string(p.param.name); });

// ---------------------------------------------------------------- details per command

using DemonstrationActionDetails = CoreTest;

TEST_F(DemonstrationActionDetails, NewWithCtrlShowsTheFastTimeThenTheCount)
{
    loadPoints(session, WorkedExample);
    fake.clockStepMs = 7;
    BestRect fast;
    fake.atEventRound(2, [&] {
        fake.ctrlDown = true;
        session.newSet(true);
        fast = session.best();
        EXPECT_EQ(session.mode(), Mode::Result);
        EXPECT_EQ(fake.status(), "7 ms");
    });
    session.search(true);
    EXPECT_GT(fast.area, 0);
    EXPECT_EQ(session.best(), fast);
    // the step whose events stopped the demonstration does not pause
    EXPECT_EQ(fake.pauses, (std::vector<int>{250}));
    EXPECT_EQ(fake.status(), "2 itérations (interrompue)");
}

TEST_F(DemonstrationActionDetails, SearchWithoutCtrlPreparesTheSetAgainThenSearches)
{
    loadPoints(session, WorkedExample);
    const int redraws = fake.redraws;
    fake.clockStepMs = 3;
    fake.atEventRound(3, [&] {
        session.search(false);
        EXPECT_EQ(fake.redraws, redraws + 1) << "the set is prepared again before the search";
        EXPECT_EQ(fake.status(), "3 ms");
    });
    session.search(true);
    // statuses of the demonstration up to the click, the fast search's time, the
    // winding down (raise rule before each remaining pass), then the count
    EXPECT_EQ(fake.statusTexts,
              (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299",
                                        "3 ms", "dYmin = 399", "dYmin = 599", "dYmin = 1198",
                                        "5 itérations (interrompue)"}));
}

TEST_F(DemonstrationActionDetails, NestedDemonstrationRunsToItsEndFirst)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(2, [&] {
        fake.ctrlDown = true;
        session.search(true);
        fake.ctrlDown = false;
        EXPECT_EQ(fake.status(), "13 itérations");
        EXPECT_EQ(session.mode(), Mode::Result);
    });
    session.search(true);
    std::vector<int> pauses{250};
    pauses.insert(pauses.end(), 8, 1000);
    // the outer step whose events ran the nested one does not pause any more
    EXPECT_EQ(fake.pauses, pauses);
    EXPECT_EQ(fake.statusTexts,
              (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 20",
                                        "dYmin = 199", "dYmin = 200", "dYmin = 299", "dYmin = 399",
                                        "dYmin = 599", "dYmin = 1198", "13 itérations",
                                        "2 itérations (interrompue)"}));
    // the published step is the nested demonstration's last one
    EXPECT_EQ(session.shownStep().rect, (Rect{600, 0, 1199, 600}));
    EXPECT_FALSE(session.shownStep().better);
    ASSERT_EQ(fake.repaints.size(), 10u);
    EXPECT_EQ(fake.repaints[2].rect, (Rect{0, 0, 300, 799})) << "the nested one starts anew";
    EXPECT_EQ(fake.repaints[2].leftIndex, -1);
}

// Minimum height changed to 4 during the third handling of events (after step 5, when
// (0, 400, 900, 799) became the best and the working height 299): the best is cleared,
// the demonstration goes on with the working height 299 (not 4), and the first rectangle
// of the next pass now beats the empty best.
TEST_F(DemonstrationActionDetails, MinHeightChangeClearsBestAndKeepsTheWorkingHeight)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(3, [&] {
        session.setMinHeight(4);
        EXPECT_EQ(session.mode(), Mode::Demo);
        EXPECT_EQ(session.best().area, 0);
    });
    session.search(true);
    EXPECT_EQ(session.minHeight(), 4);
    ASSERT_EQ(fake.repaints.size(), 8u);
    const std::vector<bool> better = {true, true, true, true, true, true, false, false};
    for (std::size_t i = 0; i < better.size(); ++i)
        EXPECT_EQ(fake.repaints[i].better, better[i]) << "repaint " << i + 1;
    EXPECT_EQ(fake.repaints[3].rect, (Rect{300, 0, 600, 799}));
    EXPECT_EQ(fake.statusTexts,
              (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299",
                                        "dYmin = 399", "dYmin = 599", "dYmin = 1198",
                                        "13 itérations (meilleur des itérations 6 à 13)"}));
    EXPECT_EQ(fake.redraws, 2);
}

// A left click on the picture stops the demonstration and picks the nearest position; the
// driver still applies the raise rule before each remaining pass, with its status text,
// and keeps the best found so far.
TEST_F(DemonstrationActionDetails, LeftClickWindsDownWithRaiseRuleTexts)
{
    loadPoints(session, WorkedExample);
    fake.timerCalls.clear();
    fake.atEventRound(3, [&] { session.pick({590, 210}); });
    session.search(true);
    // best 900 x 399 = 359100: 359100 div 900 = 399, div 600 = 598, div 300 = 1197
    EXPECT_EQ(fake.statusTexts,
              (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299",
                                        "dYmin = 399", "dYmin = 598", "dYmin = 1197",
                                        "5 itérations (interrompue)"}));
    EXPECT_EQ(fake.timerCalls, (std::vector<bool>{false, true, true}))
        << "Demo, Positions (click), Result";
    EXPECT_EQ(session.selectedIndex(), 1) << "(600, 200) is the nearest";
}

TEST_F(DemonstrationActionDetails, ClosingStopsWithoutAnotherStep)
{
    loadPoints(session, WorkedExample);
    fake.timerCalls.clear();
    fake.atEventRound(1, [&] { session.close(); });
    session.search(true);
    EXPECT_EQ(fake.repaints.size(), 1u);
    EXPECT_EQ(fake.status(), "1 itérations (interrompue)");
    EXPECT_EQ(fake.timerCalls, (std::vector<bool>{false, false, true}))
        << "Demo, Idle (close), Result at the end";
}

// "Nb de points" changed to 256 during the pass of (300, 400) (the 5th handling of events,
// after step 9, inside a nested level): the wind-down walks the passes of the new set.
TEST_F(DemonstrationActionDetails, CountChangeInsideAPointPassWalksTheNewSet)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(5, [&] { session.setCount(256); });
    session.search(true);
    EXPECT_EQ(fake.status(), "9 itérations (interrompue)");
    EXPECT_EQ(fake.repaints.size(), 5u);
    EXPECT_EQ(session.count(), 256);
    EXPECT_EQ(session.shownStep().leftIndex, 256);
    EXPECT_EQ(session.best().area, 0);
    EXPECT_EQ(session.mode(), Mode::Result);
}

// A positions file of the same count loaded during the demonstration, here inside the
// nested level of the border pass (the 2nd handling of events). Entry 0 moves from
// (300, 400) to (300, 500); back in the border pass the found position's y is read again,
// so the next rectangle is (0, 500, 900, 799), better than the cleared best, and the
// working height rises to 224.
TEST_F(DemonstrationActionDetails, SetLoadedDuringTheDemoIsReadAfresh)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(2, [&] {
        loadPoints(session, {{900, 600}, {300, 500}, {600, 200}});
        EXPECT_EQ(session.mode(), Mode::Demo);
    });
    session.search(true);
    ASSERT_EQ(fake.repaints.size(), 8u);
    EXPECT_EQ(fake.repaints[2].rect, (Rect{0, 500, 900, 799}));
    EXPECT_TRUE(fake.repaints[2].better);
    EXPECT_EQ(fake.repaints[3].rect, (Rect{300, 0, 600, 799}));
    EXPECT_FALSE(fake.repaints[3].better);
    EXPECT_EQ(fake.statusTexts,
              (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 224",
                                        "dYmin = 299", "dYmin = 399", "dYmin = 599", "dYmin = 1198",
                                        "13 itérations (meilleur des itérations 3 à 13)"}));
    EXPECT_EQ(session.best(), bestRect(300, 200, 899, 400));
    EXPECT_EQ(fake.shownCounts, std::vector<std::int32_t>{3})
        << "only the first load changes what \"Nb de points\" shows";
}

// ---------------------------------------------------------------- loading a file

// A file loaded during the first handling of events. "Nb de points" shows at least two,
// so the demonstration stops exactly when what it shows changes.
struct LoadCase {
    const char *name;
    std::vector<Point> before; // the set the demonstration starts on
    std::vector<Point> loaded;
    bool goesOn;
    std::vector<std::int32_t> shownCounts; // what the load shows in "Nb de points"
};

void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class LoadDuringDemonstration : public CoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadDuringDemonstration, StopsOnlyWhenTheShownCountChanges)
{
    const LoadCase &c = GetParam();
    loadPoints(session, c.before);
    fake.shownCounts.clear();
    fake.timerCalls.clear();
    std::optional<Mode> modeAfterLoad;
    fake.atEventRound(1, [&] {
        loadPoints(session, c.loaded);
        modeAfterLoad = session.mode();
    });

    session.search(true);

    const auto loadedCount = static_cast<std::int32_t>(c.loaded.size());
    EXPECT_EQ(fake.shownCounts, c.shownCounts);
    EXPECT_EQ(session.countSetting(), std::max(loadedCount, 2));
    EXPECT_EQ(session.count(), loadedCount);
    EXPECT_EQ(modeAfterLoad, c.goesOn ? Mode::Demo : Mode::Positions);
    ASSERT_FALSE(fake.repaints.empty());
    if (c.goesOn) {
        EXPECT_GT(fake.repaints.size(), 1u) << "the demonstration examines the loaded set";
        EXPECT_EQ(fake.timerCalls, (std::vector<bool>{false, true})) << "Demo, Result";
    } else {
        EXPECT_EQ(fake.repaints.size(), 1u) << "nothing is examined after the load";
        EXPECT_EQ(fake.timerCalls, (std::vector<bool>{false, false, true, true}))
            << "Demo, Idle and Positions (load), Result";
    }
    for (const RepaintRecord &r : fake.repaints)
        EXPECT_EQ(r.mode, Mode::Demo);
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_GE(session.shownStep().leftIndex, session.count());
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadDuringDemonstration,
    ::testing::Values(
        LoadCase{"SameCountGoesOn", WorkedExample, {{900, 600}, {300, 500}, {600, 200}}, true, {}},
        LoadCase{"OtherCountStops",
                 WorkedExample,
                 {{900, 600}, {300, 500}, {600, 200}, {100, 700}},
                 false,
                 {4}},
        // one position shows as two: nothing changes in the field
        LoadCase{"OneAfterTwoGoesOn", {{300, 400}, {600, 200}}, {{500, 300}}, true, {}},
        LoadCase{"TwoAfterOneGoesOn", {{600, 400}}, {{300, 400}, {900, 200}}, true, {}},
        LoadCase{"TwoAfterThreeStops", WorkedExample, {{300, 400}, {900, 200}}, false, {2}}),
    [](const ::testing::TestParamInfo<LoadCase> &p) { return std::string(p.param.name); });

} // namespace
} // namespace lacunex::test
