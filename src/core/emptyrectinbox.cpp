#include "emptyrectinbox.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

namespace lacunex::realsearch {

namespace {

using Index = std::uint32_t;
constexpr Index NoIndex = std::numeric_limits<Index>::max();

// The best rectangle so far, and the counts of work.
struct Best {
    RealSearchResult result;

    void offer(double xmin, double ymin, double xmax, double ymax)
    {
        ++result.candidates;
        const RealBox rect{xmin, ymin, xmax, ymax};
        const double area = (xmax - xmin) * (ymax - ymin);
        if (!result.found || winsOver(rect, area, result.rect, result.area)) {
            result.found = true;
            result.rect = rect;
            result.area = area;
        }
    }

    // Whether a rectangle of at most this area can still win: equal areas may win on the
    // tie rule, so only a strictly smaller bound gives up.
    bool canWin(double areaBound) const { return !result.found || areaBound >= result.area; }
};

// Minimum of the values stored at ranks, over any range of ranks: a tree of 16 children a
// node, so that a node fills one cache line and a query reads few of them. Values only
// ever decrease, as the sweep inserts points from right to left.
class RangeMinimum {
public:
    explicit RangeMinimum(std::size_t size)
    {
        std::size_t count = std::max<std::size_t>(size, 1);
        for (;;) {
            levels_.emplace_back((count + Children - 1) / Children * Children, NoIndex);
            if (count <= 1)
                break;
            count = (count + Children - 1) / Children;
        }
    }

    // Stores a value at a rank; the value is smaller than every value stored before, so it
    // is the new minimum of every node above the rank.
    void insertSmallest(std::size_t rank, Index value)
    {
        for (auto &level : levels_) {
            level[rank] = value;
            rank /= Children;
        }
    }

    // The smallest value stored at ranks first .. last - 1, NoIndex when none.
    Index minimum(std::size_t first, std::size_t last) const
    {
        // The nodes read lie at both ends of the range on every level: asking for all of
        // them at once lets their cache misses overlap.
        for (std::size_t level = 0, a = first, b = last; level < levels_.size() && a < b;
             ++level, a /= Children, b /= Children) {
            __builtin_prefetch(levels_[level].data() + a);
            __builtin_prefetch(levels_[level].data() + std::min(b, levels_[level].size() - 1));
        }
        Index smallest = NoIndex;
        for (const auto &level : levels_) {
            if (first >= last)
                break;
            const std::size_t firstWhole = (first + Children - 1) / Children;
            const std::size_t lastWhole = last / Children;
            if (firstWhole >= lastWhole) {
                // Within one node, or across the border of two: no whole node in between.
                for (std::size_t i = first; i < last; ++i)
                    smallest = std::min(smallest, level[i]);
                break;
            }
            for (std::size_t i = first; i < firstWhole * Children; ++i)
                smallest = std::min(smallest, level[i]);
            for (std::size_t i = lastWhole * Children; i < last; ++i)
                smallest = std::min(smallest, level[i]);
            first = firstWhole;
            last = lastWhole;
        }
        return smallest;
    }

private:
    static constexpr std::size_t Children = 16;
    std::vector<std::vector<Index>> levels_; // the ranks first, then each level of nodes
};

// A set of ranks with the nearest member below or above a rank: a bit per rank and a bit
// per word of the level below, up to a single word.
class RankSet {
public:
    explicit RankSet(std::size_t size)
    {
        std::size_t bits = std::max<std::size_t>(size, 1);
        do {
            const std::size_t words = (bits + WordBits - 1) / WordBits;
            levels_.emplace_back(words, 0);
            bits = words;
        } while (bits > 1);
    }

    void insert(std::size_t rank)
    {
        for (auto &level : levels_) {
            const std::uint64_t bit = std::uint64_t{1} << (rank % WordBits);
            const bool wasEmpty = level[rank / WordBits] == 0;
            level[rank / WordBits] |= bit;
            if (!wasEmpty)
                return;
            rank /= WordBits;
        }
    }

    // The largest member below `rank`, or NoIndex.
    Index previousBefore(std::size_t rank) const { return previousBefore(0, rank); }
    // The smallest member at `rank` or above, or NoIndex.
    Index nextFrom(std::size_t rank) const { return nextFrom(0, rank); }

private:
    static constexpr std::size_t WordBits = 64;

    Index previousBefore(std::size_t levelIndex, std::size_t rank) const
    {
        if (levelIndex >= levels_.size() || rank == 0)
            return NoIndex;
        const auto &level = levels_[levelIndex];
        std::size_t word = (rank - 1) / WordBits;
        const std::size_t bitsKept = (rank - 1) % WordBits + 1;
        std::uint64_t bits =
            level[word] &
            (bitsKept == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << bitsKept) - 1);
        if (bits == 0) {
            const Index upper = previousBefore(levelIndex + 1, word);
            if (upper == NoIndex)
                return NoIndex;
            word = upper;
            bits = level[word];
        }
        return static_cast<Index>(word * WordBits + (WordBits - 1) -
                                  static_cast<std::size_t>(std::countl_zero(bits)));
    }

    Index nextFrom(std::size_t levelIndex, std::size_t rank) const
    {
        if (levelIndex >= levels_.size())
            return NoIndex;
        const auto &level = levels_[levelIndex];
        std::size_t word = rank / WordBits;
        if (word >= level.size())
            return NoIndex;
        std::uint64_t bits = level[word] & (~std::uint64_t{0} << (rank % WordBits));
        if (bits == 0) {
            const Index upper = nextFrom(levelIndex + 1, word + 1);
            if (upper == NoIndex)
                return NoIndex;
            word = upper;
            bits = level[word];
        }
        return static_cast<Index>(word * WordBits +
                                  static_cast<std::size_t>(std::countr_zero(bits)));
    }

    std::vector<std::vector<std::uint64_t>> levels_;
};

// A point with its rank in the order by y, kept together so that meeting a point in a walk
// reads one place in memory.
struct RankedPoint {
    double x;
    double y;
    Index rankByY;
};

// The points sorted by x (then y), with their order by y: what every pass reads.
struct SortedPoints {
    std::vector<RankedPoint> byX; // sorted by x, then y; equal y rank in x order
    std::vector<Index> xRankByY;  // for each rank by y, the point's index in byX
    std::vector<double> yByRank;  // the y of each rank
    std::size_t firstInsideY = 0; // the first rank with y > ymin
    std::size_t endInsideY = 0;   // the first rank with y >= ymax

    // The ranks first .. last of the points with this rank's y.
    std::pair<std::size_t, std::size_t> ranksOfSameY(std::size_t rank) const
    {
        const auto same = std::equal_range(yByRank.begin(), yByRank.end(), yByRank[rank]);
        return {static_cast<std::size_t>(same.first - yByRank.begin()),
                static_cast<std::size_t>(same.second - yByRank.begin()) - 1};
    }
};

SortedPoints sortPoints(std::vector<RealPoint> points, const RealBox &box)
{
    SortedPoints s;
    std::sort(points.begin(), points.end(), [](const RealPoint &a, const RealPoint &b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    const std::size_t n = points.size();
    s.byX.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        s.byX[i] = {points[i].x, points[i].y, 0};
    points = {};
    std::vector<Index> order(n);
    std::iota(order.begin(), order.end(), Index{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](Index a, Index b) { return s.byX[a].y < s.byX[b].y; });
    s.yByRank.resize(n);
    for (std::size_t rank = 0; rank < n; ++rank) {
        s.byX[order[rank]].rankByY = static_cast<Index>(rank);
        s.yByRank[rank] = s.byX[order[rank]].y;
    }
    s.xRankByY = std::move(order);
    s.firstInsideY = static_cast<std::size_t>(
        std::upper_bound(s.yByRank.begin(), s.yByRank.end(), box.ymin) - s.yByRank.begin());
    s.endInsideY = static_cast<std::size_t>(
        std::lower_bound(s.yByRank.begin(), s.yByRank.end(), box.ymax) - s.yByRank.begin());
    return s;
}

// Rectangles from the box's left edge to its right edge between two neighbouring y, and
// from its bottom to its top between two neighbouring x of points strictly inside in y:
// quick to list, and for spread-out points close to the answer, so that the sweeps
// below can give up early.
void offerStrips(const SortedPoints &s, const RealBox &box, double minHeight, Best &best)
{
    double below = box.ymin;
    for (std::size_t rank = s.firstInsideY; rank <= s.endInsideY; ++rank) {
        const double above = rank < s.endInsideY ? s.yByRank[rank] : box.ymax;
        if (above - below > minHeight)
            best.offer(box.xmin, below, box.xmax, above);
        below = above;
    }
    if (box.ymax - box.ymin <= minHeight)
        return;
    double left = box.xmin;
    for (const RankedPoint &p : s.byX) {
        if (p.y <= box.ymin || p.y >= box.ymax || p.x == left)
            continue;
        best.offer(left, box.ymin, p.x, box.ymax);
        left = p.x;
    }
    best.offer(left, box.ymin, box.xmax, box.ymax);
}

// Rectangles whose left side is the box's left edge and whose right side holds a point
// strictly between its top and bottom: for each such point, its nearest neighbours in y
// among the points to its left (those on the left edge itself do not count) bound it.
void offerFromLeftEdge(const SortedPoints &s, const RealBox &box, double minHeight, Best &best)
{
    const std::size_t n = s.byX.size();
    RankSet left(n);
    std::size_t column = 0;
    while (column < n) {
        std::size_t columnEnd = column;
        const double x = s.byX[column].x;
        while (columnEnd < n && s.byX[columnEnd].x == x)
            ++columnEnd;
        if (x > box.xmin) {
            for (std::size_t i = column; i < columnEnd; ++i) {
                const RankedPoint &q = s.byX[i];
                if (q.y <= box.ymin || q.y >= box.ymax ||
                    !best.canWin((q.x - box.xmin) * (box.ymax - box.ymin)))
                    continue;
                const auto [first, last] = s.ranksOfSameY(q.rankByY);
                // A point on the same y further left lies on the rectangle's open side.
                if (left.nextFrom(first) <= last)
                    continue;
                const Index belowRank = left.previousBefore(first);
                const Index aboveRank = left.nextFrom(last + std::size_t{1});
                const double bottom =
                    belowRank == NoIndex ? box.ymin : std::max(box.ymin, s.yByRank[belowRank]);
                const double top =
                    aboveRank == NoIndex ? box.ymax : std::min(box.ymax, s.yByRank[aboveRank]);
                if (top - bottom > minHeight)
                    best.offer(box.xmin, bottom, q.x, top);
            }
            for (std::size_t i = column; i < columnEnd; ++i)
                left.insert(s.byX[i].rankByY);
        }
        column = columnEnd;
    }
}

// Points looked at one by one in x order at the start of a walk, where the span is tall
// and the nearest points in it are the very next ones.
constexpr std::size_t NearbyPoints = 48;
// A span holding at most this many ranks is searched by looking at each of them.
constexpr std::size_t FewRanks = 48;

// One walk to the right from a point on the left side: the vertical span (bottom, top)
// around the point narrows at each point met inside it, and each point met closes a
// rectangle. Ranks first .. end - 1 are those of the points strictly inside the span.
struct Walk {
    const SortedPoints &s;
    const RealBox &box;
    double minHeight;
    Best &best;
    RankedPoint start;
    std::size_t rightOfStart; // the first point, in x order, to the right of the start
    double bottom;
    double top;
    std::size_t first;
    std::size_t end;

    // Whether the walk may still find a winner.
    bool goesOn() const
    {
        const double height = top - bottom;
        return height > minHeight && best.canWin((box.xmax - start.x) * height);
    }

    // Closes a rectangle at the point of x rank `met` and narrows the span; false once the
    // point lies level with the start, which closes every span. Points of equal y rank in
    // x order, so a point met above leaves out of the span every other point of its y to
    // the right; one met below does not, and those are passed over here when met.
    bool meet(std::size_t met)
    {
        const RankedPoint &q = s.byX[met];
        if (q.y >= top) {
            end = q.rankByY;
            return true;
        }
        if (q.y <= bottom) {
            first = q.rankByY + std::size_t{1};
            return true;
        }
        best.offer(start.x, bottom, q.x, top);
        if (q.y > start.y) {
            top = q.y;
            end = q.rankByY;
        } else if (q.y < start.y) {
            bottom = q.y;
            first = q.rankByY + std::size_t{1};
        } else {
            return false;
        }
        return true;
    }

    // Meets the point of x rank `met` and, when others share its x, the whole column at
    // once: only its nearest points above and below the start narrow the span, so a tall
    // column costs one step instead of one per point.
    bool meetColumn(std::size_t met)
    {
        const RankedPoint &q = s.byX[met];
        const double x = q.x;
        const bool shared =
            (met + 1 < s.byX.size() && s.byX[met + 1].x == x) || (met > 0 && s.byX[met - 1].x == x);
        // A point on the span's bottom or top, or alone in its column, is met alone.
        if (!shared || q.y <= bottom || q.y >= top)
            return meet(met);
        const auto [columnBegin, columnEnd] = columnAround(met);
        // The column is sorted by y: the first point at or above the start's y, and the
        // one below it.
        const auto byY = [](const RankedPoint &a, double y) { return a.y < y; };
        const auto above = static_cast<std::size_t>(
            std::lower_bound(s.byX.begin() + static_cast<std::ptrdiff_t>(columnBegin),
                             s.byX.begin() + static_cast<std::ptrdiff_t>(columnEnd), start.y, byY) -
            s.byX.begin());
        best.offer(start.x, bottom, x, top);
        if (above < columnEnd && s.byX[above].y == start.y)
            return false;
        if (above < columnEnd && s.byX[above].y < top) {
            top = s.byX[above].y;
            end = s.byX[above].rankByY;
        }
        if (above > columnBegin && s.byX[above - 1].y > bottom) {
            bottom = s.byX[above - 1].y;
            first = s.byX[above - 1].rankByY + std::size_t{1};
        }
        return true;
    }

    // The x ranks begin .. end - 1 of the points sharing the x of x rank `met`.
    std::pair<std::size_t, std::size_t> columnAround(std::size_t met) const
    {
        const double x = s.byX[met].x;
        const auto sameX = [&](std::size_t i) { return s.byX[i].x == x; };
        // Steps that double, then halving: a column of k points costs about log k reads.
        std::size_t known = met; // an x rank of the column
        std::size_t low = 0;     // the column begins in low .. known
        for (std::size_t step = 1; known >= step; step *= 2) {
            if (!sameX(known - step)) {
                low = known - step + 1;
                break;
            }
            known -= step;
        }
        while (low < known) {
            const std::size_t middle = low + (known - low) / 2;
            if (sameX(middle))
                known = middle;
            else
                low = middle + 1;
        }
        const std::size_t begin = known;
        const std::size_t n = s.byX.size();
        std::size_t last = met; // an x rank of the column
        std::size_t high = n;   // the column ends in last + 1 .. high
        for (std::size_t step = 1; last + step < n; step *= 2) {
            if (!sameX(last + step)) {
                high = last + step;
                break;
            }
            last += step;
        }
        while (high - last > 1) {
            const std::size_t middle = last + (high - last) / 2;
            if (sameX(middle))
                last = middle;
            else
                high = middle;
        }
        return {begin, last + 1};
    }

    // The rectangle that reaches the box's right edge.
    void reachRightEdge() { best.offer(start.x, bottom, box.xmax, top); }

    void run(const RangeMinimum &rightOf)
    {
        // The nearest points first, in x order.
        const std::size_t n = s.byX.size();
        const std::size_t nearbyEnd = std::min(n, rightOfStart + NearbyPoints);
        for (std::size_t j = rightOfStart; j < nearbyEnd; ++j) {
            if (!goesOn())
                return;
            const double y = s.byX[j].y;
            if (y > bottom && y < top && !meet(j))
                return;
        }
        if (nearbyEnd == n) {
            if (goesOn())
                reachRightEdge();
            return;
        }
        // Then the nearest point inside the span, by its x rank, until few ranks are left.
        while (goesOn()) {
            ++best.result.sweepSteps;
            if (end - first <= FewRanks) {
                runOnFewRanks();
                return;
            }
            const Index nearest = rightOf.minimum(first, end);
            if (nearest == NoIndex) {
                reachRightEdge();
                return;
            }
            if (!meetColumn(nearest))
                return;
        }
    }

    // The rest of the walk when the span holds few ranks: each step looks at all of them.
    void runOnFewRanks()
    {
        while (goesOn()) {
            Index nearest = NoIndex;
            for (std::size_t rank = first; rank < end; ++rank) {
                const Index xRank = s.xRankByY[rank];
                if (xRank >= rightOfStart && xRank < nearest)
                    nearest = xRank;
            }
            if (nearest == NoIndex) {
                reachRightEdge();
                return;
            }
            if (!meet(nearest))
                return;
        }
    }
};

// Rectangles whose left side holds a point strictly between its bottom and top. Points are
// taken from right to left; from each, a walk goes right through the points inside the
// current vertical span, the nearest first, each one closing a rectangle and narrowing
// the span. A walk gives up once even the whole width to the box's right edge at the
// current height cannot beat the best, or the height is down to the minimum.
void offerFromLeftPoints(const SortedPoints &s, const RealBox &box, double minHeight, Best &best)
{
    const std::size_t n = s.byX.size();
    // The smallest x rank, over ranks by y, of the points to the right of the column.
    RangeMinimum rightOf(n);
    std::size_t columnEnd = n;
    while (columnEnd > 0) {
        std::size_t column = columnEnd;
        const double x = s.byX[columnEnd - 1].x;
        while (column > 0 && s.byX[column - 1].x == x)
            --column;
        for (std::size_t i = column; i < columnEnd && x < box.xmax; ++i) {
            const RankedPoint &p = s.byX[i];
            if (p.y <= box.ymin || p.y >= box.ymax)
                continue;
            Walk walk{s,         box,      minHeight, best,           p,
                      columnEnd, box.ymin, box.ymax,  s.firstInsideY, s.endInsideY};
            walk.run(rightOf);
        }
        // Points on the column's own x lie on the left side of its rectangles: they join
        // the points to the right only now.
        for (std::size_t i = columnEnd; i-- > column;)
            rightOf.insertSmallest(s.byX[i].rankByY, static_cast<Index>(i));
        columnEnd = column;
    }
}

} // namespace

bool winsOver(const RealBox &a, double areaA, const RealBox &b, double areaB)
{
    if (areaA != areaB)
        return areaA > areaB;
    if (a.xmin != b.xmin)
        return a.xmin < b.xmin;
    if (a.ymin != b.ymin)
        return a.ymin < b.ymin;
    if (a.xmax != b.xmax)
        return a.xmax < b.xmax;
    return a.ymax < b.ymax;
}

RealSearchResult findLargestEmptyRectInBox(std::vector<RealPoint> points, const RealBox &box,
                                           double minHeight)
{
    const SortedPoints sorted = sortPoints(std::move(points), box);
    Best best;
    offerStrips(sorted, box, minHeight, best);
    offerFromLeftEdge(sorted, box, minHeight, best);
    offerFromLeftPoints(sorted, box, minHeight, best);
    return best.result;
}

RealBox boundingBox(const std::vector<RealPoint> &points)
{
    if (points.empty())
        return {};
    RealBox box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const RealPoint &p : points) {
        box.xmin = std::min(box.xmin, p.x);
        box.ymin = std::min(box.ymin, p.y);
        box.xmax = std::max(box.xmax, p.x);
        box.ymax = std::max(box.ymax, p.y);
    }
    return box;
}

} // namespace lacunex::realsearch
