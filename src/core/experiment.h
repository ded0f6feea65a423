#pragma once

// The complexity experiment: point sets of several kinds and growing sizes made from a
// seed, the work the searches do on each, and the growth exponent fitted to a curve.

#include "pointset.h"
#include "settings.h"
#include "workcount.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lacunex {

// The shapes of point sets the experiment compares.
enum class SetKind {
    Random,     // uniformly random positions
    Grid,       // a square grid (the largest one with at most the size asked for)
    Diagonal,   // evenly spaced along the picture's diagonal
    Columns,    // eight columns, random heights
    WorstFound, // the costliest set known for the fast search, thinned out
};
inline constexpr std::array<SetKind, 5> AllSetKinds{
    SetKind::Random, SetKind::Grid, SetKind::Diagonal, SetKind::Columns, SetKind::WorstFound};

// The kind's name in measurement files: "random", "grid", "diagonal", "columns", "worstfound".
std::string_view setKindName(SetKind kind);

// What is measured on each set.
enum class Measure {
    Rectangles,         // rectangles the demonstration examines
    Iterations,         // the demonstration's iterations
    MaximalRectangles,  // maximal empty rectangles of the set
    SearchMicroseconds, // the fast search's time, the median of several runs
};
inline constexpr std::array<Measure, 4> AllMeasures{Measure::Rectangles, Measure::Iterations,
                                                    Measure::MaximalRectangles,
                                                    Measure::SearchMicroseconds};

// The seed of an experiment when none is chosen: the benchmarks' own sets.
inline constexpr std::uint32_t DefaultExperimentSeed = 0;
// How the fast search is timed. A single search of a small set takes well under a
// microsecond, near the clock's resolution, so the calls are timed in batches: the calls of
// a batch double until one batch lasts at least ShortestBatchMicroseconds (and a thousand
// times the clock's resolution), then TimedBatches such batches are timed and the median
// of their time per call kept.
inline constexpr int TimedBatches = 7;
inline constexpr double ShortestBatchMicroseconds = 500;
inline constexpr std::int64_t MostCallsPerBatch = std::int64_t{1} << 24;

// A reading of a clock in microseconds.
using MicrosecondClock = std::function<double()>;

// The time one call takes, as timeCalls measured it.
struct CallTiming {
    double microseconds = 0;        // the median over the batches of a batch's time per call
    std::int64_t callsPerBatch = 0; // calls in each timed batch
    // False: even MostCallsPerBatch calls did not last the shortest batch; the time is too
    // small to measure and `microseconds` is only an upper bound.
    bool measurable = false;
};

// The smallest step between two different readings of the clock, over a few readings.
double clockResolutionMicroseconds(const MicrosecondClock &clock);

// Times `run` by the rule above with `shortestBatch` microseconds as the shortest batch;
// `batches` at least one.
CallTiming timeCalls(const std::function<void()> &run, const MicrosecondClock &clock,
                     double shortestBatch, int batches = TimedBatches,
                     std::int64_t mostCalls = MostCallsPerBatch);

// The monotonic clock, in microseconds.
double steadyMicroseconds();

// The sizes asked for: the powers of two from 8 to 256 and, between two of them, one and
// a half times the smaller.
std::vector<std::int32_t> experimentSizes();

// The set of a kind and size made from the seed, numbered 0 .. count - 1 in the order
// made. A grid may hold fewer positions than asked for.
std::vector<Position> experimentPositions(SetKind kind, std::int32_t size, std::uint32_t seed);

// Everything measured on one set.
struct Measurement {
    SetKind kind = SetKind::Random;
    std::int32_t size = 0;  // the size asked for
    std::int32_t count = 0; // positions in the set
    DemonstrationWork demonstration;
    std::int64_t maximalRectangles = 0;
    double searchMicroseconds = 0; // one search's time, by timeCalls
    bool searchTimeMeasurable = true;

    double value(Measure measure) const;
};

// Measures the set of a kind and size made from the seed, the demonstration's work at
// the given minimum height and the fast search's time over `timedBatches` batches.
Measurement measureSet(SetKind kind, std::int32_t size, std::uint32_t seed,
                       std::int32_t minHeight = StartMinHeight, int timedBatches = TimedBatches);

// Whether the table already holds a set of this kind with this many positions (a grid
// asked for 24 holds 16, as one asked for 16): each kind has one point per n.
bool measuredAlready(const std::vector<Measurement> &table, SetKind kind, std::int32_t count);

// The slope of the least-squares line through (log x, log y): the exponent k of the
// power law y = c x^k that fits the points best. Points with a zero or negative
// coordinate are left out; NaN when fewer than two distinct x remain.
double fitExponent(std::span<const double> xs, std::span<const double> ys);

// The exponent fitted to one kind's curve of a measure in the table.
double fittedExponent(const std::vector<Measurement> &table, SetKind kind, Measure measure);

// The table as CSV text: a header line, then one line per measurement, lines ended by
// CR LF.
std::string measurementsCsv(const std::vector<Measurement> &table, std::uint32_t seed);

} // namespace lacunex
