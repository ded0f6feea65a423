#pragma once

// Window services for benchmarks without a window: every service does nothing and the
// pauses take no time; a benchmark overrides repaintNow to look at each examined step.

#include "windowservices.h"

#include <cstdint>
#include <string>

namespace lacunex {

class QuietServices : public WindowServices {
public:
    void setTimerActive(bool) override {}
    void clearStatus() override {}
    void showSearchTime(std::uint64_t) override {}
    void showWorkingMinHeight(std::int32_t) override {}
    void showIterations(std::int32_t, bool, std::optional<std::int32_t>) override {}
    void redrawPicture() override {}
    void selectionChanged() override {}
    void showCount(std::int32_t) override {}
    void repaintNow() override {}
    void processPendingEvents() override {}
    void waitForEvents() override {}
    bool isCtrlDown() override { return false; }
    int pause(int) override { return 0; }
    void endPause() override {}
    void beep() override {}
    std::uint64_t milliseconds() override { return 0; }
    void demonstrationEnded() override {}
    std::uint64_t microseconds() override { return 0; }
};

} // namespace lacunex
