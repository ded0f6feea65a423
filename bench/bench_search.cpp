// The fast search on uniformly random positions, and for comparison CGAL's
// Largest_empty_iso_rectangle_2 on the same positions (construction, insertion and query
// timed together). Fixed seeds: every run measures the same point sets.

#include "mainlogic.h"
#include "pointset.h"
#include "windowservices.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#ifdef LACUNEX_BENCH_CGAL
#include <CGAL/Largest_empty_iso_rectangle_2.h>
#include <CGAL/Simple_cartesian.h>
#endif

namespace {

// Services that do nothing: the search runs without a window.
class NoServices final : public WindowServices {
public:
    void SetTimerActive(bool) override {}
    void SetStatusText(const std::string &) override {}
    void RedrawPicture() override {}
    void UpdateSelection() override {}
    void RepaintPictureNow() override {}
    void ProcessPendingEvents() override {}
    bool IsCtrlDown() override { return false; }
    void Pause(int) override {}
    void Beep() override {}
    std::uint64_t MillisecondClock() override { return 0; }
};

struct Pos {
    std::int32_t X;
    std::int32_t Y;
};

// count uniformly random positions in the picture, the same for a given count.
std::vector<Pos> RandomPositions(std::int32_t count)
{
    std::mt19937 rng(0x1ACu + static_cast<std::uint32_t>(count));
    std::uniform_int_distribution<std::int32_t> x(0, PicWidth - 1);
    std::uniform_int_distribution<std::int32_t> y(0, PicHeight - 1);
    std::vector<Pos> out;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t px = x(rng);
        out.push_back({px, y(rng)});
    }
    return out;
}

void BM_SearchFast(benchmark::State &state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    ResetProgramState();
    NoServices services;
    TMainLogic logic(services);
    const std::vector<Pos> positions = RandomPositions(count);
    PosNb = count;
    for (std::int32_t i = 0; i < count; ++i) {
        const Pos &p = positions[static_cast<std::size_t>(i)];
        Positions[i] = {p.X, p.Y, static_cast<std::uint8_t>(i)};
    }
    logic.NewPositions(0); // sorted, with sentinels

    for (auto _ : state) {
        logic.SearchFast();
        benchmark::DoNotOptimize(logic.BestArea);
    }
    state.counters["area"] = logic.BestArea;
}
BENCHMARK(BM_SearchFast)->Arg(16)->Arg(64)->Arg(256);

#ifdef LACUNEX_BENCH_CGAL
void BM_CgalLargestEmptyRect(benchmark::State &state)
{
    using Kernel = CGAL::Simple_cartesian<double>;
    using Point = Kernel::Point_2;
    using Box = Kernel::Iso_rectangle_2;
    using Ler = CGAL::Largest_empty_iso_rectangle_2<Kernel>;

    // Positions on the picture's border are left out: they cannot lie inside any
    // rectangle, and CGAL 5.5.1 (Debian) answers wrongly when given such points.
    std::vector<Point> points;
    for (const Pos &p : RandomPositions(static_cast<std::int32_t>(state.range(0))))
        if (p.X > 0 && p.X < PicWidth - 1 && p.Y > 0 && p.Y < PicHeight - 1)
            points.emplace_back(p.X, p.Y);
    const Box box(Point(0, 0), Point(PicWidth - 1, PicHeight - 1));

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
BENCHMARK(BM_CgalLargestEmptyRect)->Arg(16)->Arg(64)->Arg(256);
#endif

} // namespace

BENCHMARK_MAIN();
