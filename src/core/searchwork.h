#pragma once

// The fast search with its work counted, for the tools that look for the inputs that cost
// it most. Not part of the program's interface.

#include "search.h"

#include <cstdint>

namespace lacunex {

// Work of one search in machine-independent units: passes started, and steps: every turn
// of a pass (a run of positions skipped at once or a rectangle ended), every position a
// pass looks at one by one, every interval of the left border's pass, every check of a
// pass against the one below it.
struct SearchWork {
    std::int64_t passes = 0;
    std::int64_t steps = 0;
    std::int64_t total() const { return passes + steps; }
};

// sweepFast, adding its work to `work`.
BestRect sweepFastCounted(const PointSet &points, std::int32_t minHeight, SearchWork &work);

} // namespace lacunex
