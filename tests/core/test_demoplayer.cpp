// A demonstration used impatiently (nested without end, stopped deep inside) and as a
// teaching tool (paused, stepped forward and back, replayed, at other speeds). All cases
// run the worked example (300, 400), (600, 200), (900, 600) with minimum height 20:
// undisturbed, its demonstration examines 8 rectangles in 13 steps.

#include "coretest.h"

#include <algorithm>
#include <functional>
#include <string>

namespace lacunex::test {
namespace {

using DemonstrationNesting = CoreTest;

TEST_F(DemonstrationNesting, EndsCleanlyAtTheDepthLimit)
{
    loadPoints(session, WorkedExample);
    // Ctrl+"Chercher" at every handling of events, as a queue of clicks gives it.
    for (int round = 1; round <= 200; ++round)
        fake.atEventRound(round, [&] { session.search(true); });

    session.search(true);

    // each demonstration starts by showing the minimum height
    EXPECT_EQ(std::count(fake.statusTexts.begin(), fake.statusTexts.end(), "dYmin = 20"),
              MaxNestedDemonstrations);
    // the innermost one ran to its end, beeping at each of its 8 handlings of events;
    // every outer one then wound down with the one step it had taken
    EXPECT_EQ(fake.beeps, 8);
    EXPECT_EQ(fake.status(), "1 itérations (interrompue)");
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_FALSE(session.demonstrationRunning());
    EXPECT_EQ(fake.pauses.size(), 8u) << "only the innermost one paused";
}

TEST_F(DemonstrationNesting, StopDeepInsideUnwindsWithoutAnotherPause)
{
    loadPoints(session, WorkedExample);
    for (int round = 1; round <= 5; ++round)
        fake.atEventRound(round, [&] { session.search(true); });
    fake.atEventRound(6, [&] { session.close(); });

    session.search(true);

    EXPECT_TRUE(fake.pauses.empty());
    EXPECT_EQ(fake.repaints.size(), 6u);
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_FALSE(session.demonstrationRunning());
}

// What an undisturbed demonstration shows: its examined rectangles in order, its status
// texts, its best rectangle.
struct DemoRun {
    std::vector<Rect> rects;
    std::vector<std::string> statuses;
    BestRect best;
};

// Runs a demonstration with the given controls applied; the examined rectangles are the
// distinct steps the picture showed while not reviewing.
DemoRun runWith(SessionRig &rig, const std::function<void(SessionRig &)> &script)
{
    loadPoints(rig.session, WorkedExample);
    DemoRun run;
    rig.fake.onRepaint = [&] {
        if (rig.session.mode() != Mode::Demo || rig.session.player().reviewing())
            return;
        const Rect r = rig.session.shownStep().rect;
        if (run.rects.empty() || run.rects.back() != r)
            run.rects.push_back(r);
    };
    script(rig);
    const auto before = static_cast<std::ptrdiff_t>(rig.fake.statusTexts.size());
    rig.session.search(true);
    run.statuses.assign(rig.fake.statusTexts.begin() + before, rig.fake.statusTexts.end());
    run.best = rig.session.best();
    return run;
}

// The status texts without those a reviewed step showed again.
std::vector<std::string> withoutReplays(std::vector<std::string> texts,
                                        const std::vector<std::string> &reference)
{
    std::vector<std::string> out;
    std::size_t next = 0;
    for (const std::string &t : texts)
        if (next < reference.size() && t == reference[next]) {
            out.push_back(t);
            ++next;
        }
    return out;
}

class DemonstrationControls : public CoreTest {
protected:
    DemoRun undisturbed()
    {
        SessionRig reference;
        return runWith(reference, [](SessionRig &) {});
    }
};

TEST_F(DemonstrationControls, PauseHoldsUntilResumed)
{
    const DemoRun expected = undisturbed();
    const DemoRun run = runWith(rig, [](SessionRig &r) {
        r.fake.atEventRound(2, [&r] { r.session.player().togglePause(); });
        r.fake.onWaits({[&r] {
                            EXPECT_TRUE(r.session.player().paused());
                            EXPECT_EQ(r.fake.repaints.size(), 3u) << "2 steps and the pause";
                        },
                        [&r] { r.session.player().togglePause(); }});
    });
    EXPECT_EQ(fake.waits, 2);
    EXPECT_EQ(run.rects, expected.rects);
    EXPECT_EQ(run.statuses, expected.statuses);
    EXPECT_EQ(run.best, expected.best);
    // resumed, the held step still pauses before the next one
    EXPECT_EQ(fake.pauses.size(), 8u);
}

TEST_F(DemonstrationControls, OneStepForwardIsOneExaminedRectangle)
{
    const DemoRun expected = undisturbed();
    std::vector<std::size_t> examinedAtWait;
    const DemoRun run = runWith(rig, [&](SessionRig &r) {
        r.fake.atEventRound(1, [&r] { r.session.player().togglePause(); });
        auto step = [&r, &examinedAtWait] {
            examinedAtWait.push_back(r.session.player().history().size());
            r.session.player().stepForward();
        };
        r.fake.onWaits({step, step, step, [&r] { r.session.player().togglePause(); }});
    });
    EXPECT_EQ(examinedAtWait, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(run.rects, expected.rects);
    EXPECT_EQ(run.statuses, expected.statuses);
    EXPECT_EQ(run.best, expected.best);
    // stepped steps do not pause: 8 rectangles, 3 stepped past, the 4th resumed
    EXPECT_EQ(fake.pauses.size(), 8u - 3u);
}

TEST_F(DemonstrationControls, StepBackShowsTheRecordedStepThenForwardReplaysTheSame)
{
    const DemoRun expected = undisturbed();
    std::vector<DemoFrame> seen;
    std::vector<std::string> shownStatus;
    const DemoRun run = runWith(rig, [&](SessionRig &r) {
        r.fake.atEventRound(4, [&r] { r.session.player().stepBack(); });
        auto look = [&r, &seen, &shownStatus] {
            seen.push_back(
                {r.session.shownStep(), r.session.shownBest(), 0, r.session.shownStepCount()});
            shownStatus.push_back(r.fake.status());
        };
        r.fake.onWaits({[&, look] {
                            look();
                            r.session.player().stepBack();
                        },
                        [&, look] {
                            look();
                            r.session.player().stepBack();
                            r.session.player().stepBack(); // stays at the first step
                        },
                        [&, look] {
                            look();
                            r.session.player().stepForward();
                        },
                        [&, look] {
                            look();
                            r.session.player().togglePause(); // replays the rest, then goes on
                        }});
    });
    ASSERT_EQ(seen.size(), 4u);
    // the 4th rectangle was on screen; one step back shows the 3rd as it was then
    EXPECT_EQ(seen[0].step.rect, expected.rects[2]);
    EXPECT_EQ(seen[1].step.rect, expected.rects[1]);
    EXPECT_EQ(seen[2].step.rect, expected.rects[0]);
    EXPECT_EQ(seen[3].step.rect, expected.rects[1]);
    EXPECT_EQ(seen[2].step.leftIndex, -1);
    EXPECT_TRUE(seen[2].step.better);
    EXPECT_EQ(seen[2].best, bestRect(0, 0, 300, 799)) << "the best as it was at step 1";
    EXPECT_EQ(seen[2].stepCount, 1);
    EXPECT_EQ(shownStatus[2], "dYmin = 199") << "the status text of step 1";
    EXPECT_EQ(run.rects, expected.rects);
    EXPECT_EQ(withoutReplays(run.statuses, expected.statuses), expected.statuses);
    EXPECT_EQ(fake.status(), "13 itérations");
    EXPECT_EQ(run.best, expected.best);
}

TEST_F(DemonstrationControls, ResumingWhileReviewingReplaysAtTheCurrentSpeed)
{
    runWith(rig, [](SessionRig &r) {
        r.fake.atEventRound(3, [&r] {
            r.session.player().faster();
            r.session.player().stepBack();
            r.session.player().stepBack();
        });
        r.fake.onWaits({[&r] { r.session.player().togglePause(); }});
    });
    // 250, 250 before; the replay of step 2 at x2; then the live step 3 and the rest
    EXPECT_EQ(fake.pauses, (std::vector<int>{250, 250, 125, 125, 125, 125, 125, 125, 125}));
}

// After the end, Ctrl+← and Ctrl+→ walk every decision of the trace, each shown with the
// examined rectangle it leads to, and past the last one the end comes back; a changed set
// drops them.
TEST_F(DemonstrationControls, DecisionStepsAfterTheEndWalkEveryDecision)
{
    EXPECT_FALSE(session.stepDecision(1)) << "no demonstration yet";
    loadPoints(session, WorkedExample);
    session.search(true);
    const DemoPlayer &player = session.player();
    const auto &history = player.history();
    const std::size_t count = player.decisions().size();
    ASSERT_EQ(count, 57u);
    EXPECT_FALSE(session.stepDecision(1)) << "nothing after the end";
    std::size_t back = 0;
    while (session.stepDecision(-1)) {
        ++back;
        const std::size_t shown = *player.shownDecisionIndex();
        EXPECT_EQ(shown, count - back);
        const std::size_t frame = player.frameOfDecision(shown);
        // The decision leads to the examined rectangle the player shows meanwhile.
        if (frame < history.size()) {
            EXPECT_EQ(player.decisions()[shown].examinedIndex, history[frame].examinedCount - 1);
            EXPECT_EQ(player.reviewedFrame(), &history[frame]);
        }
        EXPECT_EQ(fake.status(), "dYmin = " + std::to_string(player.decisions()[shown].minHeight));
    }
    EXPECT_EQ(back, count);
    EXPECT_EQ(player.shownDecisionIndex(), std::optional<std::size_t>(0));
    for (std::size_t i = 1; i < count; ++i)
        ASSERT_TRUE(session.stepDecision(1));
    EXPECT_TRUE(session.stepDecision(1)) << "past the last decision: the end";
    EXPECT_EQ(player.shownDecision(), nullptr);
    EXPECT_FALSE(player.reviewing());
    EXPECT_EQ(fake.status(), "13 itérations");

    ASSERT_TRUE(session.stepDecision(-1));
    loadPoints(session, WorkedExample);
    EXPECT_EQ(player.shownDecision(), nullptr);
    EXPECT_FALSE(session.stepDecision(-1));
}

TEST_F(DemonstrationControls, EscapeStopsAsAClickOutsideThePicture)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(2, [&] { session.stopDemonstration(); });
    session.search(true);
    EXPECT_EQ(fake.status(), "2 itérations (interrompue)");
    EXPECT_EQ(session.mode(), Mode::Result);
    EXPECT_EQ(session.best(), bestRect(0, 0, 600, 400));
}

TEST(DemonstrationSpeed, PausesFromAQuarterToFourTimesTheSpeed)
{
    SessionRig rig;
    Session &s = rig.session;
    EXPECT_EQ(s.player().pauseMilliseconds(false), 250);
    EXPECT_EQ(s.player().pauseMilliseconds(true), 1000);
    s.player().faster();
    EXPECT_EQ(s.player().pauseMilliseconds(false), 125);
    s.player().faster();
    s.player().faster();
    EXPECT_EQ(s.player().speed(), FastestSpeed);
    EXPECT_EQ(s.player().pauseMilliseconds(false), 62);
    EXPECT_EQ(s.player().pauseMilliseconds(true), 250);
    for (int i = 0; i < 6; ++i)
        s.player().slower();
    EXPECT_EQ(s.player().speed(), SlowestSpeed);
    EXPECT_EQ(s.player().pauseMilliseconds(false), 1000);
    EXPECT_EQ(s.player().pauseMilliseconds(true), 4000);
}

TEST_F(DemonstrationControls, SpeedStaysForTheNextDemonstration)
{
    loadPoints(session, WorkedExample);
    fake.atEventRound(1, [&] { session.player().slower(); });
    session.search(true);
    session.search(true);
    EXPECT_EQ(fake.pauses.size(), 16u);
    EXPECT_TRUE(
        std::all_of(fake.pauses.begin(), fake.pauses.end(), [](int ms) { return ms == 500; }));
    EXPECT_FALSE(session.player().paused());
    EXPECT_EQ(session.player().history().size(), 8u) << "the last demonstration's steps stay";
    EXPECT_FALSE(session.player().reviewing());
    session.setMinHeight(session.minHeight());
    EXPECT_TRUE(session.player().history().empty()) << "until the set is prepared again";
}

// What the window's input does inside a pause: the player's controls act at once and the
// wait goes on or ends accordingly; other input ends the wait so that its step comes now.
struct InsidePauseCase {
    const char *name;
    std::function<int(Session &, int)> during; // runs inside the 1st pause; returns ms left
    std::vector<int> pauses;                   // every pause asked for
    std::size_t rectsBeforeWait;               // rectangles shown before the first wait
};

class ControlsInsideAPause : public CoreTest,
                             public ::testing::WithParamInterface<InsidePauseCase> {};

TEST_P(ControlsInsideAPause, ActAtOnce)
{
    const InsidePauseCase &c = GetParam();
    loadPoints(session, WorkedExample);
    fake.onPause = [&](int ms) -> int {
        if (fake.pauses.size() != 1)
            return 0;
        return c.during(session, ms);
    };
    std::size_t rects = 0;
    std::size_t rectsAtWait = 0;
    Rect last;
    fake.onRepaint = [&] {
        if (session.mode() == Mode::Demo && session.shownStep().rect != last) {
            last = session.shownStep().rect;
            ++rects;
        }
    };
    fake.onWaits({[&] {
        rectsAtWait = rects;
        session.player().togglePause();
    }});
    session.search(true);
    std::vector<int> first(fake.pauses.begin(),
                           fake.pauses.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                     fake.pauses.size(), c.pauses.size())));
    EXPECT_EQ(first, c.pauses);
    if (c.rectsBeforeWait > 0) {
        EXPECT_EQ(rectsAtWait, c.rectsBeforeWait);
    }
    EXPECT_EQ(fake.status(), "13 itérations") << "the steps themselves never change";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlsInsideAPause,
    ::testing::Values(
        // Space 100 ms into the first pause: the wait ends and the demonstration holds
        // on the 1st rectangle; resumed, the next pause is a whole one.
        InsidePauseCase{"Space",
                        [](Session &s, int ms) {
                            s.player().togglePause();
                            return ms - 100;
                        },
                        {250, 250},
                        1},
        // "+" 100 ms into a 250 ms pause: x2 makes it 125 ms, 25 ms are left to wait.
        InsidePauseCase{"Faster",
                        [](Session &s, int ms) {
                            s.player().faster();
                            return ms - 100;
                        },
                        {250, 25, 125},
                        0},
        // "-" 100 ms in: x1/2 makes it 500 ms, 400 ms are left.
        InsidePauseCase{"Slower",
                        [](Session &s, int ms) {
                            s.player().slower();
                            return ms - 100;
                        },
                        {250, 400, 500},
                        0},
        // Right arrow: the rest of this pause is skipped.
        InsidePauseCase{"Right",
                        [](Session &s, int ms) {
                            s.player().stepForward();
                            return ms - 100;
                        },
                        {250, 250},
                        0},
        // Other input waits: the pause ends without a control, no second wait for it.
        InsidePauseCase{"Input", [](Session &, int ms) { return ms - 100; }, {250, 250}, 0}),
    [](const ::testing::TestParamInfo<InsidePauseCase> &param) { return param.param.name; });

} // namespace
} // namespace lacunex::test
