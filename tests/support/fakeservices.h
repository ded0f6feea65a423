#pragma once

// A recording WindowServices for the core tests: it never sleeps, has a settable Ctrl
// state and clock, and can run scripted commands when a demonstration handles pending
// events.

#include "geometry.h"
#include "session.h"
#include "windowservices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lacunex::test {

// What the picture showed at one immediate repaint. The session's values are read from
// the attached session; without one they keep their defaults.
struct RepaintRecord {
    Rect rect;                   // the demonstration's examined rectangle
    bool better = false;         // whether it beat the best one
    std::int32_t leftIndex = -1; // the pass's left position
    std::optional<Mode> mode;
    std::int32_t bestArea = -1;
};

// One service call, in order, with the session's mode at that moment.
struct CallRecord {
    std::string what; // "timer on", "timer off", "status <text>", "redraw", "selection",
                      // "count <n>", "repaint", "events", "ctrl", "pause <ms>", "beep", "clock"
    std::optional<Mode> mode;
};

class FakeServices final : public WindowServices {
public:
    // --- settable inputs ---
    bool ctrlDown = false;
    std::uint64_t clockMs = 1000;     // value of the next clock reading
    std::uint64_t clockStepMs = 0;    // added after every reading
    bool logCalls = true;             // off for long random runs
    const Session *session = nullptr; // optional: lets the records carry its state

    // Optional hooks run inside the corresponding service.
    std::function<void()> onRedraw;
    std::function<void()> onSelectionChanged;
    std::function<void()> onRepaint;
    // Runs inside a pause, as the user's keys and input do in the window; returns the
    // milliseconds left when the pause ended early (0: it waited the whole time).
    std::function<int(int milliseconds)> onPause;

    // --- records ---
    std::vector<CallRecord> calls;
    std::vector<std::string> statusTexts;
    std::vector<bool> timerCalls;
    std::vector<RepaintRecord> repaints;
    std::vector<int> pauses;
    std::vector<std::int32_t> shownCounts;
    int beeps = 0;
    int redraws = 0;
    int selectionChanges = 0;
    int clockReads = 0;
    int demonstrationEnds = 0; // the last running demonstration ended
    int eventRounds = 0;       // calls of processPendingEvents so far
    int waits = 0;             // calls of waitForEvents so far
    int pauseEnds = 0;         // calls of endPause so far

    // Runs action during the n-th call (1-based) of processPendingEvents.
    void atEventRound(int n, std::function<void()> action) { actions_[n] = std::move(action); }
    // Runs the actions one per call of waitForEvents (a paused demonstration's wait), in
    // order. A wait with nothing left to run is a test's fault: it closes the session.
    void onWaits(std::vector<std::function<void()>> actions) { waitActions_ = std::move(actions); }
    Session *closeOnIdleWait = nullptr;

    // The status line: the last text written, empty before any.
    std::string status() const { return statusTexts.empty() ? std::string() : statusTexts.back(); }

    // The service calls recorded under the given name (exact match), in order.
    std::vector<CallRecord> callsNamed(const std::string &what) const
    {
        std::vector<CallRecord> out;
        for (const CallRecord &c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

    void setTimerActive(bool on) override
    {
        timerCalls.push_back(on);
        log(on ? "timer on" : "timer off");
    }
    // The status line's calls, recorded as the window words them.
    void clearStatus() override { setStatusText(""); }
    void showSearchTime(std::uint64_t milliseconds) override
    {
        setStatusText(std::to_string(milliseconds) + " ms");
    }
    void showWorkingMinHeight(std::int32_t minHeight) override
    {
        setStatusText("dYmin = " + std::to_string(minHeight));
    }
    void showIterations(std::int32_t count, bool interrupted,
                        std::optional<std::int32_t> bestFrom) override
    {
        std::string text = std::to_string(count) + " itérations";
        if (interrupted)
            text += " (interrompue)";
        if (bestFrom)
            text += " (meilleur des itérations " + std::to_string(*bestFrom) + " à " +
                    std::to_string(count) + ")";
        setStatusText(text);
    }
    void redrawPicture() override
    {
        ++redraws;
        log("redraw");
        if (onRedraw)
            onRedraw();
    }
    void selectionChanged() override
    {
        ++selectionChanges;
        log("selection");
        if (onSelectionChanged)
            onSelectionChanged();
    }
    void showCount(std::int32_t count) override
    {
        shownCounts.push_back(count);
        log("count " + std::to_string(count));
    }
    void repaintNow() override
    {
        RepaintRecord r;
        if (session) {
            r.rect = session->shownStep().rect;
            r.better = session->shownStep().better;
            r.leftIndex = session->shownStep().leftIndex;
            r.mode = session->mode();
            r.bestArea = session->best().area;
        }
        repaints.push_back(r);
        log("repaint");
        if (onRepaint)
            onRepaint();
    }
    void processPendingEvents() override
    {
        ++eventRounds;
        log("events");
        const auto it = actions_.find(eventRounds);
        if (it != actions_.end()) {
            // Moved out first: the action may start a nested demonstration.
            const std::function<void()> action = std::move(it->second);
            actions_.erase(it);
            action();
        }
    }
    void waitForEvents() override
    {
        log("wait");
        const auto n = static_cast<std::size_t>(waits++);
        if (n < waitActions_.size()) {
            const std::function<void()> action = waitActions_[n];
            action();
        } else if (closeOnIdleWait != nullptr) {
            closeOnIdleWait->close();
        } else {
            throw std::logic_error("a paused demonstration waits with nothing scripted");
        }
    }
    bool isCtrlDown() override
    {
        log("ctrl");
        return ctrlDown;
    }
    int pause(int milliseconds) override
    {
        pauses.push_back(milliseconds);
        log("pause " + std::to_string(milliseconds));
        if (onPause)
            return onPause(milliseconds);
        return 0;
    }
    void endPause() override { ++pauseEnds; }
    void demonstrationEnded() override { ++demonstrationEnds; }
    void beep() override
    {
        ++beeps;
        log("beep");
    }
    std::uint64_t milliseconds() override
    {
        ++clockReads;
        log("clock");
        const std::uint64_t now = clockMs;
        clockMs += clockStepMs;
        return now;
    }
    // The same clock, read in microseconds.
    std::uint64_t microseconds() override { return milliseconds() * 1000; }

private:
    void setStatusText(const std::string &text)
    {
        statusTexts.push_back(text);
        log("status " + text);
    }
    void log(std::string what)
    {
        if (!logCalls)
            return;
        std::optional<Mode> mode;
        if (session)
            mode = session->mode();
        calls.push_back({std::move(what), mode});
    }

    std::map<int, std::function<void()>> actions_;
    std::vector<std::function<void()>> waitActions_;
};

} // namespace lacunex::test
