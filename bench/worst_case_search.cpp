// Looks for the sets of 256 positions that cost the fast search the most work, counted in
// its own steps (see SearchWork) rather than in time, so that a result does not depend on
// the machine or its load.
//
// A hill-climb from several starts (each benchmark family and uniformly random sets):
// each round changes one to three positions (moved anywhere, nudged, given the x or y of
// another position, a run of them put on one vertical or horizontal line, or moved onto a
// border) and keeps the change when the work does not drop; then it climbs once more from
// the worst set found. Prints the work of each start, and the worst set with a coarse
// sketch of it.
//
//   lacunex_worst_case_search [rounds per start = 200000] [seed = 1] [minHeight = 20]
//   lacunex_worst_case_search --families [minHeight = 20]   (work of every family)

#include "pointfamilies.h"
#include "pointset.h"
#include "searchwork.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using lacunex::families::MaxX;
using lacunex::families::MaxY;
using lacunex::families::Points;

std::int64_t workOf(const Points &points, std::int32_t minHeight)
{
    const lacunex::PointSet set = lacunex::preparedPointSet(points);
    lacunex::SearchWork work;
    lacunex::sweepFastCounted(set, minHeight, work);
    return work.total();
}

class Climber {
public:
    Climber(std::uint32_t seed, std::int32_t minHeight) : rng_(seed), minHeight_(minHeight) {}

    // Climbs from `start` for the given number of rounds; returns the best set.
    Points climb(Points start, int rounds, std::int64_t &bestWork)
    {
        Points current = std::move(start);
        std::int64_t work = workOf(current, minHeight_);
        for (int round = 0; round < rounds; ++round) {
            Points next = current;
            mutate(next);
            const std::int64_t w = workOf(next, minHeight_);
            if (w >= work) {
                work = w;
                current = std::move(next);
            }
        }
        bestWork = work;
        return current;
    }

private:
    std::int32_t pick(std::int32_t lo, std::int32_t hi)
    {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng_);
    }

    lacunex::Point &any(Points &points)
    {
        return points[static_cast<std::size_t>(
            pick(0, static_cast<std::int32_t>(points.size()) - 1))];
    }

    void mutate(Points &points)
    {
        const std::int32_t changes = pick(1, 3);
        for (std::int32_t c = 0; c < changes; ++c) {
            lacunex::Point &p = any(points);
            switch (pick(0, 5)) {
            case 0: // anywhere
                p = {pick(0, MaxX), pick(0, MaxY)};
                break;
            case 1: { // nudged
                const std::int32_t r = pick(1, 3) == 1 ? 40 : 4;
                p.x = std::clamp(p.x + pick(-r, r), 0, MaxX);
                p.y = std::clamp(p.y + pick(-r, r), 0, MaxY);
                break;
            }
            case 2: // the x of another position
                p.x = any(points).x;
                break;
            case 3: // the y of another position
                p.y = any(points).y;
                break;
            case 4: { // a run of positions onto one vertical or horizontal line
                const bool vertical = pick(0, 1) == 0;
                const std::int32_t at = vertical ? p.x : p.y;
                for (std::int32_t k = pick(2, 8); k > 0; --k) {
                    lacunex::Point &q = any(points);
                    (vertical ? q.x : q.y) = at;
                }
                break;
            }
            default: // onto a border
                if (pick(0, 1) == 0)
                    p.x = pick(0, 1) * MaxX;
                else
                    p.y = pick(0, 1) * MaxY;
                break;
            }
        }
    }

    std::mt19937 rng_;
    std::int32_t minHeight_;
};

// A 60 x 20 sketch of the set: '.' empty, digits count positions (9 for 9 or more).
void sketch(const Points &points)
{
    constexpr int Width = 60;
    constexpr int Height = 20;
    std::array<std::array<int, Width>, Height> cells{};
    for (const lacunex::Point &p : points)
        ++cells[static_cast<std::size_t>(p.y * Height / (MaxY + 1))]
               [static_cast<std::size_t>(p.x * Width / (MaxX + 1))];
    for (const auto &row : cells) {
        std::string line;
        for (const int c : row)
            line += c == 0 ? '.' : static_cast<char>('0' + std::min(c, 9));
        std::printf("  |%s|\n", line.c_str());
    }
}

void print(const Points &points)
{
    Points sorted = points;
    std::sort(sorted.begin(), sorted.end(), [](const lacunex::Point &a, const lacunex::Point &b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    std::printf("  points:");
    for (const lacunex::Point &p : sorted)
        std::printf(" %d,%d", p.x, p.y);
    std::printf("\n");
    sketch(points);
}

int familiesWork(std::int32_t minHeight)
{
    for (const lacunex::families::Family &family : lacunex::families::all)
        for (const std::int32_t n : {16, 64, 256})
            std::printf("%-14s %4d  work %7lld\n", std::string(family.name).c_str(), n,
                        static_cast<long long>(workOf(family.make(n), minHeight)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--families") == 0)
        return familiesWork(argc > 2 ? std::atoi(argv[2]) : 20);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200000;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    const std::int32_t minHeight = argc > 3 ? std::atoi(argv[3]) : 20;

    std::vector<Points> starts;
    for (const lacunex::families::Family &family : lacunex::families::all)
        starts.push_back(family.make(lacunex::MaxPositions));
    std::mt19937 rng(seed);
    for (int k = 0; k < 3; ++k) {
        Points p;
        for (std::int32_t i = 0; i < lacunex::MaxPositions; ++i)
            p.push_back({std::uniform_int_distribution<std::int32_t>(0, MaxX)(rng),
                         std::uniform_int_distribution<std::int32_t>(0, MaxY)(rng)});
        starts.push_back(p);
    }

    Points worst;
    std::int64_t worstWork = -1;
    for (std::size_t s = 0; s < starts.size(); ++s) {
        const std::int64_t before = workOf(starts[s], minHeight);
        std::int64_t work = 0;
        Climber climber(seed * 1000 + static_cast<std::uint32_t>(s), minHeight);
        Points found = climber.climb(starts[s], rounds, work);
        std::printf("start %2zu: work %lld -> %lld\n", s, static_cast<long long>(before),
                    static_cast<long long>(work));
        std::fflush(stdout);
        if (work > worstWork) {
            worstWork = work;
            worst = found;
        }
    }
    // Climbs once more from the worst set found.
    std::int64_t work = 0;
    Climber climber(seed * 1000 + 999, minHeight);
    worst = climber.climb(worst, rounds, work);
    std::printf("worst: work %lld -> %lld\n", static_cast<long long>(worstWork),
                static_cast<long long>(work));
    worstWork = work;
    std::printf("worst work %lld at minHeight %d\n", static_cast<long long>(worstWork), minHeight);
    print(worst);
    return 0;
}
