// The fast search (findLargestEmptyRect at the start-up minimum height, copying and
// sorting included) and, for comparison, CGAL's Largest_empty_iso_rectangle_2 on the same
// positions (construction, insertion and query timed together), on the point set families
// of pointfamilies.h at 16, 64 and 256 positions: BM_SearchFast/<family>/<n> and
// BM_CgalLargestEmptyRect/<family>/<n>. BM_SearchFast/<n> and BM_CgalLargestEmptyRect/<n>
// are the random sets under their original names. Fixed seeds: every run measures the
// same point sets.

#include "pointfamilies.h"
#include "search.h"
#include "session.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#ifdef LACUNEX_BENCH_CGAL
#include <CGAL/Largest_empty_iso_rectangle_2.h>
#include <CGAL/Simple_cartesian.h>
#endif

namespace {

using lacunex::families::Points;

constexpr std::int32_t Sizes[] = {16, 64, 256};

std::int64_t areaOf(const lacunex::Rect &r)
{
    return static_cast<std::int64_t>(r.right - r.left) * (r.bottom - r.top);
}

void searchFast(benchmark::State &state, const Points &points)
{
    lacunex::Rect found;
    for (auto _ : state) {
        found = lacunex::findLargestEmptyRect(points, lacunex::StartMinHeight);
        benchmark::DoNotOptimize(found);
    }
    state.counters["area"] = static_cast<double>(areaOf(found));
}

void BM_SearchFast(benchmark::State &state)
{
    searchFast(state, lacunex::families::uniform(static_cast<std::int32_t>(state.range(0))));
}
BENCHMARK(BM_SearchFast)->Arg(16)->Arg(64)->Arg(256);

#ifdef LACUNEX_BENCH_CGAL
void cgalLargestEmptyRect(benchmark::State &state, const Points &positions)
{
    using Kernel = CGAL::Simple_cartesian<double>;
    using Point = Kernel::Point_2;
    using Box = Kernel::Iso_rectangle_2;
    using Ler = CGAL::Largest_empty_iso_rectangle_2<Kernel>;
    using lacunex::families::MaxX;
    using lacunex::families::MaxY;

    // Positions on the picture's border are left out: they cannot lie inside any
    // rectangle, and CGAL 5.5.1 (Debian) answers wrongly when given such points.
    std::vector<Point> points;
    for (const lacunex::Point &p : positions)
        if (p.x > 0 && p.x < MaxX && p.y > 0 && p.y < MaxY)
            points.emplace_back(p.x, p.y);
    const Box box(Point(0, 0), Point(MaxX, MaxY));

    double area = 0;
    for (auto _ : state) {
        Ler ler(box);
        for (const Point &p : points)
            ler.insert(p);
        const Box r = ler.get_largest_empty_iso_rectangle();
        area = r.area();
        benchmark::DoNotOptimize(area);
    }
    state.counters["area"] = area;
}

void BM_CgalLargestEmptyRect(benchmark::State &state)
{
    cgalLargestEmptyRect(state,
                         lacunex::families::uniform(static_cast<std::int32_t>(state.range(0))));
}
BENCHMARK(BM_CgalLargestEmptyRect)->Arg(16)->Arg(64)->Arg(256);
#endif

// BM_SearchFast/<family>/<n> for every family and size, each followed by its CGAL peer.
void registerFamilies()
{
    for (const lacunex::families::Family &family : lacunex::families::all) {
        for (const std::int32_t n : Sizes) {
            std::string suffix = "/";
            suffix += family.name;
            suffix += '/';
            suffix += std::to_string(n);
            const Points points = family.make(n);
            benchmark::RegisterBenchmark(("BM_SearchFast" + suffix).c_str(), searchFast, points);
#ifdef LACUNEX_BENCH_CGAL
            benchmark::RegisterBenchmark(("BM_CgalLargestEmptyRect" + suffix).c_str(),
                                         cgalLargestEmptyRect, points);
#endif
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerFamilies();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
