#pragma once

#include <cstdint>
#include <vector>

// The largest empty rectangle among any number of points with real coordinates, inside any
// box: the engine behind "--points". Independent of the picture's own search, which keeps
// its integer positions, its limit of 256 and its own order among equal areas.
namespace lacunex::realsearch {

// A point in the data's own units (y grows upwards or downwards, it does not matter).
struct RealPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const RealPoint &, const RealPoint &) = default;
};

// An axis-parallel rectangle by its sides: xmin <= xmax, ymin <= ymax.
struct RealBox {
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;
    friend bool operator==(const RealBox &, const RealBox &) = default;
};

// What a search found, and how much work it took.
struct RealSearchResult {
    bool found = false; // false when no empty rectangle is taller than the minimum height
    RealBox rect;
    double area = 0; // (xmax - xmin) * (ymax - ymin) as computed in double precision
    // Steps of the sweep from left sides given by points (each one a range query), and
    // rectangles compared with the best.
    std::int64_t sweepSteps = 0;
    std::int64_t candidates = 0;
};

// Whether rectangle `a` of area `areaA` wins over `b` of area `areaB`: a larger area, or
// for equal areas the smaller xmin, then the smaller ymin, then the smaller xmax, then the
// smaller ymax. The rule that decides between equal areas everywhere in this engine.
bool winsOver(const RealBox &a, double areaA, const RealBox &b, double areaB);

// The largest rectangle inside `box` with no point strictly inside it and a height
// (ymax - ymin) strictly greater than minHeight; among equal areas the one winsOver keeps.
// Every point must lie inside the closed box with finite coordinates, and box must not be
// inverted. Points on the box's edges, repeated points and shared x or y are allowed. Takes
// the points by value: it sorts them in place. Time O(n log n) for the sort plus one
// O(log n) range query per step of the sweep; memory about 40 bytes a point.
RealSearchResult findLargestEmptyRectInBox(std::vector<RealPoint> points, const RealBox &box,
                                           double minHeight);

// The smallest box holding every point; all zero for no point.
RealBox boundingBox(const std::vector<RealPoint> &points);

} // namespace lacunex::realsearch
