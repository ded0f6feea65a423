#pragma once

// The demonstration's sweep steps: its working values, the scan for the next position
// inside an interval, and the rules that record a rectangle and raise the working
// minimum height.

#include "pointset.h"
#include "search.h"

#include <cstdint>

namespace lacunex::sweep {

// Working values of one search, shared by its driver and every level of its sweep.
struct Context {
    std::int32_t leftX = 0;            // x of the current pass's left side
    std::int32_t splitLow = -1;        // lower split bound of the current pass
    std::int32_t splitHigh = 0;        // upper split bound of the current pass
    std::int32_t workingMinHeight = 0; // only taller intervals are examined; never lowered
    std::int32_t stepCount = 0;        // steps taken by a demonstration
    std::int32_t examinedCount = 0;    // rectangles a demonstration examined and showed
};

// The values a search starts from: border-pass split bounds outside every position's y.
inline Context startContext(std::int32_t minHeight)
{
    Context c;
    c.splitHigh = PictureWidth;
    c.splitLow = -1;
    c.workingMinHeight = minHeight;
    return c;
}

// The first entry after `index` whose y lies strictly between top and bottom, or the
// right sentinel (count) when there is none.
inline std::int32_t nextInside(const PointSet &points, std::int32_t index, std::int32_t top,
                               std::int32_t bottom)
{
    ++index;
    const std::int32_t count = points.count();
    while (index < count && !(top < points[index].y && points[index].y < bottom))
        ++index;
    return index;
}

// Raises the working minimum height so far that no rectangle whose left side is at
// leftX or further right, and so narrower than PictureWidth - leftX, can beat the best
// area with a height up to it. True when it rose.
inline bool raiseMinHeight(Context &c, const BestRect &best)
{
    const std::int64_t width = PictureWidth - c.leftX;
    if (width * (static_cast<std::int64_t>(c.workingMinHeight) + 1) > best.area)
        return false;
    // The test above makes the quotient at least workingMinHeight + 1.
    c.workingMinHeight = static_cast<std::int32_t>(best.area / width);
    return true;
}

// Records the rectangle at leftX, top with the given size when its area beats the best
// one strictly: among equal areas the first one met stays. True when it was recorded.
inline bool recordIfLarger(BestRect &best, const Context &c, std::int32_t top, std::int32_t width,
                           std::int32_t height)
{
    const std::int32_t area = width * height;
    if (area <= best.area)
        return false;
    best = {c.leftX, top, width, height, area};
    return true;
}

} // namespace lacunex::sweep
