#pragma once

// Point sets of known shapes, for the complexity experiment, the search's benchmarks and
// its tests: each family makes n positions inside the picture from a seed, so a run with
// the same seed sees the same sets. Seed 0 gives the sets the benchmarks have always
// measured. Shaped families come out in a shuffled order, as a loaded or edited set would.

#include "geometry.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lacunex::families {

using Points = std::vector<Point>;

inline constexpr std::int32_t MaxX = PictureWidth - 1;
inline constexpr std::int32_t MaxY = PictureHeight - 1;

// Uniformly random positions, x drawn before y.
Points uniform(std::int32_t n, std::uint32_t seed = 0);
// Evenly spaced on the horizontal line through the picture's middle.
Points horizontalLine(std::int32_t n, std::uint32_t seed = 0);
// Evenly spaced on the vertical line through the picture's middle.
Points verticalLine(std::int32_t n, std::uint32_t seed = 0);
// Evenly spaced from the top-left towards the bottom-right corner.
Points diagonal(std::int32_t n, std::uint32_t seed = 0);
// Evenly spaced from the bottom-left towards the top-right corner.
Points antiDiagonal(std::int32_t n, std::uint32_t seed = 0);
// A square grid, 16 x 16 for 256 positions; positions past the last full row are dropped,
// so a count that is not a square gives fewer positions than asked for.
Points grid(std::int32_t n, std::uint32_t seed = 0);
// Eight random positions, each repeated n / 8 times (at least once).
Points duplicates(std::int32_t n, std::uint32_t seed = 0);
// Eight evenly spaced columns, random y on each.
Points columns(std::int32_t n, std::uint32_t seed = 0);
// Eight tight clusters around random centres.
Points clustered(std::int32_t n, std::uint32_t seed = 0);
// Two tight clusters near opposite corners.
Points twoClusters(std::int32_t n, std::uint32_t seed = 0);
// Four parallel staircases from the top-left downwards to the right: every other position
// steps right, every other one steps down, so neighbours share an x or a y.
Points staircases(std::int32_t n, std::uint32_t seed = 0);
// Half the positions on the vertical line x = 1, evenly spaced from top to bottom, the
// other half all at the bottom-left corner: the best rectangle so far stays thin until
// the last pass, so a sweep without a good bound prunes nothing.
Points wallAndCorner(std::int32_t n, std::uint32_t seed = 0);
// The costliest set of 256 positions for the fast search that lacunex_worst_case_search
// found; smaller sets keep every (256 / n)-th position by x.
Points worstFound(std::int32_t n, std::uint32_t seed = 0);

struct Family {
    std::string_view name;
    Points (*generate)(std::int32_t n, std::uint32_t seed);

    Points make(std::int32_t n, std::uint32_t seed = 0) const { return generate(n, seed); }
};

// Every family, in the benchmark's order.
inline constexpr std::array<Family, 13> all{{
    {"random", uniform},
    {"hline", horizontalLine},
    {"vline", verticalLine},
    {"diagonal", diagonal},
    {"antidiagonal", antiDiagonal},
    {"grid", grid},
    {"duplicates", duplicates},
    {"columns", columns},
    {"clustered", clustered},
    {"twoclusters", twoClusters},
    {"staircases", staircases},
    {"wallcorner", wallAndCorner},
    {"worstfound", worstFound},
}};

} // namespace lacunex::families
