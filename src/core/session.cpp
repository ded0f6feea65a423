#include "session.h"

#include "demorecorder.h"
#include "sweep.h"
#include "windowservices.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace lacunex {

Session::Session(WindowServices &services) : services_(services) {}

void Session::setMode(Mode mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    // What shows next is the mode's own picture, not an ended demonstration's step.
    player_.showEnd();
    if (mode_ == Mode::Positions)
        walkIndex_ = 0;
    services_.setTimerActive(mode_ != Mode::Idle && mode_ != Mode::Demo);
}

std::int32_t Session::random(std::int32_t n)
{
    std::uniform_int_distribution<std::int32_t> pickValue(0, n - 1);
    return pickValue(random_);
}

void Session::newRandomSet(std::int32_t count)
{
    points_.setCount(count);
    // Every new set starts from the current time.
    random_.seed(static_cast<std::mt19937::result_type>(services_.milliseconds()));
    for (std::int32_t i = 0; i < count; ++i) {
        points_[i].x = random(PictureWidth);
        points_[i].y = random(PictureHeight);
        points_[i].number = static_cast<std::uint8_t>(i);
    }
    prepareAgain();
}

void Session::prepareAgain()
{
    best_.clear();
    bestIsAnswer_ = false;
    demonstrationAnswer_.clear();
    ++preparedSets_;
    // A running demonstration goes on over the prepared set, its best rectangle cleared.
    if (demoDepth_ > 0 && mode_ == Mode::Demo)
        demoRestart_ = {true, player_.latestStepCount(), player_.latestExaminedCount()};
    points_.sort();
    // Recorded steps of a running demonstration refer to the old set.
    player_.forget();
    services_.redrawPicture();
    points_.placeSentinels();
    // The picked index keeps its number and so designates whatever position now stands
    // there; only a set that shrank below it moves it down.
    if (selectedIndex_ >= points_.count())
        selectedIndex_ = points_.count() - 1;
    services_.selectionChanged();
    walkIndex_ = 0;
    if (mode_ != Mode::Demo) {
        // A demonstration's iterations counted the sweep of the set as it stood, with its
        // recorded steps, now forgotten: they go with its result. (A fast search's time
        // stays: only the searches write it.)
        if (iterationsShown_)
            services_.clearStatus();
        iterationsShown_ = false;
        setMode(Mode::Positions);
    }
}

void Session::start()
{
    points_.setCount(StartCount);
    countSetting_ = StartCount;
    setMode(Mode::Positions);
    newRandomSet(points_.count());
    selectedIndex_ = -1;
}

void Session::newSet(bool ctrl)
{
    setMode(Mode::Idle);
    newRandomSet(points_.count());
    if (ctrl)
        searchFast();
}

void Session::search(bool ctrl)
{
    if (ctrl) {
        runDemonstration();
        return;
    }
    if (mode_ == Mode::Demo) {
        setMode(Mode::Idle);
        prepareAgain();
    }
    searchFast();
}

void Session::setCount(std::int32_t count)
{
    // The field gives 2 to 256; anything else would leave the set's count beyond its
    // entries or below what the field can show.
    if (count < MinCount || count > MaxPositions)
        return;
    countSetting_ = count;
    points_.setCount(count);
    setMode(Mode::Idle);
    newRandomSet(count);
}

void Session::setMinHeight(std::int32_t minHeight)
{
    minHeight_ = minHeight;
    prepareAgain();
}

void Session::pick(Point picturePoint)
{
    setMode(Mode::Positions);
    if (picturePoint.x < 0)
        return;
    selectedIndex_ = points_.nearest(picturePoint);
    services_.selectionChanged();
}

void Session::tick()
{
    ++walkIndex_;
    if (walkIndex_ >= points_.count())
        walkIndex_ = 0;
    services_.repaintNow();
}

void Session::close()
{
    setMode(Mode::Idle);
}

bool Session::load(std::span<const Position> positions)
{
    if (positions.empty() || positions.size() > static_cast<std::size_t>(MaxPositions))
        return false;
    const auto count = static_cast<std::int32_t>(positions.size());
    // "Nb de points" cannot show fewer than two; when what it shows changes, the set of
    // that count is given up, and with it a running demonstration.
    const std::int32_t shown = std::max(count, MinCount);
    if (shown != countSetting_) {
        countSetting_ = shown;
        services_.showCount(shown);
        setMode(Mode::Idle);
    }
    replacePositions(positions);
    prepareAgain();
    return true;
}

bool Session::moveSelected(Point picturePoint)
{
    if (selectedIndex_ < 0 || demonstrationRunning())
        return false;
    Position &moved = points_[selectedIndex_];
    moved.x = std::clamp(picturePoint.x, 0, PictureWidth - 1);
    moved.y = std::clamp(picturePoint.y, 0, PictureHeight - 1);
    finishEdit(moved.number);
    return true;
}

bool Session::addPosition(Point picturePoint)
{
    const std::int32_t count = points_.count();
    if (count >= MaxPositions || demonstrationRunning() || !insidePicture(picturePoint))
        return false;
    // Numbered next: after the highest number, or in the lowest gap when the highest
    // is 255 (a file may leave gaps).
    std::array<bool, MaxPositions> used{};
    std::int32_t highest = -1;
    for (std::int32_t i = 0; i < count; ++i) {
        used[points_[i].number] = true;
        highest = std::max<std::int32_t>(highest, points_[i].number);
    }
    std::int32_t number = highest + 1;
    if (number >= MaxPositions)
        number =
            static_cast<std::int32_t>(std::find(used.begin(), used.end(), false) - used.begin());
    points_[count] = {picturePoint.x, picturePoint.y, static_cast<std::uint8_t>(number)};
    points_.setCount(count + 1);
    finishEdit(number);
    return true;
}

bool Session::removeSelected()
{
    const std::int32_t count = points_.count();
    if (selectedIndex_ < 0 || count <= MinCount || demonstrationRunning())
        return false;
    const std::uint8_t removed = points_[selectedIndex_].number;
    for (std::int32_t i = selectedIndex_; i + 1 < count; ++i)
        points_[i] = points_[i + 1];
    points_.setCount(count - 1);
    // Numbers stay 0 .. count - 1.
    for (std::int32_t i = 0; i < count - 1; ++i)
        if (points_[i].number > removed)
            --points_[i].number;
    finishEdit(-1);
    return true;
}

EditState Session::editState() const
{
    EditState state;
    state.positions.assign(&points_[0], &points_[0] + points_.count());
    state.pickedNumber = selectedIndex_ >= 0 ? points_[selectedIndex_].number : -1;
    state.countSetting = countSetting_;
    return state;
}

void Session::restoreEdit(const EditState &state)
{
    if (state.positions.empty() || state.positions.size() > std::size_t{MaxPositions} ||
        demonstrationRunning())
        return;
    replacePositions(state.positions);
    finishEdit(state.pickedNumber, state.countSetting);
}

void Session::replacePositions(std::span<const Position> positions)
{
    std::copy(positions.begin(), positions.end(), &points_[0]);
    points_.setCount(static_cast<std::int32_t>(positions.size()));
}

void Session::finishEdit(std::int32_t pickedNumber, std::int32_t countSetting)
{
    countSetting_ = countSetting >= MinCount ? countSetting : std::max(points_.count(), MinCount);
    services_.showCount(countSetting_);
    selectedIndex_ = -1;
    prepareAgain();
    // Sorting moved the positions: find the picked one again by its number.
    for (std::int32_t i = 0; i < points_.count(); ++i)
        if (points_[i].number == pickedNumber)
            selectedIndex_ = i;
    services_.selectionChanged();
}

void Session::stopDemonstration()
{
    if (mode_ == Mode::Demo)
        pick({-1, 0});
}

bool Session::reviewEndedDemonstration(int delta)
{
    if (!endedDemonstrationShown() || !player_.reviewAfterEnd(delta))
        return false;
    if (const DemoFrame *frame = player_.reviewedFrame())
        services_.showWorkingMinHeight(frame->workingMinHeight);
    else
        showDemonstrationTotals();
    services_.repaintNow();
    return true;
}

bool Session::stepDecision(int delta)
{
    if (demoDepth_ == 0 && !endedDemonstrationShown())
        return false;
    if (!player_.stepDecision(delta))
        return false;
    if (const DecisionEvent *decision = player_.shownDecision())
        services_.showWorkingMinHeight(decision->minHeight);
    else if (demoDepth_ == 0 && !player_.reviewing())
        showDemonstrationTotals();
    services_.repaintNow();
    return true;
}

void Session::searchFast()
{
    best_.clear();
    setMode(Mode::Search);
    const std::uint64_t start = services_.microseconds();
    best_ = sweepFast(points_, minHeight_);
    fastSearchTime_ = {preparedSets_, services_.microseconds() - start};
    lastSearch_ = {};
    if (best_.area < 1) {
        services_.beep();
        services_.clearStatus();
    } else {
        services_.showSearchTime(fastSearchTime_.microseconds / 1000);
    }
    iterationsShown_ = false;
    bestIsAnswer_ = true;
    setMode(Mode::Result);
}

void Session::showWorkingMinHeight(const sweep::Context &c)
{
    demoMinHeight_ = c.workingMinHeight;
    iterationsShown_ = false;
    services_.showWorkingMinHeight(c.workingMinHeight);
}

void Session::showDemonstrationTotals()
{
    const DemoTotals &t = lastSearch_;
    // A command that set another mode stopped it: what it found so far is not the answer.
    // The set was prepared again meanwhile: its best covers only the iterations since.
    iterationsShown_ = true;
    services_.showIterations(t.stepCount, t.interrupted,
                             t.restarted ? std::optional<std::int32_t>(t.restartedAfterStep + 1)
                                         : std::nullopt);
}

void Session::runDemonstration()
{
    if (demoDepth_ >= MaxNestedDemonstrations) {
        services_.beep();
        return;
    }
    ++demoDepth_;
    // A nested demonstration starts with controls and a history of its own; the one it
    // interrupts has stopped by the time it ends.
    player_.begin();
    best_.clear();
    bestIsAnswer_ = false;
    demoRestart_ = {};
    sweep::Context c = sweep::startContext(minHeight_);
    demoStep_.leftIndex = -1;
    demoStep_.rect = {};
    setMode(Mode::Demo);
    demoStep_.better = false;
    showWorkingMinHeight(c);
    DemoSteps steps{*this};
    DemoRecorder<DemoSteps> recorder{steps, best_, demoStep_.leftIndex,
                                     player_.decisionRecording()};
    sweep::sweepPasses(points_, c, best_, demoStep_.leftIndex, recorder);
    const bool interrupted = mode_ != Mode::Demo;
    const Restart restart = std::exchange(demoRestart_, {});
    // Named fields: the totals' order is easy to get wrong.
    lastSearch_ = {};
    lastSearch_.demonstration = true;
    lastSearch_.interrupted = interrupted;
    lastSearch_.stepCount = c.stepCount;
    lastSearch_.examinedCount = c.examinedCount;
    lastSearch_.workingMinHeight = c.workingMinHeight;
    lastSearch_.restarted = restart.happened;
    lastSearch_.restartedAfterStep = restart.afterStep;
    lastSearch_.restartedAfterExamined = restart.afterExamined;
    showDemonstrationTotals();
    if (!interrupted && !restart.happened) {
        bestIsAnswer_ = true;
        demonstrationAnswer_ = best_;
    }
    setMode(Mode::Result);
    if (--demoDepth_ == 0) {
        player_.end();
        services_.demonstrationEnded();
    }
}

bool Session::DemoSteps::running() const
{
    return session.mode_ == Mode::Demo;
}

void Session::DemoSteps::minHeightRaised(const sweep::Context &c)
{
    session.showWorkingMinHeight(c);
}

void Session::DemoSteps::recorded(const DemoFrame &frame)
{
    Session &s = session;
    s.demoStep_ = frame.step;
    s.player_.record(frame);
    s.services_.repaintNow();
    s.services_.processPendingEvents();
    // A demonstration stopped by the events above unwinds at once, however deeply nested:
    // only a running one waits. Commands handled meanwhile may have replaced the set: the
    // sweep reads its count and positions afresh.
    s.player_.afterStep();
}

} // namespace lacunex
