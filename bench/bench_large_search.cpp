// The engine for large point sets ("--points"): BM_LargeSearch/<family>/<n> searches points
// already in memory, BM_LargeSearchFromText/<family>/<n> reads them from text first (the
// whole work of "lacunex --points" after loading the file), BM_ReadPointsText/<n> reads
// only. BM_CgalLargestEmptyRect/<family>/<n> is CGAL's Largest_empty_iso_rectangle_2 on the
// same points (construction, insertion and query). Families, in the unit square: uniform;
// staircase (every other point steps right, every other one steps up: neighbours share
// an x or a y); columns (64 shared x, random y); clusters (16 tight clusters). Fixed seeds.

#include "emptyrectinbox.h"
#include "pointstext.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#ifdef LACUNEX_BENCH_CGAL
#include <CGAL/Largest_empty_iso_rectangle_2.h>
#include <CGAL/Simple_cartesian.h>
#endif

namespace {

using lacunex::realsearch::RealBox;
using lacunex::realsearch::RealPoint;
using Points = std::vector<RealPoint>;

// The searches, the text reading and the CGAL box all use this square, and every family keeps its
// points within it.
constexpr RealBox UnitBox{0, 0, 1, 1};
// The uniform, columns and clusters families all seed from this value, so each run measures the
// same sets.
constexpr std::uint64_t Seed = 39;

// Points strictly inside the unit square (CGAL 5.5.1 answers wrongly for points on the
// box's edges, so none is put there).
double inside(double t)
{
    // Maps t in [0, 1) into [1e-9, 1 - 1e-9): t = 0 gives 1e-9, and t near 1 stays just under 1 -
    // 1e-9.
    return 1e-9 + t * (1 - 2e-9);
}

Points uniform(std::int64_t n)
{
    std::mt19937_64 random(Seed);
    std::uniform_real_distribution<double> unit(0, 1);
    Points points(static_cast<std::size_t>(n));
    for (RealPoint &p : points)
        p = {inside(unit(random)), inside(unit(random))};
    return points;
}

Points staircase(std::int64_t n)
{
    Points points;
    // There are n / 2 + 2 steps while the largest index used is n / 2 + 1, so every coordinate
    // stays below 1. For n = 4, step = 0.25 and the points are (0.25, 0.25), (0.5, 0.25), (0.5,
    // 0.5) and (0.75, 0.5).
    const double step = 1.0 / static_cast<double>(n / 2 + 2);
    for (std::int64_t i = 0; i < n; ++i) {
        const auto right = static_cast<double>((i + 1) / 2 + 1);
        const auto up = static_cast<double>(i / 2 + 1);
        points.push_back({right * step, up * step});
    }
    return points;
}

Points columns(std::int64_t n)
{
    // The x of point i is (i % 64 + 1) / 65, so i = 0 gives 1/65, i = 63 gives 64/65 and i = 64
    // returns to 1/65. The 64 columns never touch the box's edges.
    constexpr int Columns = 64;
    std::mt19937_64 random(Seed);
    std::uniform_real_distribution<double> unit(0, 1);
    Points points;
    for (std::int64_t i = 0; i < n; ++i)
        points.push_back(
            {static_cast<double>(i % Columns + 1) / (Columns + 1), inside(unit(random))});
    return points;
}

Points clusters(std::int64_t n)
{
    constexpr int Clusters = 16;
    std::mt19937_64 random(Seed);
    std::uniform_real_distribution<double> centre(0.1, 0.9);
    std::normal_distribution<double> spread(0, 0.01);
    std::vector<RealPoint> centres(Clusters);
    for (RealPoint &c : centres)
        c = {centre(random), centre(random)};
    Points points;
    for (std::int64_t i = 0; i < n; ++i) {
        const RealPoint &c = centres[static_cast<std::size_t>(i % Clusters)];
        // Centres lie in [0.1, 0.9]. The clamp keeps a point that the normal spread pushes far out
        // inside [0.01, 0.99], away from the box's edges.
        points.push_back({std::clamp(c.x + spread(random), 0.01, 0.99),
                          std::clamp(c.y + spread(random), 0.01, 0.99)});
    }
    return points;
}

// The points as "--points" reads them: x,y a line, in shortest form.
std::string asText(const Points &points)
{
    std::string text;
    // Two shortest-form doubles plus the comma and newline fit in this buffer.
    char buffer[64];
    for (const RealPoint &p : points) {
        char *end = std::to_chars(buffer, buffer + sizeof buffer, p.x).ptr;
        *end++ = ',';
        end = std::to_chars(end, buffer + sizeof buffer, p.y).ptr;
        *end++ = '\n';
        text.append(buffer, end);
    }
    return text;
}

void largeSearch(benchmark::State &state, const Points &points)
{
    // Declared outside the loop so that the counters after it report the last search's result.
    lacunex::realsearch::RealSearchResult found;
    for (auto _ : state) {
        found = lacunex::realsearch::findLargestEmptyRectInBox(points, UnitBox, 0);
        benchmark::DoNotOptimize(found);
    }
    state.counters["area"] = found.area;
    state.counters["steps_per_point"] =
        static_cast<double>(found.sweepSteps) /
        static_cast<double>(std::max<std::size_t>(points.size(), 1));
}

void largeSearchFromText(benchmark::State &state, const std::string &text)
{
    lacunex::realsearch::RealSearchResult found;
    for (auto _ : state) {
        // The reading sits inside the timed loop because the points are moved into the search.
        // Each iteration therefore reads the text again, and the two steps are timed together.
        lacunex::realsearch::PointsTextReading read =
            lacunex::realsearch::readPointsText(text, UnitBox, false);
        found = lacunex::realsearch::findLargestEmptyRectInBox(std::move(read.points), UnitBox, 0);
        benchmark::DoNotOptimize(found);
    }
    state.counters["area"] = found.area;
}

void BM_ReadPointsText(benchmark::State &state)
{
    const std::string text = asText(uniform(state.range(0)));
    for (auto _ : state) {
        // Reads with no box given, unlike the searches.
        const auto read = lacunex::realsearch::readPointsText(text, std::nullopt, false);
        benchmark::DoNotOptimize(read.points.data());
    }
    // Iterations times the text's length, so the report shows how fast the text is read.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadPointsText)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

#ifdef LACUNEX_BENCH_CGAL
void cgalLargestEmptyRect(benchmark::State &state, const Points &positions)
{
    using Kernel = CGAL::Simple_cartesian<double>;
    using Point = Kernel::Point_2;
    using Box = Kernel::Iso_rectangle_2;
    using Ler = CGAL::Largest_empty_iso_rectangle_2<Kernel>;
    std::vector<Point> points;
    for (const RealPoint &p : positions)
        points.emplace_back(p.x, p.y);
    const Box box(Point(UnitBox.xmin, UnitBox.ymin), Point(UnitBox.xmax, UnitBox.ymax));
    double area = 0;
    // Each iteration builds and fills a fresh structure, so the time covers construction,
    // insertion and query.
    for (auto _ : state) {
        Ler ler(box);
        ler.insert(points.begin(), points.end());
        area = ler.get_largest_empty_iso_rectangle().area();
        benchmark::DoNotOptimize(area);
    }
    state.counters["area"] = area;
}
#endif

struct Family {
    const char *name;
    Points (*make)(std::int64_t n);
};

void registerAll()
{
    // Each name becomes the middle part of the benchmarks' names, as in
    // BM_LargeSearch/uniform/10000.
    const Family families[] = {{"uniform", uniform},
                               {"staircase", staircase},
                               {"columns", columns},
                               {"clusters", clusters}};
    for (const Family &family : families) {
        for (const std::int64_t n : {10'000, 100'000, 1'000'000}) {
            const std::string suffix = std::string("/") + family.name + '/' + std::to_string(n);
            // The points are made here, once per family and size, before any benchmark runs, so
            // their generation is never timed.
            const Points points = family.make(n);
            benchmark::RegisterBenchmark(("BM_LargeSearch" + suffix).c_str(), largeSearch, points)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_LargeSearchFromText" + suffix).c_str(),
                                         largeSearchFromText, asText(points))
                ->Unit(benchmark::kMillisecond);
#ifdef LACUNEX_BENCH_CGAL
            auto *cgal = benchmark::RegisterBenchmark(("BM_CgalLargestEmptyRect" + suffix).c_str(),
                                                      cgalLargestEmptyRect, points);
            cgal->Unit(benchmark::kMillisecond);
            // Several seconds each: one run is enough.
            if (n >= 1'000'000)
                cgal->Iterations(1);
#endif
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Registration builds all 12 point sets and their texts before the command line filters which
    // benchmarks run.
    registerAll();
    benchmark::Initialize(&argc, argv);
    // Arguments that Initialize did not consume are reported, and the program stops with status 1
    // instead of running.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
