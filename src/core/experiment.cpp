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
    for (std::int32_t n = 8; n <= MaxPositions; n *= 2) {
        sizes.push_back(n);
        if (n < MaxPositions)
            sizes.push_back(n + n / 2);
    }
    return sizes;
}

namespace {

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

// The fast search's time on the points, in microseconds: the median of the runs.
double medianSearchMicroseconds(std::span<const Point> points, std::int32_t minHeight, int runs)
{
    Rect found;
    const double median =
        medianMicroseconds(runs, [&] { found = findLargestEmptyRect(points, minHeight); });
    // The result is read so that the runs are not optimised away.
    return found.right < found.left ? -1 : median;
}

} // namespace

double medianMicroseconds(int runs, const std::function<void()> &run)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < std::max(runs, 1); ++i) {
        const Clock::time_point start = Clock::now();
        run();
        const Clock::time_point end = Clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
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
        return searchMicroseconds;
    }
    return 0;
}

Measurement measureSet(SetKind kind, std::int32_t size, std::uint32_t seed, std::int32_t minHeight,
                       int timedRuns)
{
    const families::Points points = pointsOf(kind, size, seed);
    const PointSet prepared = preparedPointSet(points);
    Measurement m;
    m.kind = kind;
    m.size = size;
    m.count = prepared.count();
    m.demonstration = countDemonstrationWork(prepared, minHeight);
    m.maximalRectangles = countMaximalEmptyRectangles(prepared);
    m.searchMicroseconds = medianSearchMicroseconds(points, minHeight, timedRuns);
    return m;
}

double fitExponent(std::span<const double> xs, std::span<const double> ys)
{
    std::vector<std::pair<double, double>> logs;
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i)
        if (xs[i] > 0 && ys[i] > 0)
            logs.emplace_back(std::log(xs[i]), std::log(ys[i]));
    const auto n = static_cast<double>(logs.size());
    double meanX = 0;
    double meanY = 0;
    for (const auto &[x, y] : logs) {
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
    return sxy / sxx;
}

double fittedExponent(const std::vector<Measurement> &table, SetKind kind, Measure measure)
{
    std::vector<double> xs;
    std::vector<double> ys;
    for (const Measurement &m : table) {
        if (m.kind != kind)
            continue;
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
