#pragma once

// A recording WindowServices for the core tests: it never sleeps, has a settable Ctrl
// state and clock, and can run scripted actions when the demonstration handles pending
// events.

#include "mainlogic.h"
#include "pointset.h"
#include "windowservices.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lacunex::test {

// What the picture showed at one immediate repaint.
struct RepaintRecord {
    TRect Rect;             // DemoRect
    bool Better = false;    // DemoBetter
    std::int32_t Pos = 0;   // DemoPos
    std::int32_t Mode = -1; // the logic's Mode (-1 without an attached logic)
    std::int32_t BestArea = -1;
};

// One service call, in order, with the mode at that moment (-1 without an attached logic).
struct CallRecord {
    std::string What; // "timer on", "timer off", "status <text>", "redraw", "selection",
                      // "repaint", "events", "ctrl", "pause <ms>", "beep", "clock"
    std::int32_t Mode = -1;
};

class FakeServices final : public WindowServices {
public:
    // --- settable inputs ---
    bool CtrlDown = false;
    std::uint64_t ClockMs = 1000;      // value of the next clock reading
    std::uint64_t ClockStepMs = 0;     // added after every reading
    bool LogCalls = true;              // off for long random runs
    const TMainLogic *Logic = nullptr; // optional: lets the records carry Mode and BestArea

    // Optional hooks run inside the corresponding service.
    std::function<void()> OnRedraw;
    std::function<void()> OnUpdateSelection;
    std::function<void()> OnRepaint;

    // --- records ---
    std::vector<CallRecord> Calls;
    std::vector<std::string> StatusTexts;
    std::vector<bool> TimerCalls;
    std::vector<RepaintRecord> Repaints;
    std::vector<int> Pauses;
    int Beeps = 0;
    int Redraws = 0;
    int SelectionUpdates = 0;
    int ClockReads = 0;
    int EventRounds = 0; // calls of ProcessPendingEvents so far

    // Runs action during the n-th call (1-based) of ProcessPendingEvents.
    void AtEventRound(int n, std::function<void()> action) { actions_[n] = std::move(action); }

    // The status line: the last text written, empty before any.
    std::string Status() const { return StatusTexts.empty() ? std::string() : StatusTexts.back(); }

    void SetTimerActive(bool on) override
    {
        TimerCalls.push_back(on);
        Log(on ? "timer on" : "timer off");
    }
    void SetStatusText(const std::string &text) override
    {
        StatusTexts.push_back(text);
        Log("status " + text);
    }
    void RedrawPicture() override
    {
        ++Redraws;
        Log("redraw");
        if (OnRedraw)
            OnRedraw();
    }
    void UpdateSelection() override
    {
        ++SelectionUpdates;
        Log("selection");
        if (OnUpdateSelection)
            OnUpdateSelection();
    }
    void RepaintPictureNow() override
    {
        Repaints.push_back({DemoRect, DemoBetter, DemoPos, Logic ? Logic->Mode : -1,
                            Logic ? Logic->BestArea : -1});
        Log("repaint");
        if (OnRepaint)
            OnRepaint();
    }
    void ProcessPendingEvents() override
    {
        ++EventRounds;
        Log("events");
        const auto it = actions_.find(EventRounds);
        if (it != actions_.end()) {
            // Moved out first: the action may start a nested demonstration.
            const std::function<void()> action = std::move(it->second);
            actions_.erase(it);
            action();
        }
    }
    bool IsCtrlDown() override
    {
        Log("ctrl");
        return CtrlDown;
    }
    void Pause(int milliseconds) override
    {
        Pauses.push_back(milliseconds);
        Log("pause " + std::to_string(milliseconds));
    }
    void Beep() override
    {
        ++Beeps;
        Log("beep");
    }
    std::uint64_t MillisecondClock() override
    {
        ++ClockReads;
        Log("clock");
        const std::uint64_t now = ClockMs;
        ClockMs += ClockStepMs;
        return now;
    }

    // The service calls recorded under the given name (exact match), in order.
    std::vector<CallRecord> CallsNamed(const std::string &what) const
    {
        std::vector<CallRecord> out;
        for (const CallRecord &c : Calls)
            if (c.What == what)
                out.push_back(c);
        return out;
    }

private:
    void Log(std::string what)
    {
        if (LogCalls)
            Calls.push_back({std::move(what), Logic ? Logic->Mode : -1});
    }

    std::map<int, std::function<void()>> actions_;
};

} // namespace lacunex::test
