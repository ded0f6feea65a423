#include "demoplayer.h"

#include "windowservices.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace lacunex {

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
}

void DemoPlayer::end()
{
    paused_ = false;
    // The recorded steps stay until the set changes or another demonstration starts: the
    // demonstration that just ended can still be walked through and exported.
    ended_ = true;
    shown_ = history_.size();
}

bool DemoPlayer::reviewAfterEnd(int delta)
{
    if (!ended_ || history_.empty())
        return false;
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
    if (ended_)
        shown_ = history_.size();
}

void DemoPlayer::forget()
{
    history_.clear();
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
    services_.repaintNow();
    controlActed();
}

void DemoPlayer::stepForward()
{
    if (!running_())
        return;
    if (!paused_) {
        skipPause_ = true;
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
    if (shown_ > 0)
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
