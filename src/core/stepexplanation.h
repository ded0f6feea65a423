#pragma once

// What a step of the demonstration, its end and a search's result mean, as plain data
// for the explanation panel: the pass, what bounds each side of the rectangle, its size,
// the verdict and the line of the sweep's pseudocode that produced it.

#include "decisiontrace.h"
#include "demoplayer.h"
#include "geometry.h"
#include "pointset.h"
#include "search.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lacunex {

class Session;

// What keeps one side of a rectangle where it is: the picture's border, or positions
// (indices in the point set).
struct SideBound {
    bool border = false;
    std::vector<std::int32_t> positions;
    friend bool operator==(const SideBound &, const SideBound &) = default;
};

// The sides in the order left, top, right, bottom.
enum Side { LeftSide, TopSide, RightSide, BottomSide };
using SideBounds = std::array<SideBound, 4>;

enum class StepVerdict {
    NewBest,   // strictly larger than the best so far: it becomes the best
    NotLarger, // its area is at most the best area so far
};

// One shown step of the demonstration explained.
struct StepExplanation {
    std::int32_t passIndex = -1; // the pass's left position; -1: the left border's pass
    Rect rect;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t area = 0;
    // Left: the pass's left position or the border; right: the position found as D or
    // the border; top and bottom: the border or the position whose y split the interval.
    SideBounds sides;
    // Positions between G and D in the order of x, passed over because their y is not
    // strictly between top and bottom (above, below or on a side).
    std::vector<std::int32_t> passedOver;
    StepVerdict verdict = StepVerdict::NotLarger;
    std::int32_t previousBestArea = 0;
    BestRect best;                       // after this step
    std::int32_t testedMinHeight = 0;    // dYmin the height was compared with
    std::int32_t workingMinHeight = 0;   // dYmin after this step
    SweepLine line = SweepLine::Examine; // the pseudocode line of the verdict
    std::int32_t stepCount = 0;          // iterations so far
    std::int32_t examinedCount = 0;      // rectangles examined so far, this one included
    // Since the previous shown rectangle (known when it is recorded, or this is the
    // first one): iterations that stopped at the height test, and passes that ended.
    bool sincePreviousKnown = false;
    std::int32_t tooLowSincePrevious = 0;
    std::int32_t passesEndedSincePrevious = 0;
    // dYmin rose when this rectangle's pass began (the width left to its right shrank).
    bool raisedAtPassStart = false;
    friend bool operator==(const StepExplanation &, const StepExplanation &) = default;
};

// A rectangle found by a search explained: what bounds each side (positions on it
// strictly between its ends, which keep it from moving outwards, or the border) and
// how many positions lie strictly inside (0 for an empty rectangle).
struct ResultExplanation {
    BestRect best;
    SideBounds sides;
    std::int32_t positionsInside = 0;
    friend bool operator==(const ResultExplanation &, const ResultExplanation &) = default;
};

// What a naive search would examine: every choice of a left and a right side among the
// distinct x of the positions and the borders' (columns), times every choice of a top
// and a bottom among their distinct y (rows).
struct NaiveCount {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int64_t rectangles = 0;
    friend bool operator==(const NaiveCount &, const NaiveCount &) = default;
};

// The end of a demonstration explained.
struct EndExplanation {
    // As the demonstration ended: interrupted or not, its counts, dYmin at the end, and
    // whether the set was prepared again during it (the best then covers only the
    // iterations after restartedAfterStep).
    DemoTotals totals;
    std::int32_t passCount = 0; // the border's pass and one per position
    // dYmin reached the tallest interval's height (799): no interval could be taller.
    bool heightExhausted = false;
    bool found = false; // a rectangle was recorded
    ResultExplanation answer;
    NaiveCount naive;
    friend bool operator==(const EndExplanation &, const EndExplanation &) = default;
};

// Explains a recorded frame of a demonstration over the point set it was recorded on.
// `previous` is the frame recorded just before it, nullptr when there is none.
StepExplanation explainStep(const PointSet &points, const DemoFrame &frame,
                            const DemoFrame *previous);

// Explains a search's best rectangle over the point set.
ResultExplanation explainResult(const PointSet &points, const BestRect &best);

// Counts what a naive search would examine for the point set.
NaiveCount naiveCount(const PointSet &points);

// Explains the end of a demonstration from its totals and the best rectangle shown.
EndExplanation explainEnd(const PointSet &points, const DemoTotals &totals, const BestRect &best);

// The positions that bound a rectangle's sides, each once, in the order of the sides.
std::vector<std::int32_t> boundingPositions(const SideBounds &sides);
// The positions that bound a search's best rectangle.
std::vector<std::int32_t> resultBoundingPositions(const PointSet &points, const BestRect &best);
// The positions that bound the rectangle the session shows: the demonstration's shown step
// (while it runs or is reviewed after its end), or the result; none otherwise.
std::vector<std::int32_t> shownBoundingPositions(const Session &session);

} // namespace lacunex
