// Memory of the demonstration's history: every examined rectangle is recorded so that the
// user can step back, so the history grows with the demonstration. For 256 positions of
// every benchmark family and of many random sets, one run of the demonstration (without
// pauses) reports the rectangles it recorded and the bytes its history held at the end.
// Beside it, recording a demonstration's frames and whole decision trace without showing
// (what the exercise and the decision steps read), timed, with the decisions and the
// bytes the trace holds, against the same sweep recording nothing.
#include "exercise.h"
#include "pointfamilies.h"
#include "quietservices.h"
#include "session.h"
#include "workcount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace lacunex;

// Services without a window that watch the history's size at every examined rectangle.
class HistoryWatch final : public QuietServices {
public:
    const Session *session = nullptr;
    std::size_t frames = 0;
    std::size_t bytes = 0;

    void repaintNow() override
    {
        const std::vector<DemoFrame> &h = session->player().history();
        frames = std::max(frames, h.size());
        bytes = std::max(bytes, h.capacity() * sizeof(DemoFrame));
    }
};

// Runs the demonstration over the points; the largest history it held.
HistoryWatch demonstrate(const families::Points &points, std::int32_t minHeight)
{
    HistoryWatch watch;
    Session session(watch);
    watch.session = &session;
    std::vector<Position> positions;
    for (const Point &p : points)
        positions.push_back({p.x, p.y, static_cast<std::uint8_t>(positions.size())});
    session.load(positions);
    session.setMinHeight(minHeight);
    session.search(true);
    return watch;
}

void reportHistory(benchmark::State &state, const families::Points &points)
{
    HistoryWatch largest;
    for (auto _ : state) {
        // The smallest minimum height examines the most rectangles.
        largest = demonstrate(points, LowestMinHeight);
        benchmark::DoNotOptimize(largest.frames);
    }
    state.counters["frames"] = static_cast<double>(largest.frames);
    state.counters["history_KiB"] = static_cast<double>(largest.bytes) / 1024.0;
}

void BM_DemoHistoryRandomWorst(benchmark::State &state)
{
    // The largest history over many random sets of 256 positions.
    HistoryWatch largest;
    for (auto _ : state) {
        std::mt19937 rng(7);
        std::uniform_int_distribution<std::int32_t> x(0, PictureWidth - 1);
        std::uniform_int_distribution<std::int32_t> y(0, PictureHeight - 1);
        for (int set = 0; set < 200; ++set) {
            families::Points points;
            for (int i = 0; i < MaxPositions; ++i) {
                const std::int32_t px = x(rng);
                points.push_back({px, y(rng)});
            }
            const HistoryWatch w = demonstrate(points, LowestMinHeight);
            if (w.frames > largest.frames)
                largest = w;
        }
    }
    state.counters["frames"] = static_cast<double>(largest.frames);
    state.counters["history_KiB"] = static_cast<double>(largest.bytes) / 1024.0;
}

void recordTrace(benchmark::State &state, const PointSet &points)
{
    std::size_t decisions = 0;
    std::size_t frames = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const RecordedDemonstration r = recordDemonstration(points, LowestMinHeight);
        decisions = r.decisions.size();
        frames = r.frames.size();
        bytes = r.decisions.events().capacity() * sizeof(DecisionEvent) +
                r.decisions.waitingParts().capacity() * sizeof(WaitingPart);
        benchmark::DoNotOptimize(decisions);
    }
    state.counters["decisions"] = static_cast<double>(decisions);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["trace_KiB"] = static_cast<double>(bytes) / 1024.0;
}

void sweepUnrecorded(benchmark::State &state, const PointSet &points)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(countDemonstrationWork(points, LowestMinHeight));
}

} // namespace

int main(int argc, char **argv)
{
    for (const families::Family &family : families::all) {
        const families::Points points = family.make(MaxPositions);
        benchmark::RegisterBenchmark(
            ("BM_DemoHistory/" + std::string(family.name) + "/256").c_str(),
            [points](benchmark::State &state) { reportHistory(state, points); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    for (const families::Family &family : families::all) {
        const PointSet points = preparedPointSet(family.make(MaxPositions));
        benchmark::RegisterBenchmark(
            ("BM_RecordDecisionTrace/" + std::string(family.name) + "/256").c_str(),
            [points](benchmark::State &state) { recordTrace(state, points); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("BM_SweepUnrecorded/" + std::string(family.name) + "/256").c_str(),
            [points](benchmark::State &state) { sweepUnrecorded(state, points); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_DemoHistory/random-worst-of-200/256",
                                 BM_DemoHistoryRandomWorst)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
