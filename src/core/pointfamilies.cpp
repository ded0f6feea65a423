/*
 * Builds test point sets within 0..MaxX by 0..MaxY. Shaped families place their points evenly with
 * spread or spreadClosed and pass the result through shuffled. Random families draw from
 * std::mt19937, and some of them then shuffle as well. The mt19937 sequence is fixed by the
 * standard, but the standard library's distributions and std::shuffle may use it differently. So a
 * seed reproduces a set only with the same library.
 */
#include "pointfamilies.h"

#include <algorithm>
#include <cmath>
#include <random>

// Every family draws its randomness, and shuffles its order, from a generator started at
// a number of its own plus the seed.

namespace lacunex::families {

namespace {

// k-th of n values spread evenly strictly between 0 and limit.
std::int32_t spread(std::int32_t k, std::int32_t n, std::int32_t limit)
{
    // Example: n 3 and limit 1199 give 299, 599 and 899. Neither end is reached, since k + 1 runs
    // from 1 to n out of n + 1.
    return static_cast<std::int32_t>((static_cast<std::int64_t>(k) + 1) * limit / (n + 1));
}

// k-th of n values spread evenly from 0 to limit, both ends included.
std::int32_t spreadClosed(std::int32_t k, std::int32_t n, std::int32_t limit)
{
    // Example: n 3 and limit 799 give 0, 399 and 799. With fewer than two values the only one is
    // 0.
    return n < 2 ? 0 : static_cast<std::int32_t>(static_cast<std::int64_t>(k) * limit / (n - 1));
}

std::int32_t clampTo(double v, std::int32_t limit)
{
    // Rounds to the nearest integer, then pulls results outside 0..limit back onto the border.
    return std::clamp(static_cast<std::int32_t>(std::lround(v)), 0, limit);
}

Points shuffled(Points points, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    // The vector is taken by value, so the caller's copy keeps its order.
    std::shuffle(points.begin(), points.end(), rng);
    return points;
}

} // namespace

Points uniform(std::int32_t n, std::uint32_t seed)
{
    // The start depends on n as well, so a set of 100 is not the first 100 of a set of 200.
    std::mt19937 rng(0x1ACu + static_cast<std::uint32_t>(n) + seed);
    std::uniform_int_distribution<std::int32_t> x(0, MaxX);
    std::uniform_int_distribution<std::int32_t> y(0, MaxY);
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        // Each x is drawn in a statement of its own, so it always comes from the generator before
        // its y.
        const std::int32_t px = x(rng);
        out.push_back({px, y(rng)});
    }
    return out;
}

Points horizontalLine(std::int32_t n, std::uint32_t seed)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({spread(k, n, MaxX), MaxY / 2});
    return shuffled(out, 11u + seed);
}

Points verticalLine(std::int32_t n, std::uint32_t seed)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({MaxX / 2, spread(k, n, MaxY)});
    return shuffled(out, 12u + seed);
}

Points diagonal(std::int32_t n, std::uint32_t seed)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({spread(k, n, MaxX), spread(k, n, MaxY)});
    return shuffled(out, 13u + seed);
}

Points antiDiagonal(std::int32_t n, std::uint32_t seed)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({spread(k, n, MaxX), MaxY - spread(k, n, MaxY)});
    return shuffled(out, 14u + seed);
}

Points grid(std::int32_t n, std::uint32_t seed)
{
    // The loop only raises side, making it the largest integer whose square fits in n. Example:
    // 256 gives 16; 200 gives 14 and so 196 positions.
    auto side = static_cast<std::int32_t>(std::sqrt(static_cast<double>(n)));
    while ((side + 1) * (side + 1) <= n)
        ++side;
    Points out;
    for (std::int32_t i = 0; i < side; ++i)
        for (std::int32_t j = 0; j < side; ++j)
            out.push_back({spread(i, side, MaxX), spread(j, side, MaxY)});
    return shuffled(out, 15u + seed);
}

Points duplicates(std::int32_t n, std::uint32_t seed)
{
    std::mt19937 rng(16u + seed);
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
    return shuffled(out, 17u + seed);
}

Points columns(std::int32_t n, std::uint32_t seed)
{
    std::mt19937 rng(18u + seed);
    std::uniform_int_distribution<std::int32_t> y(0, MaxY);
    constexpr std::int32_t count = 8;
    Points out;
    for (std::int32_t i = 0; i < n; ++i)
        out.push_back({spread(i % count, count, MaxX), y(rng)});
    return out;
}

Points clustered(std::int32_t n, std::uint32_t seed)
{
    std::mt19937 rng(19u + seed);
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
        // Position i belongs to cluster i % 8. Both coordinates get their own normal offset with a
        // spread of 20 pixels.
        const std::size_t c = static_cast<std::size_t>(i) % count;
        const std::int32_t px = clampTo(xs[c] + offset(rng), MaxX);
        out.push_back({px, clampTo(ys[c] + offset(rng), MaxY)});
    }
    return out;
}

Points twoClusters(std::int32_t n, std::uint32_t seed)
{
    std::mt19937 rng(20u + seed);
    std::normal_distribution<double> offset(0, 15);
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        // Even indices gather near (150, 100) and odd ones near (1050, 700).
        const bool first = i % 2 == 0;
        const std::int32_t px = clampTo((first ? 150.0 : 1050.0) + offset(rng), MaxX);
        out.push_back({px, clampTo((first ? 100.0 : 700.0) + offset(rng), MaxY)});
    }
    return out;
}

Points staircases(std::int32_t n, std::uint32_t seed)
{
    constexpr std::int32_t count = 4;
    const std::int32_t perStair = std::max(1, n / count);
    // Position k of a stair takes x step (k + 1) / 2 and y step k / 2. The largest step index is
    // perStair / 2, which stays below steps.
    const std::int32_t steps = (perStair + 1) / 2 + 1;
    Points out;
    for (std::int32_t i = 0; i < n; ++i) {
        // When n is not a multiple of 4, the positions past 4 * perStair wrap round to stair 0
        // onwards.
        const std::int32_t stair = i / perStair % count;
        const std::int32_t k = i % perStair;
        const std::int32_t x = spread((k + 1) / 2, steps, MaxX) + stair * 7;
        // Example for n 256: perStair 64 and steps 33. Stair 3 reaches x = 33 * 1199 / 34 + 21 =
        // 1184 and y = 32 * 399 / 34 + 2397 / 8 = 375 + 299 = 674.
        const std::int32_t y = spread(k / 2, steps, MaxY / 2) + stair * MaxY / (2 * count);
        out.push_back({std::min(x, MaxX), std::min(y, MaxY)});
    }
    return shuffled(out, 21u + seed);
}

Points wallAndCorner(std::int32_t n, std::uint32_t seed)
{
    // For an odd n, the extra position goes to the corner. This corner is the point where
    // placeSentinels puts the left sentinel.
    const std::int32_t onLine = n / 2;
    Points out;
    for (std::int32_t k = 0; k < onLine; ++k)
        out.push_back({1, spreadClosed(k, onLine, MaxY)});
    for (std::int32_t k = onLine; k < n; ++k)
        out.push_back({0, MaxY});
    return shuffled(out, 22u + seed);
}

// Found by lacunex_worst_case_search (200000 rounds per start, seed 7, work counted at the
// minimum height 20; it grew from an earlier worst set among the starts): a band of
// positions rising from the bottom-left to the top-right, a short steep one near the
// top-left, and strays along the top and bottom.
Points worstFound(std::int32_t n, std::uint32_t seed)
{
    static constexpr std::array<Point, MaxPositions> found{{
        {4, 370},    {7, 300},    {18, 227},   {18, 368},   {21, 61},   {35, 362},  {37, 361},
        {37, 772},   {38, 326},   {38, 354},   {49, 353},   {52, 349},  {53, 345},  {62, 220},
        {65, 219},   {65, 342},   {68, 341},   {70, 338},   {76, 718},  {79, 335},  {81, 87},
        {104, 101},  {109, 330},  {110, 13},   {111, 218},  {116, 12},  {116, 217}, {129, 714},
        {130, 216},  {137, 205},  {147, 202},  {148, 200},  {149, 196}, {149, 691}, {156, 195},
        {168, 686},  {170, 190},  {174, 189},  {177, 185},  {177, 675}, {179, 181}, {198, 671},
        {200, 84},   {200, 180},  {200, 665},  {201, 178},  {205, 177}, {205, 654}, {208, 170},
        {210, 168},  {214, 648},  {215, 647},  {219, 155},  {224, 148}, {230, 144}, {230, 644},
        {231, 141},  {234, 134},  {234, 642},  {235, 131},  {238, 128}, {239, 125}, {239, 640},
        {240, 122},  {242, 638},  {243, 121},  {243, 636},  {244, 120}, {245, 116}, {246, 632},
        {247, 86},   {249, 60},   {250, 54},   {250, 630},  {251, 51},  {253, 48},  {255, 45},
        {256, 27},   {256, 626},  {257, 25},   {259, 23},   {260, 22},  {268, 625}, {269, 620},
        {277, 615},  {278, 613},  {284, 612},  {286, 610},  {293, 606}, {297, 605}, {298, 604},
        {300, 797},  {302, 601},  {304, 595},  {308, 589},  {313, 587}, {323, 20},  {323, 583},
        {331, 19},   {331, 578},  {336, 576},  {340, 573},  {345, 571}, {350, 569}, {352, 566},
        {356, 18},   {356, 564},  {361, 559},  {368, 17},   {375, 554}, {383, 16},  {383, 552},
        {385, 4},    {389, 1},    {389, 551},  {390, 539},  {391, 538}, {393, 536}, {397, 535},
        {400, 530},  {401, 529},  {404, 15},   {408, 528},  {418, 527}, {437, 521}, {438, 520},
        {442, 519},  {443, 514},  {448, 507},  {458, 505},  {460, 504}, {468, 500}, {471, 490},
        {472, 488},  {475, 487},  {480, 485},  {486, 481},  {501, 14},  {501, 479}, {507, 477},
        {508, 13},   {508, 464},  {520, 12},   {520, 461},  {534, 457}, {535, 9},   {535, 455},
        {544, 447},  {546, 442},  {546, 795},  {551, 438},  {556, 434}, {559, 423}, {561, 420},
        {564, 1},    {572, 418},  {574, 417},  {578, 415},  {578, 791}, {586, 411}, {598, 408},
        {601, 402},  {603, 769},  {609, 392},  {616, 782},  {617, 388}, {629, 386}, {631, 382},
        {634, 8},    {634, 793},  {636, 381},  {643, 378},  {644, 371}, {648, 360}, {650, 356},
        {672, 7},    {672, 355},  {673, 352},  {675, 351},  {677, 348}, {680, 347}, {685, 344},
        {688, 794},  {690, 340},  {693, 336},  {696, 332},  {701, 331}, {708, 4},   {708, 328},
        {712, 325},  {716, 324},  {719, 317},  {727, 314},  {733, 2},   {733, 313}, {736, 312},
        {738, 310},  {739, 306},  {739, 767},  {741, 305},  {750, 301}, {754, 297}, {763, 287},
        {764, 286},  {775, 285},  {782, 284},  {785, 5},    {785, 765}, {789, 283}, {790, 281},
        {798, 275},  {808, 267},  {821, 265},  {821, 759},  {830, 262}, {838, 5},   {839, 758},
        {841, 256},  {841, 730},  {850, 756},  {852, 244},  {877, 758}, {878, 239}, {891, 771},
        {892, 236},  {899, 691},  {901, 235},  {918, 734},  {924, 780}, {929, 797}, {943, 233},
        {951, 230},  {953, 221},  {958, 6},    {973, 4},    {974, 3},   {979, 740}, {986, 768},
        {987, 778},  {990, 1},    {992, 797},  {994, 1},    {994, 171}, {1009, 40}, {1015, 39},
        {1019, 602}, {1050, 679}, {1051, 671}, {1052, 793}, {1057, 24}, {1062, 18}, {1095, 10},
        {1095, 16},  {1100, 284}, {1127, 586}, {1165, 559},
    }};
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back(found[static_cast<std::size_t>(k * MaxPositions / n)]);
    return shuffled(out, 23u + seed);
}

} // namespace lacunex::families
