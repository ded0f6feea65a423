// The complexity experiment: its counts against the demonstration itself and against a
// brute-force definition, the exponent fit, and repeating an experiment from its seed.

#include "coretest.h"
#include "experiment.h"
#include "pointfamilies.h"
#include "workcount.h"

#include <cmath>
#include <random>
#include <set>
#include <string>

namespace lacunex {
namespace {

// ---------------------------------------------------------------- demonstration's work

struct DemoCase {
    const char *name;
    std::vector<Point> points;
    std::int32_t minHeight;
};

std::vector<DemoCase> demoCases()
{
    return {
        {"worked example", test::WorkedExample, 20},
        {"one position", {{600, 400}}, 20},
        {"shared x and y, duplicates",
         {{100, 100}, {100, 300}, {500, 300}, {500, 300}, {0, 799}},
         4},
        {"grid of 16", families::grid(16), 20},
        {"columns of 24", families::columns(24), 4},
        {"worst found, 32", families::worstFound(32), 20},
        {"random 40", families::uniform(40, 3), 50},
    };
}

TEST(DemonstrationWork, CountedWorkEqualsTheDemonstrationsOwnSteps)
{
    for (const DemoCase &c : demoCases()) {
        test::SessionRig run;
        test::loadPoints(run.session, c.points);
        run.session.setMinHeight(c.minHeight);
        run.fake.repaints.clear();
        run.session.search(true);
        const DemonstrationWork counted = countDemonstrationWork(run.session.points(), c.minHeight);
        EXPECT_EQ(counted.rectangles, static_cast<std::int64_t>(run.fake.repaints.size()))
            << c.name;
        EXPECT_EQ(run.fake.status(), std::to_string(counted.iterations) + " itérations") << c.name;
    }
    // The worked example's figures, as the demonstration shows them.
    EXPECT_EQ(countDemonstrationWork(preparedPointSet(test::WorkedExample), 20),
              (DemonstrationWork{8, 13}));
}

// ---------------------------------------------------------------- maximal empty rectangles

// Straight from the definition: every choice of sides among positions and border lines,
// kept when empty and no side can move outwards.
std::int64_t maximalByDefinition(const std::vector<Point> &points)
{
    std::set<std::int32_t> xs{0, PictureWidth - 1};
    std::set<std::int32_t> ys{0, PictureHeight - 1};
    for (const Point &p : points) {
        xs.insert(p.x);
        ys.insert(p.y);
    }
    const auto any = [&points](auto test) {
        return std::any_of(points.begin(), points.end(), test);
    };
    std::int64_t count = 0;
    for (const std::int32_t l : xs)
        for (const std::int32_t r : xs)
            for (const std::int32_t t : ys)
                for (const std::int32_t b : ys) {
                    if (l >= r || t >= b)
                        continue;
                    const auto insideX = [&](const Point &p) { return l < p.x && p.x < r; };
                    const auto insideY = [&](const Point &p) { return t < p.y && p.y < b; };
                    if (any([&](const Point &p) { return insideX(p) && insideY(p); }))
                        continue;
                    const bool leftHeld =
                        l == 0 || any([&](const Point &p) { return p.x == l && insideY(p); });
                    const bool rightHeld = r == PictureWidth - 1 || any([&](const Point &p) {
                                               return p.x == r && insideY(p);
                                           });
                    const bool topHeld =
                        t == 0 || any([&](const Point &p) { return p.y == t && insideX(p); });
                    const bool bottomHeld = b == PictureHeight - 1 || any([&](const Point &p) {
                                                return p.y == b && insideX(p);
                                            });
                    if (leftHeld && rightHeld && topHeld && bottomHeld)
                        ++count;
                }
    return count;
}

TEST(MaximalEmptyRectangles, MatchTheDefinition)
{
    // Small hand-made sets, then random ones on a coarse lattice that gives shared x and
    // y, duplicates and positions on the border lines.
    std::vector<std::vector<Point>> sets{
        {},
        {{600, 400}},
        test::WorkedExample,
        {{0, 0}, {1199, 799}, {0, 799}, {1199, 0}},
        {{300, 400}, {300, 400}, {300, 200}, {600, 400}},
    };
    std::mt19937 rng(5);
    std::uniform_int_distribution<std::int32_t> column(0, 4);
    std::uniform_int_distribution<std::int32_t> row(0, 4);
    std::uniform_int_distribution<int> size(1, 9);
    for (int s = 0; s < 200; ++s) {
        std::vector<Point> set;
        for (int i = size(rng); i > 0; --i)
            set.push_back({column(rng) * 1199 / 4, row(rng) * 799 / 4});
        sets.push_back(set);
    }
    EXPECT_EQ(countMaximalEmptyRectangles(preparedPointSet(std::vector<Point>{})), 1);
    EXPECT_EQ(countMaximalEmptyRectangles(preparedPointSet(std::vector<Point>{{600, 400}})), 4);
    for (const std::vector<Point> &set : sets)
        ASSERT_EQ(countMaximalEmptyRectangles(preparedPointSet(set)), maximalByDefinition(set))
            << "set of " << set.size();
}

// ---------------------------------------------------------------- exponent fit

TEST(ExponentFit, RecoversExactPowerLaws)
{
    const std::vector<double> xs{8, 12, 16, 24, 32, 64, 128, 256};
    for (const double k : {0.5, 1.0, 2.0, 3.0}) {
        std::vector<double> ys;
        for (const double x : xs)
            ys.push_back(7.5 * std::pow(x, k));
        EXPECT_NEAR(fitExponent(xs, ys), k, 1e-9) << k;
    }
    // Zero values are left out; one x alone gives no slope.
    EXPECT_NEAR(fitExponent(std::vector<double>{0, 2, 4}, std::vector<double>{5, 4, 16}), 2, 1e-9);
    EXPECT_TRUE(std::isnan(fitExponent(std::vector<double>{4, 4}, std::vector<double>{1, 2})));
    EXPECT_TRUE(std::isnan(fitExponent(std::vector<double>{}, std::vector<double>{})));
}

// ---------------------------------------------------------------- the experiment

std::vector<Measurement> countsOf(std::uint32_t seed)
{
    std::vector<Measurement> table;
    for (const SetKind kind : AllSetKinds)
        for (const std::int32_t size : {8, 24, 64})
            table.push_back(measureSet(kind, size, seed, StartMinHeight, 1));
    return table;
}

bool sameCounts(const std::vector<Measurement> &a, const std::vector<Measurement> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.kind == y.kind && x.count == y.count && x.demonstration == y.demonstration &&
               x.maximalRectangles == y.maximalRectangles;
    });
}

TEST(Experiment, TheSameSeedGivesTheSameTable)
{
    EXPECT_TRUE(sameCounts(countsOf(9), countsOf(9)));
    EXPECT_FALSE(sameCounts(countsOf(9), countsOf(10)));
    EXPECT_EQ(experimentPositions(SetKind::Random, 64, 9),
              experimentPositions(SetKind::Random, 64, 9));
    // The default seed gives the benchmarks' random sets.
    const std::vector<Position> random =
        experimentPositions(SetKind::Random, 16, DefaultExperimentSeed);
    const families::Points benchmark = families::uniform(16);
    ASSERT_EQ(random.size(), benchmark.size());
    for (std::size_t i = 0; i < random.size(); ++i)
        EXPECT_EQ((Position{benchmark[i].x, benchmark[i].y, static_cast<std::uint8_t>(i)}),
                  random[i]);
}

// ---------------------------------------------------------------- timing rule

// A clock that reads in whole steps of `resolution` microseconds, over a virtual time that
// each call of the timed work advances by `callTime`.
struct CoarseClock {
    double resolution;
    double callTime;
    double now = 0;
    double read() const { return std::floor(now / resolution) * resolution; }
};

TEST(TimingRule, BatchesStandWellAboveTheClocksResolution)
{
    // A 0.3 µs search on a clock that ticks every 1 µs: one call reads 0 or 1 µs, never its
    // time; batches of at least 1000 ticks give it within a tick per batch.
    CoarseClock clock{1.0, 0.3};
    const CallTiming t = timeCalls([&] { clock.now += clock.callTime; },
                                   [&] { return clock.read(); }, 1000 * clock.resolution);
    EXPECT_TRUE(t.measurable);
    EXPECT_GE(static_cast<double>(t.callsPerBatch) * clock.callTime, 1000 * clock.resolution);
    EXPECT_NEAR(t.microseconds, clock.callTime, clock.callTime * 0.01);

    // When even the most calls allowed stay below the shortest batch, the time is too small
    // to measure: no point of the curve.
    CoarseClock slow{1000.0, 0.3};
    const CallTiming tooSmall =
        timeCalls([&] { slow.now += slow.callTime; }, [&] { return slow.read(); },
                  1000 * slow.resolution, TimedBatches, 1024);
    EXPECT_FALSE(tooSmall.measurable);
    Measurement m;
    m.searchMicroseconds = tooSmall.microseconds;
    m.searchTimeMeasurable = tooSmall.measurable;
    EXPECT_EQ(m.value(Measure::SearchMicroseconds), 0);

    // The resolution of that clock is its tick, and the real clock's is well under the
    // shortest batch.
    EXPECT_EQ(clockResolutionMicroseconds([&] {
                  clock.now += 0.25;
                  return clock.read();
              }),
              1.0);
    EXPECT_LT(1000 * clockResolutionMicroseconds(steadyMicroseconds),
              100 * ShortestBatchMicroseconds);
}

TEST(TimingRule, EachKindHasOnePointPerSize)
{
    // A grid asked for 24 holds 16 positions, as the one asked for 16.
    std::vector<Measurement> table{measureSet(SetKind::Grid, 16, 0, 20, 1)};
    const Measurement grid24 = measureSet(SetKind::Grid, 24, 0, 20, 1);
    EXPECT_EQ(grid24.count, 16);
    EXPECT_TRUE(measuredAlready(table, SetKind::Grid, grid24.count));
    EXPECT_FALSE(measuredAlready(table, SetKind::Random, grid24.count));
    // A whole set of 256 is timed well above the clock: measurable, below a second.
    const Measurement worst = measureSet(SetKind::WorstFound, 256, 0, 20, 1);
    EXPECT_TRUE(worst.searchTimeMeasurable);
    EXPECT_GT(worst.searchMicroseconds, 0);
}

TEST(Experiment, SizesAndCsv)
{
    EXPECT_EQ(experimentSizes(),
              (std::vector<std::int32_t>{8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256}));
    Measurement m;
    m.kind = SetKind::Grid;
    m.size = 12;
    m.count = 9;
    m.demonstration = {40, 61};
    m.maximalRectangles = 33;
    m.searchMicroseconds = 1.25;
    EXPECT_EQ(measurementsCsv({m}, 4),
              "kind,size,positions,seed,rectangles,iterations,maximal_rectangles,search_us\r\n"
              "grid,12,9,4,40,61,33,1.250\r\n");
}

} // namespace
} // namespace lacunex
