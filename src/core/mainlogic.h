#pragma once

#include "pointset.h"

#include <cstdint>
#include <random>

class WindowServices;

// Display modes.
inline constexpr std::int32_t mdIdle = 0;      // nothing animated; while switching and on closing
inline constexpr std::int32_t mdPositions = 1; // positions shown, the timer walks through them
inline constexpr std::int32_t mdSearch = 2;    // the fast search runs
inline constexpr std::int32_t mdResult = 3;    // the best rectangle of the last search is shown
inline constexpr std::int32_t mdDemo = 4;      // the demonstration search runs

// Pauses of the demonstration after each examined rectangle.
inline constexpr int DemoPauseMs = 250;
inline constexpr int DemoPauseCtrlMs = 1000;

// Working values of one search, shared by its driver and every level of its sweep.
struct TSweepContext {
    std::int32_t LeftX = 0;     // X of the current pass's left side
    std::int32_t SplitLo = 0;   // lower split bound of the current pass
    std::int32_t SplitHi = 0;   // upper split bound of the current pass
    std::int32_t dYcur = 0;     // working minimum height, never lowered
    std::int32_t IterCount = 0; // steps taken by a demonstration
};

// The window's logic: display mode, point set generation, best rectangle and the two
// searches. The window derives from it and gives the services their effect.
class TMainLogic {
public:
    explicit TMainLogic(WindowServices &services) : services_(services) {}
    virtual ~TMainLogic() = default;
    TMainLogic(const TMainLogic &) = delete;
    TMainLogic &operator=(const TMainLogic &) = delete;

    // Changes the display mode; entering mdPositions restarts the highlight, and the
    // timer runs in every mode but mdIdle and mdDemo.
    void SetMode(std::int32_t m);

    // count 1..256: a new random set; 0: the current set prepared again; else nothing.
    void NewPositions(std::int32_t count);

    // Forgets the best rectangle.
    void ClearBest();

    // Finds the largest empty rectangle at full speed and shows the milliseconds taken.
    void SearchFast();

    // Runs the search step by step, showing, pausing and handling events after each
    // examined rectangle, until it ends or the mode changes.
    void SearchDemo();

    std::int32_t Mode = mdIdle;
    std::int32_t TickIndex = 0;

    // The best rectangle found, in picture coordinates; all zero when none.
    std::int32_t BestX = 0;
    std::int32_t BestY = 0;
    std::int32_t BestW = 0;
    std::int32_t BestH = 0;
    std::int32_t BestArea = 0;

protected:
    WindowServices &Services() { return services_; }

private:
    void FastSweep(TSweepContext &c, std::int32_t index, std::int32_t top, std::int32_t bottom);
    void DemoSweep(TSweepContext &c, std::int32_t index, std::int32_t top, std::int32_t bottom);
    // Records the rectangle if its area beats the best one; true when it did.
    bool UpdateBest(TSweepContext &c, std::int32_t top, std::int32_t w, std::int32_t h);
    // Raises dYcur so far that no rectangle left of LeftX's right can beat the best one;
    // true when it rose.
    bool RaiseMinHeight(TSweepContext &c) const;
    void ShowMinHeight(const TSweepContext &c);
    std::int32_t Random(std::int32_t n);

    WindowServices &services_;
    std::mt19937 random_;
};
