#pragma once

// The work of the demonstration's sweep and the size of the problem's answer space,
// counted without showing anything: what the complexity experiment measures.

#include "pointset.h"

#include <cstdint>

namespace lacunex {

// What a demonstration over a set does: the rectangles it examines (each one shown as a
// step) and its iterations (the count in its closing "N itérations", which includes the
// turns stopped by the height test).
struct DemonstrationWork {
    std::int64_t rectangles = 0;
    std::int64_t iterations = 0;
    friend bool operator==(const DemonstrationWork &, const DemonstrationWork &) = default;
};

// Walks the demonstration's sweep over a prepared set at the given minimum height, in
// the demonstration's own order and with its own rules, and counts its work.
DemonstrationWork countDemonstrationWork(const PointSet &points, std::int32_t minHeight);

// The number of maximal empty rectangles of a prepared set: rectangles of positive width
// and height inside the picture's border lines with no position strictly inside, none of
// whose sides can move outwards without taking a position inside or leaving the
// picture. Each side lies on the border or holds a position in its open interior.
std::int64_t countMaximalEmptyRectangles(const PointSet &points);

} // namespace lacunex
