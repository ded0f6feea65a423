#pragma once

// The demonstration's sweep steps: its working values, the scan for the next position
// inside an interval, and the rules that record a rectangle and raise the working
// minimum height.

#include "decisiontrace.h"
#include "pointset.h"
#include "search.h"

#include <cstdint>

namespace lacunex::sweep {

// Working values of one search, shared by its driver and every level of its sweep.
struct Context {
    std::int32_t leftX = 0;            // x of the current pass's left side
    std::int32_t splitLow = -1;        // lower split bound of the current pass
    std::int32_t splitHigh = 0;        // upper split bound of the current pass
    std::int32_t workingMinHeight = 0; // only taller intervals are examined; never lowered
    std::int32_t stepCount = 0;        // steps taken by a demonstration
    std::int32_t examinedCount = 0;    // rectangles a demonstration examined and showed
};

// The values a search starts from: border-pass split bounds outside every position's y.
inline Context startContext(std::int32_t minHeight)
{
    Context c;
    c.splitHigh = PictureWidth;
    c.splitLow = -1;
    c.workingMinHeight = minHeight;
    return c;
}

// The first entry after `index` whose y lies strictly between top and bottom, or the
// right sentinel (count) when there is none.
inline std::int32_t nextInside(const PointSet &points, std::int32_t index, std::int32_t top,
                               std::int32_t bottom)
{
    ++index;
    const std::int32_t count = points.count();
    while (index < count && !(top < points[index].y && points[index].y < bottom))
        ++index;
    return index;
}

// Raises the working minimum height so far that no rectangle whose left side is at
// leftX or further right, and so narrower than PictureWidth - leftX, can beat the best
// area with a height up to it. True when it rose.
inline bool raiseMinHeight(Context &c, const BestRect &best)
{
    const std::int64_t width = PictureWidth - c.leftX;
    if (width * (static_cast<std::int64_t>(c.workingMinHeight) + 1) > best.area)
        return false;
    // The test above makes the quotient at least workingMinHeight + 1.
    c.workingMinHeight = static_cast<std::int32_t>(best.area / width);
    return true;
}

// Records the rectangle at leftX, top with the given size when its area beats the best
// one strictly: among equal areas the first one met stays. True when it was recorded.
inline bool recordIfLarger(BestRect &best, const Context &c, std::int32_t top, std::int32_t width,
                           std::int32_t height)
{
    const std::int32_t area = width * height;
    if (area <= best.area)
        return false;
    best = {c.leftX, top, width, height, area};
    return true;
}

// A decision of the sweep at G (c.leftX) about the interval top..bottom, D unknown yet;
// its G index and waiting parts are for the recorder to fill.
inline DecisionEvent decision(DecisionKind kind, const Context &c, std::int32_t top,
                              std::int32_t bottom, std::int32_t previousMinHeight)
{
    DecisionEvent e;
    e.kind = kind;
    e.leftX = c.leftX;
    e.interval = {top, bottom};
    e.previousMinHeight = previousMinHeight;
    e.minHeight = c.workingMinHeight;
    e.examinedIndex = c.examinedCount;
    return e;
}

// The same with D, the entry `rightIndex` (count() for the right border).
inline DecisionEvent decisionAt(DecisionKind kind, const Context &c, std::int32_t top,
                                std::int32_t bottom, std::int32_t previousMinHeight,
                                const PointSet &points, std::int32_t rightIndex)
{
    DecisionEvent e = decision(kind, c, top, bottom, previousMinHeight);
    e.rightIndex = rightIndex;
    e.rightX = points[rightIndex].x;
    e.rightY = points[rightIndex].y;
    return e;
}

// One level of the demonstration's sweep: the interval top..bottom, with right sides
// searched after entry `index`, then its split at the position found, the upper part
// first. The rules and order every demonstration follows; `steps` is told what happens:
//   bool steps.running()                       tested before every step; false ends
//                                              every level at once, uncounted
//   void steps.minHeightRaised(const Context&) the working minimum height rose
//   void steps.decided(const DecisionEvent&)   a decision was taken (only while running);
//                                              its G index and waiting parts are unset
//   void steps.examined(const Context&, std::int32_t rightIndex, const Rect &rect,
//                       bool better, std::int32_t bestAreaBefore,
//                       std::int32_t testedMinHeight)
//                                              a rectangle was examined, after its
//                                              verdict's decision; the points may change
//                                              meanwhile, and are read afresh after
template <class Steps>
void sweepInterval(const PointSet &points, Context &c, BestRect &best, std::int32_t index,
                   std::int32_t top, std::int32_t bottom, Steps &steps)
{
    // A pass from the left border keeps both parts of a split; one from a position keeps
    // only the part that holds its y.
    for (;;) {
        if (!steps.running())
            return;
        ++c.stepCount;
        const std::int32_t height = bottom - top;
        const std::int32_t testedMinHeight = c.workingMinHeight;
        if (height <= c.workingMinHeight) {
            steps.decided(decision(DecisionKind::GivenUp, c, top, bottom, testedMinHeight));
            return;
        }
        steps.decided(decision(DecisionKind::Taller, c, top, bottom, testedMinHeight));
        index = nextInside(points, index, top, bottom);
        steps.decided(
            decisionAt(DecisionKind::RightFound, c, top, bottom, testedMinHeight, points, index));
        steps.decided(
            decisionAt(DecisionKind::Examined, c, top, bottom, testedMinHeight, points, index));
        const Rect rect{c.leftX, top, points[index].x, bottom};
        const std::int32_t bestAreaBefore = best.area;
        const bool better = recordIfLarger(best, c, top, points[index].x - c.leftX, height);
        if (better && raiseMinHeight(c, best))
            steps.minHeightRaised(c);
        steps.decided(decisionAt(better ? DecisionKind::NewBest : DecisionKind::NotLarger, c, top,
                                 bottom, testedMinHeight, points, index));
        ++c.examinedCount;
        steps.examined(c, index, rect, better, bestAreaBefore, testedMinHeight);
        if (index >= points.count()) {
            if (steps.running())
                steps.decided(decisionAt(DecisionKind::RightBorderReached, c, top, bottom,
                                         c.workingMinHeight, points, index));
            return;
        }
        // The demonstration searches the upper part of a split first.
        std::int32_t y = points[index].y;
        if (y > c.splitLow) {
            if (steps.running())
                steps.decided(
                    decisionAt(y < c.splitHigh ? DecisionKind::UpperFirst : DecisionKind::UpperOnly,
                               c, top, bottom, c.workingMinHeight, points, index));
            sweepInterval(points, c, best, index, top, y, steps);
            y = points[index].y;
            if (y >= c.splitHigh) {
                if (steps.running())
                    steps.decided(decisionAt(DecisionKind::PartDone, c, top, bottom,
                                             c.workingMinHeight, points, index));
                return;
            }
        } else if (y >= c.splitHigh) {
            if (steps.running())
                steps.decided(decisionAt(DecisionKind::NeitherPart, c, top, bottom,
                                         c.workingMinHeight, points, index));
            return;
        }
        if (steps.running())
            steps.decided(
                decisionAt(y > c.splitLow ? DecisionKind::LowerNext : DecisionKind::LowerOnly, c,
                           top, bottom, c.workingMinHeight, points, index));
        top = y;
    }
}

// The demonstration's passes: from the picture's left border (`left` -1), then from
// every position, each after raising the working minimum height for its narrower width.
// `left` is the pass's left entry throughout, PointSet::count() at the end. The passes
// never test `running`, but decide only while it holds: a stopped demonstration still
// runs them, each returning at once.
template <class Steps>
void sweepPasses(const PointSet &points, Context &c, BestRect &best, std::int32_t &left,
                 Steps &steps)
{
    for (;;) {
        c.leftX = points[left].x;
        const std::int32_t minHeightBefore = c.workingMinHeight;
        if (steps.running())
            steps.decided(
                decision(DecisionKind::PassStarted, c, 0, PictureHeight - 1, minHeightBefore));
        if (raiseMinHeight(c, best)) {
            steps.minHeightRaised(c);
            if (steps.running())
                steps.decided(
                    decision(DecisionKind::PassRaise, c, 0, PictureHeight - 1, minHeightBefore));
        }
        sweepInterval(points, c, best, left, 0, PictureHeight - 1, steps);
        ++left;
        if (left >= points.count())
            break;
        c.splitLow = points[left].y;
        c.splitHigh = c.splitLow;
    }
}

} // namespace lacunex::sweep
