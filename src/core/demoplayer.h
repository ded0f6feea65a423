#pragma once

#include "decisiontrace.h"
#include "geometry.h"
#include "search.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lacunex {

class WindowServices;

// The step a running demonstration shows: the examined rectangle, the pass's left
// position (-1 for the picture's left border) and whether the rectangle beat the best.
struct DemoStep {
    Rect rect;
    std::int32_t leftIndex = -1;
    bool better = false;
    friend bool operator==(const DemoStep &, const DemoStep &) = default;
};

// One examined rectangle of a demonstration as it was shown: the step, the best
// rectangle so far, the working minimum height in the status line and the step count;
// for explaining the step, also the entry found as its right side, the rectangles
// examined so far (this one included), the working minimum height its height was tested
// against, the best area before it and the decisions that led to it.
struct DemoFrame {
    DemoStep step;
    BestRect best;
    std::int32_t workingMinHeight = 0;
    std::int32_t stepCount = 0;
    std::int32_t rightIndex = 0;
    std::int32_t examinedCount = 0;
    std::int32_t testedMinHeight = 0;
    std::int32_t previousBestArea = 0;
    // The decisions that lead to it in the demonstration's decision trace, its verdict
    // the last.
    DecisionRange decisions{};
    friend bool operator==(const DemoFrame &, const DemoFrame &) = default;
};

// The recorded step the decision `index` belongs to: the first whose decisions reach past
// it; history.size() for the decisions after the last one.
std::size_t frameOfDecision(const std::vector<DemoFrame> &history, std::size_t index);

// How the last search that ended in the result mode went: the demonstration's totals, or
// all zero after a fast search.
struct DemoTotals {
    bool demonstration = false; // false: the fast search
    bool interrupted = false;   // a command stopped it before its last pass ended
    std::int32_t stepCount = 0;
    std::int32_t examinedCount = 0;
    std::int32_t workingMinHeight = 0;
    // The set was prepared again while it ran (another minimum height, a file opened):
    // the best rectangle was cleared then, and covers only the iterations after
    // restartedAfterStep and the rectangles after restartedAfterExamined.
    bool restarted = false;
    std::int32_t restartedAfterStep = 0;
    std::int32_t restartedAfterExamined = 0;
    friend bool operator==(const DemoTotals &, const DemoTotals &) = default;
};

// Pauses of the demonstration after each examined rectangle, without and with Ctrl held,
// at the normal speed.
inline constexpr int DemoPauseMs = 250;
inline constexpr int DemoSlowPauseMs = 1000;
// Speeds of the demonstration, as powers of two: x1/4 (1 s pauses) to x4 (62 ms).
inline constexpr int SlowestSpeed = -2;
inline constexpr int FastestSpeed = 2;

// Plays a demonstration for the user: records every examined rectangle, waits the pause
// after each at the chosen speed, and lets the user pause, walk back through the recorded
// steps and forward again. The sweep itself waits meanwhile, inside afterStep().
//
// The controls run while the demonstration waits (the window handles the user's keys
// during its pauses), so each of them ends the current wait for afterStep() to look again.
class DemoPlayer {
public:
    // `running` tells whether the demonstration still runs; the controls do nothing
    // otherwise, and a wait ends as soon as it turns false.
    DemoPlayer(WindowServices &services, std::function<bool()> running);

    // --- the user's controls ---

    // Pauses or resumes; resumed while showing a recorded step, the demonstration
    // replays the recorded steps at the current speed before examining new ones.
    void togglePause();
    // Paused: shows the next recorded step, or examines the next rectangle and stays
    // paused. Running: the rest of the current pause, or the next one, is skipped.
    void stepForward();
    // Pauses and shows the previous recorded step, down to the first one.
    void stepBack();
    // Paused, or after the end: shows the decision of the sweep `delta` places from the one
    // shown (-1 back, +1 forward); a plain step counts as its verdict's decision, the end
    // as one past the last, which brings the end back. Running, it pauses first. Paused on the
    // latest step, one past the decisions recorded so far examines the next rectangle and shows the
    // decision that follows. False when nothing changed.
    bool stepDecision(int delta);
    // Doubles or halves the speed, from x1/4 to x4; it stays for later demonstrations.
    void faster();
    void slower();

    bool paused() const { return paused_; }
    // 0 is x1, 1 is x2, -2 is x1/4.
    int speed() const { return speed_; }
    // The pause after an examined rectangle at the current speed.
    int pauseMilliseconds(bool ctrl) const;
    // Whether a recorded step is shown instead of the latest one (while running) or
    // instead of the end (after the end).
    bool reviewing() const
    {
        return ended_ ? shown_ < history_.size() : shown_ + 1 < history_.size();
    }
    // The recorded step on screen while reviewing; nullptr while the latest one is shown.
    const DemoFrame *reviewedFrame() const { return reviewing() ? &history_[shown_] : nullptr; }
    // The step count and examined count of the latest recorded step.
    std::int32_t latestStepCount() const { return latestStepCount_; }
    std::int32_t latestExaminedCount() const { return latestExaminedCount_; }
    // The examined rectangles recorded by the running demonstration, and the index of the
    // one on screen.
    const std::vector<DemoFrame> &history() const { return history_; }
    std::size_t shownIndex() const { return shown_; }
    // The decisions of the running or ended demonstration, kept and dropped with its
    // recorded steps; each step's DemoFrame::decisions indexes them. After the last
    // step's decisions come those that lead to the end.
    const DecisionTrace &decisions() const { return decisions_; }
    // The decision shown instead of a plain step (its index in decisions()), if any. The
    // step shown meanwhile is the one the decision belongs to: the examined rectangle it
    // leads to, or the last one for the decisions after it.
    std::optional<std::size_t> shownDecisionIndex() const { return decision_; }
    const DecisionEvent *shownDecision() const
    {
        return decision_ ? &decisions_[*decision_] : nullptr;
    }
    // The recorded step the decision `index` belongs to (see lacunex::frameOfDecision).
    std::size_t frameOfDecision(std::size_t index) const
    {
        return lacunex::frameOfDecision(history_, index);
    }
    // The trace the demonstration's recorder writes into.
    DecisionTrace &decisionRecording() { return decisions_; }

    // --- driven by the demonstration ---

    // A demonstration starts, nested or not: controls and a history of its own.
    void begin();
    // The outermost demonstration ended: nothing is paused, its end is shown and its
    // history stays until forget() or begin().
    void end();
    // After the end: shows the recorded step `delta` places from the one shown (-1 back,
    // +1 forward), one past the last being the end. False when nothing moved.
    bool reviewAfterEnd(int delta);
    // After the end: the end is shown again, not a recorded step.
    void showEnd();
    // The point set changed: the recorded steps refer to the old one.
    void forget();
    // Records the step just examined, which becomes the one shown.
    void record(const DemoFrame &frame);
    // After a step's events: waits while paused (replaying recorded steps once resumed),
    // then for the step's pause unless it is skipped; paused during that pause, it waits
    // again. Returns at once when the demonstration stops.
    void afterStep();

private:
    // Shows the recorded step at shown_: its picture and its status text.
    void showRecordedStep();
    // Waits while paused; returns once running on the latest step, or to examine one more
    // rectangle while paused.
    void holdWhilePaused();
    // Waits the pause after a step, shortened by the speed controls, ended by a skip, a
    // stop or the user's input waiting. True when the user paused meanwhile.
    bool waitStepPause();
    // A control acted: the current wait ends for afterStep() to look again.
    void controlActed();
    // Where the decision steps stand: the decision shown, a plain step's verdict, -1
    // before any, the decisions' count at the end.
    std::ptrdiff_t decisionCursor() const;
    // Shows the decision `index`, with the step it belongs to.
    void showDecision(std::size_t index);
    // Leaves a shown decision for the plain step `delta` away: forward, the rectangle
    // whose examination comes next (the decision's own unless it is its verdict); back,
    // the one before it. Returns that step's index, history_.size() past the last.
    std::size_t leaveDecision(int delta);

    WindowServices &services_;
    std::function<bool()> running_;
    bool paused_ = false;
    bool advance_ = false;      // paused at the latest step: examine the next one
    bool skipPause_ = false;    // running: the pause after this step is skipped
    bool controlActed_ = false; // a control acted during the current wait
    int speed_ = 0;
    std::vector<DemoFrame> history_;
    DecisionTrace decisions_;
    std::size_t shown_ = 0; // index of the shown step while reviewing
    std::int32_t latestStepCount_ = 0;
    std::int32_t latestExaminedCount_ = 0;
    bool ended_ = false; // the demonstration ended; shown_ == history_.size() is its end
    std::optional<std::size_t> decision_;        // the decision shown instead of a step
    std::optional<std::size_t> pendingDecision_; // to show once the sweep has recorded it
};

} // namespace lacunex
