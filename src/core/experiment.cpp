/*
 * Builds point sets of each kind from a seed, measures each one and fits power-law exponents to
 * the resulting curves, then writes the table as CSV. measureSet generates the points once through
 * pointsOf. It prepares them for the two counting functions and times the fast search on the raw
 * points through timeCalls. timeCalls doubles the calls per batch until one batch outlasts the
 * shortest batch time, then keeps the median time per call over several batches. fittedExponent
 * picks one kind's rows and passes position count and measured value to fitExponent, a
 * least-squares line in log-log space.
 */
#include "experiment.h"

#include "pointfamilies.h"
#include "search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lacunex {

std::string_view setKindName(SetKind kind)
{
    switch (kind) {
    case SetKind::Random:
        return "random";
    case SetKind::Grid:
        return "grid";
    case SetKind::Diagonal:
        return "diagonal";
    case SetKind::Columns:
        return "columns";
    case SetKind::WorstFound:
        return "worstfound";
    }
    return "unknown";
}

std::vector<std::int32_t> experimentSizes()
{
    std::vector<std::int32_t> sizes;
    // Each power of two is followed by one and a half times itself, except MaxPositions itself: 8,
    // 12, 16, 24, 32, 48 and so on.
    for (std::int32_t n = 8; n <= MaxPositions; n *= 2) {
        sizes.push_back(n);
        if (n < MaxPositions)
            sizes.push_back(n + n / 2);
    }
    return sizes;
}

namespace {

// Dispatches to the family generator; a value outside the enum yields an empty set.
families::Points pointsOf(SetKind kind, std::int32_t size, std::uint32_t seed)
{
    switch (kind) {
    case SetKind::Random:
        return families::uniform(size, seed);
    case SetKind::Grid:
        return families::grid(size, seed);
    case SetKind::Diagonal:
        return families::diagonal(size, seed);
    case SetKind::Columns:
        return families::columns(size, seed);
    case SetKind::WorstFound:
        return families::worstFound(size, seed);
    }
    return {};
}

// The fast search's time on the points, by timeCalls on the monotonic clock.
CallTiming searchTiming(std::span<const Point> points, std::int32_t minHeight, int batches)
{
    // The batch must outlast both the fixed minimum and a thousand clock ticks, so one tick of
    // error is at most 0.1% of a batch. The resolution is measured again on every call, which
    // busy-waits for 16 ticks.
    const double shortest =
        std::max(ShortestBatchMicroseconds, 1000 * clockResolutionMicroseconds(steadyMicroseconds));
    volatile std::int32_t sink = 0;
    // The result is read so that the calls are not optimised away.
    return timeCalls([&] { sink = sink + findLargestEmptyRect(points, minHeight).right; },
                     steadyMicroseconds, shortest, batches);
}

} // namespace

double steadyMicroseconds()
{
    using Clock = std::chrono::steady_clock;
    // The steady clock's epoch is unspecified, so only differences between readings mean anything.
    return std::chrono::duration<double, std::micro>(Clock::now().time_since_epoch()).count();
}

double clockResolutionMicroseconds(const MicrosecondClock &clock)
{
    constexpr int Steps = 16;
    double smallest = std::numeric_limits<double>::infinity();
    // Spins until the reading changes, 16 times, and keeps the smallest step seen; a single step
    // could include a preemption.
    for (int i = 0; i < Steps; ++i) {
        const double start = clock();
        double next = clock();
        while (next == start)
            next = clock();
        smallest = std::min(smallest, next - start);
    }
    return smallest;
}

CallTiming timeCalls(const std::function<void()> &run, const MicrosecondClock &clock,
                     double shortestBatch, int batches, std::int64_t mostCalls)
{
    const auto batchTime = [&](std::int64_t calls) {
        const double start = clock();
        for (std::int64_t i = 0; i < calls; ++i)
            run();
        return clock() - start;
    };
    CallTiming timing;
    timing.callsPerBatch = 1;
    for (;;) {
        // Measurable once a batch lasts the shortest time; the batches timed after it may
        // come out a little shorter, which the median absorbs.
        timing.measurable = batchTime(timing.callsPerBatch) >= shortestBatch;
        // Hitting mostCalls while still too short leaves measurable false, and the batch size
        // stays at mostCalls.
        if (timing.measurable || timing.callsPerBatch >= mostCalls)
            break;
        // The size runs 1, 2, 4, and so on; with the default cap of 2^24 there are at most 25
        // calibration batches.
        timing.callsPerBatch = std::min(timing.callsPerBatch * 2, mostCalls);
    }
    std::vector<double> perCall;
    // A batches count of zero or less still times one batch.
    for (int i = 0; i < std::max(batches, 1); ++i)
        perCall.push_back(batchTime(timing.callsPerBatch) /
                          static_cast<double>(timing.callsPerBatch));
    // For 7 batches middle is 3, the fourth smallest time. For an even count the upper of the two
    // middle values is taken.
    const auto middle = static_cast<std::ptrdiff_t>(perCall.size() / 2);
    std::nth_element(perCall.begin(), perCall.begin() + middle, perCall.end());
    timing.microseconds = perCall[perCall.size() / 2];
    return timing;
}

std::vector<Position> experimentPositions(SetKind kind, std::int32_t size, std::uint32_t seed)
{
    std::vector<Position> positions;
    for (const Point &p : pointsOf(kind, size, seed))
        positions.push_back({p.x, p.y, static_cast<std::uint8_t>(positions.size())});
    return positions;
}

double Measurement::value(Measure measure) const
{
    switch (measure) {
    case Measure::Rectangles:
        return static_cast<double>(demonstration.rectangles);
    case Measure::Iterations:
        return static_cast<double>(demonstration.iterations);
    case Measure::MaximalRectangles:
        return static_cast<double>(maximalRectangles);
    case Measure::SearchMicroseconds:
        // A time too small to measure is no point of the curve.
        return searchTimeMeasurable ? searchMicroseconds : 0;
    }
    return 0;
}

Measurement measureSet(SetKind kind, std::int32_t size, std::uint32_t seed, std::int32_t minHeight,
                       int timedBatches)
{
    const families::Points points = pointsOf(kind, size, seed);
    const PointSet prepared = preparedPointSet(points);
    Measurement m;
    m.kind = kind;
    m.size = size;
    // count comes from the prepared set and can differ from size; a grid keeps fewer positions.
    m.count = prepared.count();
    m.demonstration = countDemonstrationWork(prepared, minHeight);
    m.maximalRectangles = countMaximalEmptyRectangles(prepared);
    // The search is timed on the unprepared points, while the counts use the prepared set.
    const CallTiming timing = searchTiming(points, minHeight, timedBatches);
    m.searchMicroseconds = timing.microseconds;
    m.searchTimeMeasurable = timing.measurable;
    return m;
}

bool measuredAlready(const std::vector<Measurement> &table, SetKind kind, std::int32_t count)
{
    // Compares count, not size, so different sizes that produce the same set are measured once.
    return std::any_of(table.begin(), table.end(),
                       [&](const Measurement &m) { return m.kind == kind && m.count == count; });
}

double fitExponent(std::span<const double> xs, std::span<const double> ys)
{
    std::vector<std::pair<double, double>> logs;
    // Pairs beyond the shorter span are ignored.
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        if (xs[i] > 0 && ys[i] > 0)
            logs.emplace_back(std::log(xs[i]), std::log(ys[i]));
    const auto n = static_cast<double>(logs.size());
    double meanX = 0;
    double meanY = 0;
    for (const auto &[x, y] : logs) {
        // With no pairs n is 0 and these sums become NaN, but the size check below returns NaN
        // before they are used.
        meanX += x / n;
        meanY += y / n;
    }
    double sxx = 0;
    double sxy = 0;
    for (const auto &[x, y] : logs) {
        sxx += (x - meanX) * (x - meanX);
        sxy += (x - meanX) * (y - meanY);
    }
    // Fewer than two distinct x leave the slope undefined.
    if (logs.size() < 2 || sxx <= 1e-12)
        return std::numeric_limits<double>::quiet_NaN();
    // With two points this is ln(y2/y1)/ln(x2/x1); for example, x 8 and 16 with y 64 and 256 gives
    // ln 4 / ln 2 = 2.
    return sxy / sxx;
}

double fittedExponent(const std::vector<Measurement> &table, SetKind kind, Measure measure)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Measurement &m : table) {
        if (m.kind != kind)
            continue;
        // The x axis is the actual position count, not the size asked for.
        xs.push_back(m.count);
        ys.push_back(m.value(measure));
    }
    return fitExponent(xs, ys);
}

std::string measurementsCsv(const std::vector<Measurement> &table, std::uint32_t seed)
{
    std::string out = "kind,size,positions,seed,rectangles,iterations,maximal_rectangles,"
                      "search_us\r\n";
    for (const Measurement &m : table) {
        char time[32];
        // The raw median is written with three decimals whether or not it was measurable, unlike
        // value(), which returns 0 for an unmeasurable time.
        std::snprintf(time, sizeof time, "%.3f", m.searchMicroseconds);
        out += std::string(setKindName(m.kind)) + ',' + std::to_string(m.size) + ',' +
               std::to_string(m.count) + ',' + std::to_string(seed) + ',' +
               std::to_string(m.demonstration.rectangles) + ',' +
               std::to_string(m.demonstration.iterations) + ',' +
               std::to_string(m.maximalRectangles) + ',' + time + "\r\n";
    }
    return out;
}

} // namespace lacunex
