#pragma once

// Shared fixture and helpers of the core tests: a fresh program state, a logic wired to
// the recording fake, loading a given point set, and the window's handlers (buttons, fields,
// closing, the mode change of a left click) as far as they concern the core.

#include "fakeservices.h"
#include "mainlogic.h"
#include "pointset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

// Printers so that failures show rectangles and positions readably.
inline std::ostream &operator<<(std::ostream &os, const TRect &r)
{
    return os << '(' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ')';
}
inline std::ostream &operator<<(std::ostream &os, const TPoint &p)
{
    return os << '(' << p.X << ", " << p.Y << ')';
}

namespace lacunex::test {

using Point = std::pair<std::int32_t, std::int32_t>;

// The best rectangle of a logic as one comparable value.
struct Best {
    std::int32_t X = 0, Y = 0, W = 0, H = 0, Area = 0;
    friend bool operator==(const Best &, const Best &) = default;
    friend std::ostream &operator<<(std::ostream &os, const Best &b)
    {
        return os << "Best{X " << b.X << ", Y " << b.Y << ", W " << b.W << ", H " << b.H
                  << ", Area " << b.Area << '}';
    }
};

inline Best BestOf(const TMainLogic &logic)
{
    return {logic.BestX, logic.BestY, logic.BestW, logic.BestH, logic.BestArea};
}

inline Best MakeBest(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    return {x, y, w, h, w * h};
}

// Fills Positions[0 .. n-1] as the file reader does (Num = index) and prepares the set
// with NewPositions(0).
inline void LoadPositions(TMainLogic &logic, const std::vector<Point> &points)
{
    PosNb = static_cast<std::int32_t>(points.size());
    for (std::int32_t i = 0; i < PosNb; ++i) {
        const Point &p = points[static_cast<std::size_t>(i)];
        Positions[i] = {p.first, p.second, static_cast<std::uint8_t>(i)};
    }
    logic.NewPositions(0);
}

// The window's handlers, reduced to what they do to the core.
struct Handlers {
    TMainLogic &Logic;
    FakeServices &Fake;

    void BtnNewClick()
    {
        Logic.SetMode(mdIdle);
        Logic.NewPositions(PosNb);
        if (Fake.IsCtrlDown())
            Logic.SearchFast();
    }
    void BtnRunClick()
    {
        if (Fake.IsCtrlDown()) {
            Logic.SearchDemo();
            return;
        }
        if (Logic.Mode == mdDemo) {
            Logic.SetMode(mdIdle);
            Logic.NewPositions(0);
        }
        Logic.SearchFast();
    }
    void SePosNbChange(std::int32_t value)
    {
        PosNb = value;
        Logic.SetMode(mdIdle);
        Logic.NewPositions(PosNb);
    }
    void SedYminChange(std::int32_t value)
    {
        dYmin = value;
        Logic.NewPositions(0);
    }
    // Step 2 of ImgMouseDown for a left click; the pick itself belongs to the window.
    void ImgLeftClick() { Logic.SetMode(mdPositions); }
    void FormCloseQuery() { Logic.SetMode(mdIdle); }
};

// Fresh program-wide state, a recording fake and a logic using it.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        fake.Logic = &logic;
    }

    FakeServices fake;
    TMainLogic logic{fake};
    Handlers handlers{logic, fake};
};

// The worked example of both searches.
inline const std::vector<Point> kWorkedExample = {{300, 400}, {600, 200}, {900, 600}};

} // namespace lacunex::test
