#pragma once

// Point sets of known shapes for the search benchmark and the search's tests: each family
// makes n positions inside the picture from a fixed seed, so every run sees the same sets.
// Shaped families come out in a shuffled order, as a loaded or edited set would.

#include "geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace lacunex::families {

using Points = std::vector<Point>;

inline constexpr std::int32_t MaxX = PictureWidth - 1;
inline constexpr std::int32_t MaxY = PictureHeight - 1;

// k-th of n values spread evenly strictly between 0 and limit.
inline std::int32_t spread(std::int32_t k, std::int32_t n, std::int32_t limit)
{
    return static_cast<std::int32_t>((static_cast<std::int64_t>(k) + 1) * limit / (n + 1));
}

// k-th of n values spread evenly from 0 to limit, both ends included.
inline std::int32_t spreadClosed(std::int32_t k, std::int32_t n, std::int32_t limit)
{
    return n < 2 ? 0 : static_cast<std::int32_t>(static_cast<std::int64_t>(k) * limit / (n - 1));
}

inline std::int32_t clampTo(double v, std::int32_t limit)
{
    return std::clamp(static_cast<std::int32_t>(std::lround(v)), 0, limit);
}

inline Points shuffled(Points points, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::shuffle(points.begin(), points.end(), rng);
    return points;
}

// Uniformly random positions, x drawn before y (the benchmark's original sets).
inline Points uniform(std::int32_t n)
{
    std::mt19937 rng(0x1ACu + static_cast<std::uint32_t>(n));
    std::uniform_int_distribution<std::int32_t> x(0, MaxX);
    std::uniform_int_distribution<std::int32_t> y(0, MaxY);
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t px = x(rng);
        out.push_back({px, y(rng)});
    }
    return out;
}

// Evenly spaced on the horizontal line through the picture's middle.
inline Points horizontalLine(std::int32_t n)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({spread(k, n, MaxX), MaxY / 2});
    return shuffled(out, 11);
}

// Evenly spaced on the vertical line through the picture's middle.
inline Points verticalLine(std::int32_t n)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({MaxX / 2, spread(k, n, MaxY)});
    return shuffled(out, 12);
}

// Evenly spaced from the top-left towards the bottom-right corner.
inline Points diagonal(std::int32_t n)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({spread(k, n, MaxX), spread(k, n, MaxY)});
    return shuffled(out, 13);
}

// Evenly spaced from the bottom-left towards the top-right corner.
inline Points antiDiagonal(std::int32_t n)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({spread(k, n, MaxX), MaxY - spread(k, n, MaxY)});
    return shuffled(out, 14);
}

// A square grid, 16 x 16 for 256 positions; positions past the last full row are dropped.
inline Points grid(std::int32_t n)
{
    auto side = static_cast<std::int32_t>(std::sqrt(static_cast<double>(n)));
    while ((side + 1) * (side + 1) <= n)
        ++side;
    Points out;
    for (std::int32_t i = 0; i < side; ++i)
        for (std::int32_t j = 0; j < side; ++j)
            out.push_back({spread(i, side, MaxX), spread(j, side, MaxY)});
    return shuffled(out, 15);
}

// Eight random positions, each repeated n / 8 times (at least once).
inline Points duplicates(std::int32_t n)
{
    std::mt19937 rng(16);
    std::uniform_int_distribution<std::int32_t> x(0, MaxX);
    std::uniform_int_distribution<std::int32_t> y(0, MaxY);
    constexpr std::int32_t distinct = 8;
    Points seeds;
    for (std::int32_t i = 0; i < distinct; ++i) {
        const std::int32_t px = x(rng);
        seeds.push_back({px, y(rng)});
    }
    Points out;
    for (std::int32_t i = 0; i < n; ++i)
        out.push_back(seeds[static_cast<std::size_t>(i % distinct)]);
    return shuffled(out, 17);
}

// Eight evenly spaced columns, random y on each.
inline Points columns(std::int32_t n)
{
    std::mt19937 rng(18);
    std::uniform_int_distribution<std::int32_t> y(0, MaxY);
    constexpr std::int32_t count = 8;
    Points out;
    for (std::int32_t i = 0; i < n; ++i)
        out.push_back({spread(i % count, count, MaxX), y(rng)});
    return out;
}

// Eight tight clusters around random centres.
inline Points clustered(std::int32_t n)
{
    std::mt19937 rng(19);
    std::uniform_real_distribution<double> cx(0, MaxX);
    std::uniform_real_distribution<double> cy(0, MaxY);
    std::normal_distribution<double> offset(0, 20);
    constexpr std::size_t count = 8;
    std::array<double, count> xs{};
    std::array<double, count> ys{};
    for (std::size_t i = 0; i < count; ++i) {
        xs[i] = cx(rng);
        ys[i] = cy(rng);
    }
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::size_t c = static_cast<std::size_t>(i) % count;
        const std::int32_t px = clampTo(xs[c] + offset(rng), MaxX);
        out.push_back({px, clampTo(ys[c] + offset(rng), MaxY)});
    }
    return out;
}

// Two tight clusters near opposite corners.
inline Points twoClusters(std::int32_t n)
{
    std::mt19937 rng(20);
    std::normal_distribution<double> offset(0, 15);
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        const bool first = i % 2 == 0;
        const std::int32_t px = clampTo((first ? 150.0 : 1050.0) + offset(rng), MaxX);
        out.push_back({px, clampTo((first ? 100.0 : 700.0) + offset(rng), MaxY)});
    }
    return out;
}

// Four parallel staircases from the top-left downwards to the right: every other position
// steps right, every other one steps down, so neighbours share an x or a y.
inline Points staircases(std::int32_t n)
{
    constexpr std::int32_t count = 4;
    const std::int32_t perStair = std::max(1, n / count);
    const std::int32_t steps = (perStair + 1) / 2 + 1;
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t stair = i / perStair % count;
        const std::int32_t k = i % perStair;
        const std::int32_t x = spread((k + 1) / 2, steps, MaxX) + stair * 7;
        const std::int32_t y = spread(k / 2, steps, MaxY / 2) + stair * MaxY / (2 * count);
        out.push_back({std::min(x, MaxX), std::min(y, MaxY)});
    }
    return shuffled(out, 21);
}

// Half the positions on the vertical line x = 1, evenly spaced from top to bottom, the
// other half all at the bottom-left corner: the best rectangle so far stays thin until
// the last pass, so a sweep without a good bound prunes nothing.
inline Points wallAndCorner(std::int32_t n)
{
    const std::int32_t onLine = n / 2;
    Points out;
    for (std::int32_t k = 0; k < onLine; ++k)
        out.push_back({1, spreadClosed(k, onLine, MaxY)});
    for (std::int32_t k = onLine; k < n; ++k)
        out.push_back({0, MaxY});
    return shuffled(out, 22);
}

struct Family {
    std::string_view name;
    Points (*make)(std::int32_t n);
};

// Every family, in the benchmark's order.
inline constexpr std::array<Family, 12> all{{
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
}};

} // namespace lacunex::families
