// The demonstration's reactions to the window's handlers when they run while it handles
// pending events (the button and field handlers, closing, and the mode change of a left
// click on the picture). All cases run the worked example (300, 400), (600, 200), (900, 600),
// dYmin 20, whose undisturbed demonstration takes 13 steps and 8 repaints; the n-th
// handling of events follows the n-th repaint, after steps 1, 2, 5, 8, 9, 10, 11, 12.

#include "coretest.h"

#include <optional>
#include <string>

namespace lacunex::test {
namespace {

// What an action saw, for expectations that depend on it (random sets, fast results).
struct Seen {
    Best BestAfterAction;
    std::int32_t ModeAfterAction = -1;
};

struct ActionCase {
    const char *Name;
    int Round; // the handling of events during which the user acts
    std::function<void(Handlers &, FakeServices &, Seen &)> Act;
    std::int32_t ModeAfterAction;     // Mode when the handler has returned
    int Count;                        // the count finally shown
    int Repaints;                     // repaints in all (nested demonstration included)
    int EventRounds;                  // handlings of events in all
    std::optional<Best> ExpectedBest; // nullopt: the best the action left behind
    std::int32_t PosNbAfter;
};

class DemoActionTest : public CoreTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(DemoActionTest, StopsOrGoesOnAsDocumented)
{
    const ActionCase &c = GetParam();
    LoadPositions(logic, kWorkedExample);
    Seen seen;
    fake.AtEventRound(c.Round, [&] {
        c.Act(handlers, fake, seen);
        seen.BestAfterAction = BestOf(logic);
        seen.ModeAfterAction = logic.Mode;
    });

    logic.SearchDemo();

    EXPECT_EQ(seen.ModeAfterAction, c.ModeAfterAction);
    EXPECT_EQ(fake.Status(), std::to_string(c.Count) + " itérations");
    EXPECT_EQ(logic.Mode, mdResult);
    ASSERT_FALSE(fake.TimerCalls.empty());
    EXPECT_TRUE(fake.TimerCalls.back()) << "mdResult runs the timer";
    EXPECT_EQ(fake.Repaints.size(), static_cast<std::size_t>(c.Repaints));
    EXPECT_EQ(fake.EventRounds, c.EventRounds);
    EXPECT_EQ(fake.Pauses.size(), static_cast<std::size_t>(c.Repaints));
    EXPECT_EQ(BestOf(logic), c.ExpectedBest.value_or(seen.BestAfterAction));
    EXPECT_EQ(PosNb, c.PosNbAfter);
    EXPECT_GE(DemoPos, PosNb);
    // nothing is painted after the handler switched the mode away from mdDemo
    for (const RepaintRecord &r : fake.Repaints)
        EXPECT_EQ(r.Mode, mdDemo);
}

const Best kWorkedBest = MakeBest(300, 200, 899, 400);

INSTANTIATE_TEST_SUITE_P(
    Part1_3, DemoActionTest,
    ::testing::Values(ActionCase{"NewWithoutCtrl", 2,
                                 [](Handlers &h, FakeServices &, Seen &) { h.BtnNewClick(); },
                                 mdPositions, 2, 2, 2, Best{}, 3},
                      ActionCase{"NewWithCtrlRunsTheFastSearch", 2,
                                 [](Handlers &h, FakeServices &f, Seen &) {
                                     f.CtrlDown = true;
                                     h.BtnNewClick();
                                 },
                                 mdResult, 2, 2, 2, std::nullopt, 3},
                      ActionCase{"RunWithoutCtrl", 3,
                                 [](Handlers &h, FakeServices &, Seen &) { h.BtnRunClick(); },
                                 mdResult, 5, 3, 3, kWorkedBest, 3},
                      ActionCase{"RunWithCtrlNestsASecondDemonstration", 2,
                                 [](Handlers &h, FakeServices &f, Seen &) {
                                     f.CtrlDown = true;
                                     h.BtnRunClick();
                                     f.CtrlDown = false;
                                 },
                                 mdResult, 2, 10, 10, kWorkedBest, 3},
                      ActionCase{"PosNbChanged", 4,
                                 [](Handlers &h, FakeServices &, Seen &) { h.SePosNbChange(5); },
                                 mdPositions, 8, 4, 4, Best{}, 5},
                      ActionCase{"DyminChangedGoesOn", 3,
                                 [](Handlers &h, FakeServices &, Seen &) { h.SedYminChange(4); },
                                 mdDemo, 13, 8, 8, kWorkedBest, 3},
                      ActionCase{"LeftClickOnThePicture", 3,
                                 [](Handlers &h, FakeServices &, Seen &) { h.ImgLeftClick(); },
                                 mdPositions, 5, 3, 3, MakeBest(0, 400, 900, 399), 3},
                      ActionCase{"Closing", 1,
                                 [](Handlers &h, FakeServices &, Seen &) { h.FormCloseQuery(); },
                                 mdIdle, 1, 1, 1, MakeBest(0, 0, 300, 799), 3}),
    [](const ::testing::TestParamInfo<ActionCase> &p) { return std::string(p.param.Name); });

// ---------------------------------------------------------------- details per action

using DemoActionDetailTest = CoreTest;

TEST_F(DemoActionDetailTest, NewWithCtrlShowsTheFastTimeThenTheCount)
{
    LoadPositions(logic, kWorkedExample);
    fake.ClockStepMs = 7;
    Best fast;
    fake.AtEventRound(2, [&] {
        fake.CtrlDown = true;
        handlers.BtnNewClick();
        fast = BestOf(logic);
        EXPECT_EQ(logic.Mode, mdResult);
        EXPECT_EQ(fake.Status(), "7 ms");
    });
    logic.SearchDemo();
    EXPECT_GT(fast.Area, 0);
    EXPECT_EQ(BestOf(logic), fast);
    EXPECT_EQ(fake.Pauses, (std::vector<int>{250, 1000}));
    EXPECT_EQ(fake.Status(), "2 itérations");
}

TEST_F(DemoActionDetailTest, RunWithoutCtrlPreparesTheSetAgainThenSearches)
{
    LoadPositions(logic, kWorkedExample);
    const int redraws = fake.Redraws;
    fake.ClockStepMs = 3;
    fake.AtEventRound(3, [&] {
        handlers.BtnRunClick();
        EXPECT_EQ(fake.Redraws, redraws + 1) << "NewPositions(0) before the fast search";
        EXPECT_EQ(fake.Status(), "3 ms");
    });
    logic.SearchDemo();
    // statuses of the demonstration up to the click, the fast search's time, the
    // winding down (raise rule before each remaining pass), then the count
    EXPECT_EQ(
        fake.StatusTexts,
        (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299", "3 ms",
                                  "dYmin = 399", "dYmin = 599", "dYmin = 1198", "5 itérations"}));
}

TEST_F(DemoActionDetailTest, NestedDemonstrationRunsToItsEndFirst)
{
    LoadPositions(logic, kWorkedExample);
    fake.AtEventRound(2, [&] {
        fake.CtrlDown = true;
        handlers.BtnRunClick();
        fake.CtrlDown = false;
        EXPECT_EQ(fake.Status(), "13 itérations");
        EXPECT_EQ(logic.Mode, mdResult);
    });
    logic.SearchDemo();
    std::vector<int> pauses{250};
    pauses.insert(pauses.end(), 8, 1000);
    pauses.push_back(250);
    EXPECT_EQ(fake.Pauses, pauses);
    EXPECT_EQ(
        fake.StatusTexts,
        (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 20",
                                  "dYmin = 199", "dYmin = 200", "dYmin = 299", "dYmin = 399",
                                  "dYmin = 599", "dYmin = 1198", "13 itérations", "2 itérations"}));
    // the published step is the nested demonstration's last one
    EXPECT_EQ(DemoRect, (TRect{600, 0, 1199, 600}));
    EXPECT_FALSE(DemoBetter);
    ASSERT_EQ(fake.Repaints.size(), 10u);
    EXPECT_EQ(fake.Repaints[2].Rect, (TRect{0, 0, 300, 799})) << "the nested one starts anew";
    EXPECT_EQ(fake.Repaints[2].Pos, -1);
}

// dYmin changed to 4 during the third handling of events (after step 5, when
// (0, 400, 900, 799) became the best and dYcur 299): the best is cleared, the
// demonstration goes on with dYcur 299 (not 4), and the first rectangle of the next pass
// now beats the empty best.
TEST_F(DemoActionDetailTest, DyminChangeClearsBestAndKeepsTheWorkingHeight)
{
    LoadPositions(logic, kWorkedExample);
    fake.AtEventRound(3, [&] {
        handlers.SedYminChange(4);
        EXPECT_EQ(logic.Mode, mdDemo);
        EXPECT_EQ(logic.BestArea, 0);
    });
    logic.SearchDemo();
    EXPECT_EQ(dYmin, 4);
    ASSERT_EQ(fake.Repaints.size(), 8u);
    const std::vector<bool> better = {true, true, true, true, true, true, false, false};
    for (std::size_t i = 0; i < better.size(); ++i)
        EXPECT_EQ(fake.Repaints[i].Better, better[i]) << "repaint " << i + 1;
    EXPECT_EQ(fake.Repaints[3].Rect, (TRect{300, 0, 600, 799}));
    EXPECT_EQ(
        fake.StatusTexts,
        (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299",
                                  "dYmin = 399", "dYmin = 599", "dYmin = 1198", "13 itérations"}));
    EXPECT_EQ(fake.Redraws, 2);
}

// A left click stops the demonstration; the driver still applies the raise rule before
// each remaining pass, with its status text, and keeps the best found so far.
TEST_F(DemoActionDetailTest, LeftClickWindsDownWithRaiseRuleTexts)
{
    LoadPositions(logic, kWorkedExample);
    fake.TimerCalls.clear();
    fake.AtEventRound(3, [&] { handlers.ImgLeftClick(); });
    logic.SearchDemo();
    // best 900 x 399 = 359100: 359100 div 900 = 399, div 600 = 598, div 300 = 1197
    EXPECT_EQ(fake.StatusTexts, (std::vector<std::string>{
                                    "dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 299",
                                    "dYmin = 399", "dYmin = 598", "dYmin = 1197", "5 itérations"}));
    EXPECT_EQ(fake.TimerCalls, (std::vector<bool>{false, true, true}))
        << "mdDemo, mdPositions (click), mdResult";
}

TEST_F(DemoActionDetailTest, ClosingStopsWithoutAnotherStep)
{
    LoadPositions(logic, kWorkedExample);
    fake.TimerCalls.clear();
    fake.AtEventRound(1, [&] { handlers.FormCloseQuery(); });
    logic.SearchDemo();
    EXPECT_EQ(fake.Repaints.size(), 1u);
    EXPECT_EQ(fake.Status(), "1 itérations");
    EXPECT_EQ(fake.TimerCalls, (std::vector<bool>{false, false, true}))
        << "mdDemo, mdIdle (close), mdResult at the end";
}

// "Nb de points" changed to 256 during the pass of (300, 400) (the 5th handling of events,
// after step 9, inside a nested level): the wind-down walks the passes of the new set.
TEST_F(DemoActionDetailTest, PosNbChangeInsideAPointPassWalksTheNewSet)
{
    LoadPositions(logic, kWorkedExample);
    fake.AtEventRound(5, [&] { handlers.SePosNbChange(256); });
    logic.SearchDemo();
    EXPECT_EQ(fake.Status(), "9 itérations");
    EXPECT_EQ(fake.Repaints.size(), 5u);
    EXPECT_EQ(PosNb, 256);
    EXPECT_EQ(DemoPos, 256);
    EXPECT_EQ(logic.BestArea, 0);
    EXPECT_EQ(logic.Mode, mdResult);
}

// A positions file loaded during the demonstration (PosNb and the positions
// filled, then NewPositions(0)), here inside the nested level of the border pass (the 2nd
// handling of events). Positions[0] moves from (300, 400) to (300, 500); back in the
// border pass the found position's Y is read again (step 14), so the next rectangle is
// (0, 500, 900, 799), better than the cleared best, and dYcur rises to 224.
TEST_F(DemoActionDetailTest, SetLoadedDuringTheDemoIsReadAfresh)
{
    LoadPositions(logic, kWorkedExample);
    fake.AtEventRound(2, [&] {
        LoadPositions(logic, {{900, 600}, {300, 500}, {600, 200}});
        EXPECT_EQ(logic.Mode, mdDemo);
    });
    logic.SearchDemo();
    ASSERT_EQ(fake.Repaints.size(), 8u);
    EXPECT_EQ(fake.Repaints[2].Rect, (TRect{0, 500, 900, 799}));
    EXPECT_TRUE(fake.Repaints[2].Better);
    EXPECT_EQ(fake.Repaints[3].Rect, (TRect{300, 0, 600, 799}));
    EXPECT_FALSE(fake.Repaints[3].Better);
    EXPECT_EQ(fake.StatusTexts,
              (std::vector<std::string>{"dYmin = 20", "dYmin = 199", "dYmin = 200", "dYmin = 224",
                                        "dYmin = 299", "dYmin = 399", "dYmin = 599", "dYmin = 1198",
                                        "13 itérations"}));
    EXPECT_EQ(BestOf(logic), MakeBest(300, 200, 899, 400));
}

} // namespace
} // namespace lacunex::test
