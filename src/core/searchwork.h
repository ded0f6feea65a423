#pragma once

// The fast search with its work counted, for the tools that look for the inputs that cost
// it most. Not part of the program's interface.

#include "search.h"

#include <cstdint>

namespace lacunex {

// Work of one search in machine-independent units: every pass started, every interval
// examined or skipped over, every node of the left border's split tree.
struct SearchWork {
    std::int64_t passes = 0;
    std::int64_t steps = 0;
    std::int64_t total() const { return passes + steps; }
};

// sweepFast, adding its work to `work`.
BestRect sweepFastCounted(const PointSet &points, std::int32_t minHeight, SearchWork &work);

} // namespace lacunex
