/*
 * Prepares the position table the searches read. preparedPointSet copies the positions in and
 * sorts the real entries by (x, y) with an in-place quicksort. Only after that does it write the
 * sentinels at -1 and count(), which the sort never touches. nearest scans the real entries one by
 * one.
 */
#include "pointset.h"

#include <limits>
#include <utility>

namespace lacunex {

namespace {

bool lessThan(const Position &a, std::int32_t x, std::int32_t y)
{
    // Orders by x, then y; the number plays no part.
    return a.x < x || (a.x == x && a.y < y);
}

} // namespace

void PointSet::sortRange(std::int32_t first, std::int32_t last)
{
    PointSet &p = *this;
    while (first < last) {
        const std::int32_t pivotX = p[last].x;
        const std::int32_t pivotY = p[last].y;
        std::int32_t i = first - 1;
        std::int32_t j = last;
        for (;;) {
            ++i;
            while (i < last && lessThan(p[i], pivotX, pivotY))
                ++i;
            --j;
            // j stops at an entry below the pivot, while i stops at one not below it. Entries
            // equal to the pivot thus end on its right.
            while (j >= first && !lessThan(p[j], pivotX, pivotY))
                --j;
            if (j <= i)
                break;
            std::swap(p[i], p[j]);
        }
        // Example: (3,1), (1,5), (2,2) with pivot (2,2). The first swap gives (1,5), (3,1), (2,2),
        // and this swap gives (1,5), (2,2), (3,1).
        std::swap(p[i], p[last]);
        // Recursion on the left part, a loop on the right one.
        sortRange(first, i - 1);
        first = i + 1;
    }
}

void PointSet::placeSentinels()
{
    PointSet &p = *this;
    p[-1].x = 0;
    p[-1].y = PictureHeight - 1;
    p[count_].x = PictureWidth - 1;
    p[count_].y = PictureHeight - 1;
}

std::int32_t PointSet::nearest(Point picturePoint) const
{
    std::int32_t found = -1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t i = 0; i < count_; ++i) {
        const std::int64_t dx = static_cast<std::int64_t>(picturePoint.x) - (*this)[i].x;
        const std::int64_t dy = static_cast<std::int64_t>(picturePoint.y) - (*this)[i].y;
        const std::int64_t d = dx * dx + dy * dy;
        // Distances are squared in 64 bits. The strict comparison keeps the lowest index among
        // equally near positions.
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

PointSet preparedPointSet(std::span<const Position> positions)
{
    PointSet set;
    set.setCount(static_cast<std::int32_t>(positions.size()));
    for (std::int32_t i = 0; i < set.count(); ++i)
        set[i] = positions[static_cast<std::size_t>(i)];
    set.sort();
    set.placeSentinels();
    return set;
}

PointSet preparedPointSet(std::span<const Point> points)
{
    PointSet set;
    set.setCount(static_cast<std::int32_t>(points.size()));
    for (std::int32_t i = 0; i < set.count(); ++i) {
        const Point &p = points[static_cast<std::size_t>(i)];
        set[i] = {p.x, p.y, static_cast<std::uint8_t>(i)};
    }
    set.sort();
    set.placeSentinels();
    return set;
}

} // namespace lacunex
