#pragma once

// Shared fixture and helpers of the core tests: printers for the core's values, a session
// wired to its own recording fake, and loading a given point set.

#include "fakeservices.h"
#include "geometry.h"
#include "pointset.h"
#include "search.h"
#include "session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace lacunex {

// Printers so that failures show the core's values readably.
inline void PrintTo(const Point &p, std::ostream *os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(const Rect &r, std::ostream *os)
{
    *os << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}
inline void PrintTo(const Position &p, std::ostream *os)
{
    *os << '(' << p.x << ", " << p.y << " #" << static_cast<int>(p.number) << ')';
}
inline void PrintTo(const BestRect &b, std::ostream *os)
{
    *os << "BestRect{x " << b.x << ", y " << b.y << ", width " << b.width << ", height " << b.height
        << ", area " << b.area << '}';
}
inline void PrintTo(Mode mode, std::ostream *os)
{
    switch (mode) {
    case Mode::Idle:
        *os << "Idle";
        return;
    case Mode::Positions:
        *os << "Positions";
        return;
    case Mode::Search:
        *os << "Search";
        return;
    case Mode::Result:
        *os << "Result";
        return;
    case Mode::Demo:
        *os << "Demo";
        return;
    }
    *os << "Mode(" << static_cast<int>(mode) << ')';
}

} // namespace lacunex

namespace lacunex::test {

// A session with its own recording fake, attached so that the fake's records carry the
// session's mode, best area and published demonstration step.
struct SessionRig {
    SessionRig() { fake.session = &session; }
    SessionRig(const SessionRig &) = delete;
    SessionRig &operator=(const SessionRig &) = delete;

    FakeServices fake;
    Session session{fake};
};

// A fresh session over a fresh fake for every test.
class CoreTest : public ::testing::Test {
protected:
    SessionRig rig;
    FakeServices &fake = rig.fake;
    Session &session = rig.session;
};

// The best rectangle at x, y of the given size, with its area.
inline BestRect bestRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    return {x, y, width, height, width * height};
}

// The points as positions numbered by their index, as a positions file gives them.
inline std::vector<Position> numbered(const std::vector<Point> &points)
{
    std::vector<Position> out;
    for (const Point &p : points)
        out.push_back({p.x, p.y, static_cast<std::uint8_t>(out.size())});
    return out;
}

// Makes the points (1 to 256) the session's prepared set, numbered by their index.
inline void loadPoints(Session &session, const std::vector<Point> &points)
{
    ASSERT_TRUE(session.load(numbered(points)));
}

// The worked example of both searches.
inline const std::vector<Point> WorkedExample = {{300, 400}, {600, 200}, {900, 600}};

} // namespace lacunex::test
