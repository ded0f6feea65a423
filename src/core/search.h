#pragma once

#include "geometry.h"

#include <cstdint>
#include <span>

namespace lacunex {

class PointSet;

// The largest empty rectangle a search has recorded, in picture coordinates: left side
// x, top side y, right side x + width, bottom side y + height. All zero when none.
struct BestRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t area = 0;

    void clear() { *this = BestRect{}; }
    friend bool operator==(const BestRect &, const BestRect &) = default;
};

// The best rectangle by its four sides.
constexpr Rect toRect(const BestRect &b)
{
    return {b.x, b.y, b.x + b.width, b.y + b.height};
}

// The largest rectangle whose sides lie on positions or on the picture's border, with no
// position strictly inside it and a height strictly greater than minHeight. Among equal
// areas it keeps the one the fast sweep meets first. Sorts its own copy of the points;
// accepts 0 to MaxPositions points inside the picture and a minHeight of 0 or more, and
// throws std::invalid_argument for anything else. All zero when nothing qualifies.
Rect findLargestEmptyRect(std::span<const Point> points, int minHeight);

// The same search over a prepared point set: sorted, sentinels in place, every position
// inside the picture.
BestRect sweepFast(const PointSet &points, std::int32_t minHeight);

} // namespace lacunex
