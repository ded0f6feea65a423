#include "demoplayer.h"

#include "windowservices.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace lacunex {

std::size_t frameOfDecision(const std::vector<DemoFrame> &history, std::size_t index)
{
    const auto it = std::partition_point(history.begin(), history.end(), [&](const DemoFrame &f) {
        return static_cast<std::size_t>(f.decisions.end) <= index;
    });
    return static_cast<std::size_t>(it - history.begin());
}

DemoPlayer::DemoPlayer(WindowServices &services, std::function<bool()> running)
    : services_(services), running_(std::move(running))
{
}

void DemoPlayer::begin()
{
    paused_ = false;
    advance_ = false;
    skipPause_ = false;
    history_.clear();
    decisions_.clear();
    shown_ = 0;
    latestStepCount_ = 0;
    latestExaminedCount_ = 0;
    ended_ = false;
    decision_.reset();
    pendingDecision_.reset();
}

void DemoPlayer::end()
{
    paused_ = false;
    // The recorded steps stay until the set changes or another demonstration starts: the
    // demonstration that just ended can still be walked through and exported.
    ended_ = true;
    shown_ = history_.size();
    decision_.reset();
    // A decision step asked for past the last rectangle: the decisions that led to the end.
    if (const auto pending = std::exchange(pendingDecision_, std::nullopt);
        pending && *pending < decisions_.size() && !history_.empty())
        showDecision(*pending);
}

bool DemoPlayer::reviewAfterEnd(int delta)
{
    if (!ended_ || history_.empty())
        return false;
    if (decision_) {
        shown_ = leaveDecision(delta);
        return true;
    }
    const auto last = static_cast<std::ptrdiff_t>(history_.size());
    const std::ptrdiff_t to =
        std::clamp(static_cast<std::ptrdiff_t>(shown_) + delta, std::ptrdiff_t{0}, last);
    if (to == static_cast<std::ptrdiff_t>(shown_))
        return false;
    shown_ = static_cast<std::size_t>(to);
    return true;
}

void DemoPlayer::showEnd()
{
    if (ended_) {
        shown_ = history_.size();
        decision_.reset();
    }
}

void DemoPlayer::forget()
{
    history_.clear();
    decision_.reset();
    pendingDecision_.reset();
    // A demonstration going on keeps sweeping its waiting parts.
    decisions_.dropEvents();
    shown_ = 0;
}

void DemoPlayer::record(const DemoFrame &frame)
{
    history_.push_back(frame);
    shown_ = history_.size() - 1;
    latestStepCount_ = frame.stepCount;
    latestExaminedCount_ = frame.examinedCount;
    decision_.reset();
    // Paused, a decision step past the recorded ones examined this rectangle.
    if (const auto pending = std::exchange(pendingDecision_, std::nullopt);
        pending && *pending < decisions_.size())
        showDecision(*pending);
}

std::ptrdiff_t DemoPlayer::decisionCursor() const
{
    if (decision_)
        return static_cast<std::ptrdiff_t>(*decision_);
    if (ended_ && shown_ >= history_.size())
        return static_cast<std::ptrdiff_t>(decisions_.size());
    if (history_.empty())
        return -1;
    return static_cast<std::ptrdiff_t>(history_[shown_].decisions.end) - 1;
}

void DemoPlayer::showDecision(std::size_t index)
{
    decision_ = index;
    shown_ = std::min(frameOfDecision(index), history_.size() - 1);
}

std::size_t DemoPlayer::leaveDecision(int delta)
{
    const std::size_t index = *std::exchange(decision_, std::nullopt);
    const std::size_t frame = frameOfDecision(index);
    if (delta < 0)
        return frame > 0 ? frame - 1 : 0;
    if (frame < history_.size() &&
        index + 1 == static_cast<std::size_t>(history_[frame].decisions.end))
        return frame + 1;
    return frame;
}

bool DemoPlayer::stepDecision(int delta)
{
    const bool running = running_();
    if (!running && !ended_)
        return false;
    const bool pausedNow = running && !paused_;
    paused_ = paused_ || running;
    // Nothing recorded yet (or the set just changed): the key only pauses.
    if (history_.empty()) {
        if (pausedNow)
            controlActed();
        return pausedNow;
    }
    const std::ptrdiff_t target = decisionCursor() + delta;
    const auto count = static_cast<std::ptrdiff_t>(decisions_.size());
    bool moved = false;
    if (target >= 0 && target < count) {
        showDecision(static_cast<std::size_t>(target));
        moved = true;
    } else if (ended_ && target == count && decision_) {
        // Past the last decision, the end again, as → past the last step.
        decision_.reset();
        shown_ = history_.size();
        moved = true;
    } else if (target >= count && running && !reviewing()) {
        // The sweep examines the next rectangle, and record() shows the decision.
        pendingDecision_ = static_cast<std::size_t>(target);
        advance_ = true;
        moved = true;
    }
    if (running && (moved || pausedNow))
        controlActed();
    return moved || pausedNow;
}

void DemoPlayer::showRecordedStep()
{
    services_.showWorkingMinHeight(history_[shown_].workingMinHeight);
    services_.repaintNow();
}

void DemoPlayer::afterStep()
{
    holdWhilePaused();
    if (std::exchange(skipPause_, false))
        return;
    if (waitStepPause())
        holdWhilePaused();
    skipPause_ = false;
}

void DemoPlayer::holdWhilePaused()
{
    while (running_()) {
        if (paused_) {
            if (std::exchange(advance_, false) && !reviewing()) {
                skipPause_ = true;
                return;
            }
            services_.waitForEvents();
            continue;
        }
        if (!reviewing())
            return;
        // Resumed while reviewing: the recorded steps again, at the current speed.
        ++shown_;
        showRecordedStep();
        services_.processPendingEvents();
        if (reviewing())
            waitStepPause();
    }
}

bool DemoPlayer::waitStepPause()
{
    if (!running_() || paused_)
        return running_() && paused_;
    const bool ctrl = services_.isCtrlDown();
    int waited = 0;
    while (running_() && !paused_ && !std::exchange(skipPause_, false)) {
        const int rest = pauseMilliseconds(ctrl) - waited;
        if (rest <= 0)
            break;
        controlActed_ = false;
        const int left = services_.pause(rest);
        waited += rest - left;
        // Ended early by the user's input rather than by a control: the input is handled
        // with the next step's events, so the next step comes now.
        if (left > 0 && !controlActed_)
            break;
    }
    return running_() && paused_;
}

void DemoPlayer::controlActed()
{
    controlActed_ = true;
    services_.endPause();
}

void DemoPlayer::togglePause()
{
    if (!running_())
        return;
    paused_ = !paused_;
    // Resumed from a decision: the steps go on from the rectangle it belongs to.
    decision_.reset();
    services_.repaintNow();
    controlActed();
}

void DemoPlayer::stepForward()
{
    if (!running_())
        return;
    if (!paused_) {
        skipPause_ = true;
    } else if (decision_) {
        const std::size_t to = leaveDecision(1);
        if (to < history_.size()) {
            shown_ = to;
            showRecordedStep();
        } else {
            shown_ = history_.size() - 1;
            advance_ = true;
        }
    } else if (reviewing()) {
        ++shown_;
        showRecordedStep();
    } else {
        advance_ = true;
    }
    controlActed();
}

void DemoPlayer::stepBack()
{
    if (!running_() || history_.empty())
        return;
    paused_ = true;
    if (decision_)
        shown_ = leaveDecision(-1);
    else if (shown_ > 0)
        --shown_;
    showRecordedStep();
    controlActed();
}

void DemoPlayer::faster()
{
    speed_ = std::min(speed_ + 1, FastestSpeed);
    services_.repaintNow();
    controlActed();
}

void DemoPlayer::slower()
{
    speed_ = std::max(speed_ - 1, SlowestSpeed);
    services_.repaintNow();
    controlActed();
}

int DemoPlayer::pauseMilliseconds(bool ctrl) const
{
    const int base = ctrl ? DemoSlowPauseMs : DemoPauseMs;
    return speed_ >= 0 ? base >> speed_ : base << -speed_;
}

} // namespace lacunex
