#pragma once

#include "demoplayer.h"
#include "geometry.h"
#include "pointset.h"
#include "search.h"
#include "settings.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace lacunex {

class WindowServices;
namespace sweep {
struct Context;
}

// What the picture area shows over the picture, and whether the walk timer runs.
enum class Mode {
    Idle,      // nothing animated: while a command switches over, and on closing
    Positions, // the positions, with the timer walking through them and the picked one
    Search,    // the fast search runs
    Result,    // the best rectangle of the last search
    Demo,      // the demonstration runs
};

// A point set as an edit leaves it, with the number of its picked position (-1: none):
// what undoing or redoing an edit brings back.
struct EditState {
    std::vector<Position> positions;
    std::int32_t pickedNumber = -1;
    std::int32_t countSetting = 0; // what "Nb de points" shows; 0: the positions' count
    friend bool operator==(const EditState &, const EditState &) = default;
};

// Demonstrations nested inside one another by Ctrl+"Chercher" during a demonstration;
// each level holds a stack of event handling and sweep, so a further one only beeps.
inline constexpr int MaxNestedDemonstrations = 16;

// One run of the program's model: the point set, the settings, the display mode, the
// best rectangle, the demonstration's step and the picked position, with the user's
// commands. It reaches its window only through WindowServices.
//
// The demonstration handles pending events after every examined rectangle, so any
// command, a nested demonstration included, can run inside it. Each demonstration
// therefore keeps its working values to itself and reads the mode, the count and the
// positions afresh at every step: a command that sets another mode stops it, one that
// prepares the same set again leaves it running over the prepared set.
class Session {
public:
    explicit Session(WindowServices &services);
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // --- the user's commands ---

    // Start-up: 20 random positions shown, the walk running, nothing picked.
    void start();
    // "Nouveau": a new random set of the current count; with Ctrl, then the fast search.
    void newSet(bool ctrl);
    // "Chercher": with Ctrl the demonstration; otherwise the fast search, after stopping
    // a running demonstration and preparing the same set again.
    void search(bool ctrl);
    // "Nb de points" changed: a new random set of that many positions (2 to 256; any
    // other count changes nothing).
    void setCount(std::int32_t count);
    // "Hauteur mini" changed: the same set prepared again; a demonstration goes on.
    void setMinHeight(std::int32_t minHeight);
    // A left click on the picture, at a picture point (x < 0: outside the picture):
    // shows the positions and picks the nearest one.
    void pick(Point picturePoint);
    // The walk timer's tick: highlights the next position.
    void tick();
    // Closing the window: everything animated stops.
    void close();
    // Makes the given positions (1 to 256, inside the picture) the point set, as a
    // loaded file does: "Nb de points" shows their count and, when that changes what it
    // shows, a running demonstration stops. False, changing nothing, for no positions.
    bool load(std::span<const Position> positions);

    // --- editing the set with the mouse, while no demonstration runs ---
    // After every edit the set is sorted again, the best rectangle cleared, the mode is
    // Positions, the picture is drawn anew and "Nb de points" shows the new count. Edits
    // keep every position inside the picture, 2 to 256 positions and their numbers
    // 0 .. count - 1.

    // Moves the picked position to the picture point, brought inside the picture; it
    // stays picked. False when nothing is picked.
    bool moveSelected(Point picturePoint);
    // Adds a position at the picture point with the next number and picks it. False with
    // 256 positions already or a point outside the picture.
    bool addPosition(Point picturePoint);
    // Removes the picked position; the positions numbered after it move down one number,
    // and nothing is picked afterwards. False when nothing is picked or only 2 remain.
    bool removeSelected();
    // The set, its pick and the count shown as they stand, and bringing such a state
    // back (undo, redo), also over a set that replaced it.
    EditState editState() const;
    void restoreEdit(const EditState &state);
    // Whether a demonstration runs (or still winds down): editing waits until it ended.
    bool demonstrationRunning() const { return demoDepth_ > 0; }

    // --- the running demonstration's controls ---

    // Pausing, stepping and the speed of a running demonstration.
    DemoPlayer &player() { return player_; }
    const DemoPlayer &player() const { return player_; }
    // Stops the demonstration as a click outside the picture does.
    void stopDemonstration();
    // After a demonstration ended, while its end shows: ← (-1) and → (+1) walk through
    // its recorded steps, kept until the set changes; one past the last brings the end
    // back. False when it does nothing (no ended demonstration, no step that way).
    bool reviewEndedDemonstration(int delta);
    // While a demonstration runs (pausing it first) or after its end while its steps are
    // kept: shows the sweep's decision `delta` places from the one shown, the status line
    // with the dYmin it leaves. False when it does nothing.
    bool stepDecision(int delta);
    // Whether an ended demonstration's recorded steps can be walked through now.
    bool endedDemonstrationShown() const
    {
        return mode_ == Mode::Result && lastSearch_.demonstration && demoDepth_ == 0 &&
               !player_.history().empty();
    }
    // The step, best rectangle and step count on screen: the latest ones, or a recorded
    // step's while the player shows one.
    const DemoStep &shownStep() const
    {
        const DemoFrame *f = player_.reviewedFrame();
        return f != nullptr ? f->step : demoStep_;
    }
    const BestRect &shownBest() const
    {
        const DemoFrame *f = player_.reviewedFrame();
        return f != nullptr ? f->best : best_;
    }
    std::int32_t shownStepCount() const
    {
        const DemoFrame *f = player_.reviewedFrame();
        return f != nullptr ? f->stepCount : player_.latestStepCount();
    }

    // The totals of the last search that ended in the result mode.
    const DemoTotals &lastSearch() const { return lastSearch_; }
    // The working minimum height (dYmin) the status line showed last during a
    // demonstration: the running one's, also while it has no recorded step to show.
    std::int32_t demoMinHeight() const { return demoMinHeight_; }
    // The best rectangle of the last demonstration that ran to its end over the set as it
    // stands, at the minimum height in force; area 0 when there is none.
    const BestRect &demonstrationAnswer() const { return demonstrationAnswer_; }
    // Point sets prepared so far (new, edited, loaded, or sorted again for another minimum
    // height): a new number means the set on screen is not the one any more.
    std::uint32_t preparedSets() const { return preparedSets_; }
    // The time the last fast search took, measured on the monotonic clock, and the
    // prepared set it ran on.
    struct SearchTime {
        std::uint32_t preparedSet = 0;
        std::uint64_t microseconds = 0;
    };
    const SearchTime &fastSearchTime() const { return fastSearchTime_; }

    // --- state, read by the window and its painter ---

    const PointSet &points() const { return points_; }
    std::int32_t count() const { return points_.count(); }
    std::int32_t countSetting() const { return countSetting_; }
    std::int32_t minHeight() const { return minHeight_; }
    Mode mode() const { return mode_; }
    std::int32_t walkIndex() const { return walkIndex_; }
    const BestRect &best() const { return best_; }
    // Whether the best rectangle is the answer of a search that ran to its end over the
    // set as it stands: not what an interrupted demonstration found so far, nor what one
    // found after the set was prepared again during it.
    bool bestIsAnswer() const { return bestIsAnswer_; }
    // Index of the picked position; -1 while nothing is picked, which makes the marker
    // stand on the left sentinel, the picture's bottom-left corner.
    std::int32_t selectedIndex() const { return selectedIndex_; }

private:
    // The steps the commands are made of.
    // Changes the display mode; entering Positions restarts the walk, and the timer
    // runs in every mode but Idle and Demo.
    void setMode(Mode mode);
    // A new random set of `count` positions (2 to 256), then prepared.
    void newRandomSet(std::int32_t count);
    // The current set prepared again: the best cleared, sorted, the picture drawn, the
    // sentinels placed and the selection kept in the set.
    void prepareAgain();
    // Finds the largest empty rectangle at full speed and shows the milliseconds taken.
    void searchFast();
    // Runs the search step by step, showing, handling events and pausing after each
    // examined rectangle, until it ends or the mode changes.
    void runDemonstration();

    // What the demonstration does at each step of the sweep: shows it, handles events,
    // waits; and it stops once the mode is no longer Demo.
    struct DemoSteps {
        Session &session;
        bool running() const;
        void minHeightRaised(const sweep::Context &c);
        void recorded(const DemoFrame &frame);
    };
    void showWorkingMinHeight(const sweep::Context &c);
    // Shows the last search's totals in the status line, as its end leaves them.
    void showDemonstrationTotals();
    // Makes the given positions (at most 256) the real ones, not yet prepared.
    void replacePositions(std::span<const Position> positions);
    // Prepares an edited set: shown count, sorted, drawn, the given number picked.
    void finishEdit(std::int32_t pickedNumber, std::int32_t countSetting = 0);
    std::int32_t random(std::int32_t n);

    WindowServices &services_;
    PointSet points_;
    std::int32_t countSetting_ = StartCount; // what "Nb de points" shows
    std::int32_t minHeight_ = StartMinHeight;
    Mode mode_ = Mode::Idle;
    std::int32_t walkIndex_ = 0;
    BestRect best_;
    bool bestIsAnswer_ = false;
    bool iterationsShown_ = false; // the status line shows a demonstration's iterations
    DemoStep demoStep_;
    DemoTotals lastSearch_;
    std::uint32_t preparedSets_ = 0; // sets prepared so far
    SearchTime fastSearchTime_;
    std::int32_t demoMinHeight_ = StartMinHeight;
    BestRect demonstrationAnswer_;
    // The latest preparation of the set during the running demonstration, if any.
    struct Restart {
        bool happened = false;
        std::int32_t afterStep = 0;
        std::int32_t afterExamined = 0;
    } demoRestart_;
    std::int32_t selectedIndex_ = -1;
    std::int32_t demoDepth_ = 0; // demonstrations running, nested ones included
    DemoPlayer player_{services_, [this] { return mode_ == Mode::Demo; }};
    std::mt19937 random_;
};

} // namespace lacunex
