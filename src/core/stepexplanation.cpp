/*
 * Turns the search's recorded data into plain explanations for the panel. explainStep reads a
 * demonstration frame's pass, right index and rectangle, and works out what bounds each side,
 * which positions were passed over and what happened since the previous frame. explainResult tests
 * every position against a finished rectangle, and naiveCount counts what a brute-force search
 * would try. explainEnd combines both. shownBoundingPositions picks the rectangle to highlight
 * from the session's mode and player, then reuses explainStep or explainResult.
 */
#include "stepexplanation.h"

#include "session.h"

#include <algorithm>
#include <set>

namespace lacunex {

namespace {

// The picture's last row and column: a side lying on one of them, or on 0, counts as bounded by
// the border.
constexpr std::int32_t BottomBorder = PictureHeight - 1;
constexpr std::int32_t RightBorderX = PictureWidth - 1;

SideBound border()
{
    return {true, {}};
}

// The side at y, bounded by the border there, or by the first position after the pass's
// left one whose y it is: the one that split the interval there. The sweep finds every
// position of the pass strictly inside the interval it scans, so the first one at y is
// the one found; later ones at the same y lie on the side.
SideBound horizontalSideOfStep(const PointSet &points, std::int32_t y, std::int32_t leftIndex,
                               std::int32_t rightIndex)
{
    // A top on row 0 or a bottom on the last row is the border, even when a position shares that
    // y.
    if (y == 0 || y == BottomBorder)
        return border();
    for (std::int32_t i = leftIndex + 1; i < rightIndex; ++i)
        if (points[i].y == y)
            return {false, {i}};
    // Neither border nor position: no position between the pass's left and right ones has this y.
    return {};
}

} // namespace

StepExplanation explainStep(const PointSet &points, const DemoFrame &frame,
                            const DemoFrame *previous)
{
    StepExplanation e;
    const std::int32_t count = points.count();
    e.passIndex = frame.step.leftIndex;
    e.rect = frame.step.rect;
    e.width = e.rect.right - e.rect.left;
    e.height = e.rect.bottom - e.rect.top;
    // Worked example: a rectangle from x 10 to 60 and y 5 to 25 gives width 50, height 20, area
    // 1000.
    e.area = e.width * e.height;
    // Clamping keeps both indices in -1..count, so the loops and the sides never index outside the
    // set. Because right is at least left, passedOver is empty rather than running backwards. With
    // 20 positions, a right index of 20 or more makes the right side the border.
    const std::int32_t left = std::clamp(frame.step.leftIndex, std::int32_t{-1}, count);
    const std::int32_t right = std::clamp(frame.rightIndex, left, count);
    e.sides[LeftSide] = left < 0 ? border() : SideBound{false, {left}};
    e.sides[RightSide] = right >= count ? border() : SideBound{false, {right}};
    e.sides[TopSide] = horizontalSideOfStep(points, e.rect.top, left, right);
    e.sides[BottomSide] = horizontalSideOfStep(points, e.rect.bottom, left, right);
    for (std::int32_t i = left + 1; i < right; ++i)
        e.passedOver.push_back(i);
    e.verdict = frame.step.better ? StepVerdict::NewBest : StepVerdict::NotLarger;
    e.line = frame.step.better ? SweepLine::NewBest : SweepLine::Examine;
    e.previousBestArea = frame.previousBestArea;
    e.best = frame.best;
    e.testedMinHeight = frame.testedMinHeight;
    e.workingMinHeight = frame.workingMinHeight;
    e.stepCount = frame.stepCount;
    e.examinedCount = frame.examinedCount;
    // The first rectangle of a demonstration comes after the border's pass began, with
    // nothing counted before it.
    if (previous != nullptr || frame.examinedCount == 1) {
        const std::int32_t previousPass = previous != nullptr ? previous->step.leftIndex : -1;
        const std::int32_t previousSteps = previous != nullptr ? previous->stepCount : 0;
        e.sincePreviousKnown = true;
        e.tooLowSincePrevious = frame.stepCount - previousSteps - 1;
        e.passesEndedSincePrevious = frame.step.leftIndex - previousPass;
        // The border's pass starts with no best rectangle: nothing to raise dYmin for.
        e.raisedAtPassStart = previous != nullptr && e.passesEndedSincePrevious > 0 &&
                              frame.testedMinHeight > previous->workingMinHeight;
    }
    return e;
}

ResultExplanation explainResult(const PointSet &points, const BestRect &best)
{
    ResultExplanation r;
    r.best = best;
    // With no rectangle, the sides and the inside count stay empty and zero.
    if (best.area <= 0)
        return r;
    const Rect rect = toRect(best);
    r.sides[LeftSide].border = rect.left == 0;
    r.sides[RightSide].border = rect.right == RightBorderX;
    r.sides[TopSide].border = rect.top == 0;
    r.sides[BottomSide].border = rect.bottom == BottomBorder;
    // Inside means strictly between both pairs of sides. A position on a side must lie strictly
    // between that side's ends, so a corner position bounds no side.
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const Position &p = points[i];
        const bool withinX = rect.left < p.x && p.x < rect.right;
        const bool withinY = rect.top < p.y && p.y < rect.bottom;
        if (withinX && withinY)
            ++r.positionsInside;
        // A position on a side, strictly between its ends, keeps it from moving out.
        const auto add = [&](Side side, bool on) {
            // A side on the border lists no positions, even if some lie along it.
            if (on && !r.sides[side].border)
                r.sides[side].positions.push_back(i);
        };
        add(LeftSide, withinY && p.x == rect.left);
        add(RightSide, withinY && p.x == rect.right);
        add(TopSide, withinX && p.y == rect.top);
        add(BottomSide, withinX && p.y == rect.bottom);
    }
    return r;
}

NaiveCount naiveCount(const PointSet &points)
{
    // Seeding with the borders' coordinates gives every set at least 2 columns and 2 rows, and the
    // sets merge repeated coordinates.
    std::set<std::int32_t> xs{0, RightBorderX};
    std::set<std::int32_t> ys{0, BottomBorder};
    for (std::int32_t i = 0; i < points.count(); ++i) {
        xs.insert(points[i].x);
        ys.insert(points[i].y);
    }
    NaiveCount n;
    n.columns = static_cast<std::int32_t>(xs.size());
    n.rows = static_cast<std::int32_t>(ys.size());
    const std::int64_t c = n.columns;
    const std::int64_t r = n.rows;
    // Pairs of columns times pairs of rows: 3 columns and 4 rows give 3 × 6 = 18. The product is
    // taken in 64 bits because it can exceed 32 bits.
    n.rectangles = c * (c - 1) / 2 * (r * (r - 1) / 2);
    return n;
}

EndExplanation explainEnd(const PointSet &points, const DemoTotals &totals, const BestRect &best)
{
    EndExplanation e;
    e.totals = totals;
    e.passCount = points.count() + 1;
    e.heightExhausted = totals.workingMinHeight >= BottomBorder;
    e.found = best.area > 0;
    e.answer = explainResult(points, best);
    e.naive = naiveCount(points);
    return e;
}

std::vector<std::int32_t> boundingPositions(const SideBounds &sides)
{
    std::vector<std::int32_t> out;
    // Sides are visited left, top, right, bottom. A position bounding two sides keeps only its
    // first place.
    for (const SideBound &side : sides)
        for (const std::int32_t i : side.positions)
            if (std::find(out.begin(), out.end(), i) == out.end())
                out.push_back(i);
    return out;
}

std::vector<std::int32_t> resultBoundingPositions(const PointSet &points, const BestRect &best)
{
    return boundingPositions(explainResult(points, best).sides);
}

std::vector<std::int32_t> shownBoundingPositions(const Session &session)
{
    const bool reviewedAfterEnd = session.endedDemonstrationShown() && session.player().reviewing();
    if (session.mode() == Mode::Demo || reviewedAfterEnd) {
        const auto &history = session.player().history();
        if (history.empty())
            return {};
        // The player's shown index is clamped to the last recorded frame, so the history is never
        // read past its end. No previous frame is passed because only the sides are used.
        const std::size_t shown = std::min(session.player().shownIndex(), history.size() - 1);
        return boundingPositions(explainStep(session.points(), history[shown], nullptr).sides);
    }
    if (session.mode() == Mode::Result && session.best().area > 0)
        return resultBoundingPositions(session.points(), session.best());
    return {};
}

} // namespace lacunex
