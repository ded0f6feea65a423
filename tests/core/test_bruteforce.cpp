// The searches against an independent brute force on random point sets, degenerate ones
// included: what a search delivers, the demonstration finding the same largest area as the
// fast search, and the pure findLargestEmptyRect finding the session's very rectangle.
//
// The brute force does not follow the sweep: for every pair of candidate vertical sides
// (left from {0} and the positions' x, right from the positions' x and {1199}) it collects
// the y of the positions strictly between them and takes the tallest gap between
// consecutive ones (borders included) as the best top and bottom. For small sets it is
// itself checked against a plain enumeration of all left/right/top/bottom combinations.

#include "coretest.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lacunex::test {
namespace {

constexpr std::int32_t RightColumn = PictureWidth - 1; // 1199
constexpr std::int32_t BottomRow = PictureHeight - 1;  // 799

bool byXY(const Point &a, const Point &b)
{
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool strictlyInside(const Point &p, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
{
    return l < p.x && p.x < r && t < p.y && p.y < b;
}

// Largest area of an empty rectangle whose sides lie on coordinates or the border and
// whose height exceeds minH; 0 when there is none.
std::int64_t largestByStrips(std::vector<Point> points, std::int32_t minH)
{
    std::sort(points.begin(), points.end(), byXY);
    std::vector<std::int32_t> xs{0, RightColumn};
    for (const Point &p : points)
        xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::int64_t best = 0;
    for (std::size_t li = 0; li < xs.size(); ++li) {
        const std::int32_t left = xs[li];
        if (static_cast<std::int64_t>(RightColumn - left) * BottomRow <= best)
            break; // no wider rectangle can follow
        // sorted y of the positions with left < x < right, framed by the two borders
        std::vector<std::int32_t> ys{0, BottomRow};
        std::int32_t gap = BottomRow; // tallest gap between consecutive entries of ys
        std::size_t k = static_cast<std::size_t>(
            std::upper_bound(points.begin(), points.end(), Point{left, BottomRow + 1}, byXY) -
            points.begin());
        for (std::size_t ri = li + 1; ri < xs.size(); ++ri) {
            const std::int32_t right = xs[ri];
            for (; k < points.size() && points[k].x < right; ++k) {
                const std::int32_t y = points[k].y;
                const auto at = std::upper_bound(ys.begin(), ys.end(), y);
                const bool splitsTallest = at != ys.end() && *at - *(at - 1) == gap;
                ys.insert(at, y);
                if (splitsTallest) { // only then can the tallest gap shrink
                    gap = 0;
                    for (std::size_t i = 1; i < ys.size(); ++i)
                        gap = std::max(gap, ys[i] - ys[i - 1]);
                }
            }
            if (gap > minH)
                best = std::max(best, static_cast<std::int64_t>(right - left) * gap);
            if (static_cast<std::int64_t>(RightColumn - left) * gap <= best)
                break; // gaps only shrink as the right side moves on
        }
    }
    return best;
}

// Plain enumeration of all side combinations, for small sets only.
std::int64_t largestByEnumeration(const std::vector<Point> &points, std::int32_t minH)
{
    std::vector<std::int32_t> xs{0, RightColumn}, ys{0, BottomRow};
    for (const Point &p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    std::int64_t best = 0;
    for (const std::int32_t l : xs)
        for (const std::int32_t r : xs)
            for (const std::int32_t t : ys)
                for (const std::int32_t b : ys) {
                    if (r <= l || b - t <= minH)
                        continue;
                    const std::int64_t area = static_cast<std::int64_t>(r - l) * (b - t);
                    if (area <= best)
                        continue;
                    if (std::none_of(points.begin(), points.end(),
                                     [&](const Point &p) { return strictlyInside(p, l, t, r, b); }))
                        best = area;
                }
    return best;
}

std::string describe(const std::vector<Point> &points, std::int32_t minH)
{
    std::ostringstream os;
    os << "minimum height " << minH << ", " << points.size() << " positions:";
    for (const Point &p : points)
        os << " (" << p.x << ", " << p.y << ')';
    return os.str();
}

// The reported best rectangle satisfies every condition of a search result and has the area
// the brute force found.
void expectValidBest(const BestRect &best, const std::vector<Point> &points, std::int32_t minH,
                     std::int64_t expectedArea, const char *search)
{
    SCOPED_TRACE(search);
    SCOPED_TRACE(testing::PrintToString(best));
    ASSERT_EQ(best.area, expectedArea) << describe(points, minH);
    if (expectedArea == 0) {
        EXPECT_EQ(best, BestRect{});
        return;
    }
    EXPECT_EQ(static_cast<std::int64_t>(best.width) * best.height, best.area);
    EXPECT_GT(best.width, 0);
    EXPECT_GT(best.height, minH);
    const std::int32_t l = best.x, t = best.y, r = best.x + best.width, b = best.y + best.height;
    EXPECT_GE(l, 0);
    EXPECT_GE(t, 0);
    EXPECT_LE(r, RightColumn);
    EXPECT_LE(b, BottomRow);
    const auto onX = [&](std::int32_t x, std::int32_t border) {
        return x == border ||
               std::any_of(points.begin(), points.end(), [&](const Point &p) { return p.x == x; });
    };
    const auto onY = [&](std::int32_t y, std::int32_t border) {
        return y == border ||
               std::any_of(points.begin(), points.end(), [&](const Point &p) { return p.y == y; });
    };
    EXPECT_TRUE(onX(l, 0));
    EXPECT_TRUE(onX(r, RightColumn));
    EXPECT_TRUE(onY(t, 0));
    EXPECT_TRUE(onY(b, BottomRow));
    for (const Point &p : points)
        EXPECT_FALSE(strictlyInside(p, l, t, r, b)) << "holds (" << p.x << ", " << p.y << ')';
}

enum class Kind { Uniform, Border, Duplicates, Collinear, Grid, Cluster, Empty, Full };

std::vector<Point> makeSet(Kind kind, std::mt19937 &rng)
{
    const auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng);
    };
    // mostly small sets, now and then up to the maximum
    const auto count = [&] { return pick(0, 29) == 0 ? pick(41, 256) : pick(0, 40); };
    std::vector<Point> pts;
    switch (kind) {
    case Kind::Uniform:
        for (std::int32_t i = count(); i > 0; --i)
            pts.push_back({pick(0, RightColumn), pick(0, BottomRow)});
        break;
    case Kind::Border:
        for (std::int32_t i = count(); i > 0; --i) {
            Point p{pick(0, RightColumn), pick(0, BottomRow)};
            switch (pick(0, 4)) {
            case 0:
                p.x = 0;
                break;
            case 1:
                p.x = RightColumn;
                break;
            case 2:
                p.y = 0;
                break;
            case 3:
                p.y = BottomRow;
                break;
            default:
                break; // an inner one now and then
            }
            pts.push_back(p);
        }
        break;
    case Kind::Duplicates: {
        std::vector<Point> pool;
        for (std::int32_t i = pick(1, 6); i > 0; --i)
            pool.push_back({pick(0, RightColumn), pick(0, BottomRow)});
        for (std::int32_t i = count(); i > 0; --i)
            pts.push_back(pool[static_cast<std::size_t>(
                pick(0, static_cast<std::int32_t>(pool.size()) - 1))]);
        break;
    }
    case Kind::Collinear: {
        const std::int32_t line = pick(0, 2);
        const std::int32_t fixed = pick(0, 799);
        for (std::int32_t i = count(); i > 0; --i) {
            const std::int32_t v = pick(0, BottomRow);
            if (line == 0)
                pts.push_back({pick(0, RightColumn), fixed}); // one row
            else if (line == 1)
                pts.push_back({fixed, v}); // one column
            else
                pts.push_back({v + v / 2, v}); // a slanted line
        }
        break;
    }
    case Kind::Grid: {
        const std::int32_t step =
            std::array<std::int32_t, 4>{50, 100, 200, 400}[static_cast<std::size_t>(pick(0, 3))];
        for (std::int32_t i = count(); i > 0; --i)
            pts.push_back({std::min(RightColumn, pick(0, 1200 / step) * step),
                           std::min(BottomRow, pick(0, 800 / step) * step)});
        break;
    }
    case Kind::Cluster: {
        const std::int32_t cx = pick(0, RightColumn - 30), cy = pick(0, BottomRow - 30);
        for (std::int32_t i = count(); i > 0; --i)
            pts.push_back({cx + pick(0, 30), cy + pick(0, 30)});
        break;
    }
    case Kind::Empty:
        break;
    case Kind::Full:
        for (int i = 0; i < MaxPositions; ++i)
            pts.push_back({pick(0, RightColumn), pick(0, BottomRow)});
        break;
    }
    return pts;
}

using BruteForce = CoreTest;

// The brute force itself against the plain enumeration.
TEST_F(BruteForce, StripsAgreeWithPlainEnumeration)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 400; ++round) {
        const Kind kind = static_cast<Kind>(round % 6);
        std::vector<Point> pts = makeSet(kind, rng);
        pts.resize(std::min<std::size_t>(pts.size(), 9));
        const std::int32_t minH = std::uniform_int_distribution<std::int32_t>(4, 255)(rng);
        ASSERT_EQ(largestByStrips(pts, minH), largestByEnumeration(pts, minH))
            << describe(pts, minH);
    }
    // whole picture when empty; nothing when too high
    EXPECT_EQ(largestByStrips({}, 798), 1199 * 799);
    EXPECT_EQ(largestByStrips({}, 799), 0);
}

TEST_F(BruteForce, AllSearchesFindTheLargestEmptyRectangle)
{
    std::mt19937 rng(20240611);
    fake.logCalls = false;
    int checked = 0;

    const auto check = [&](const std::vector<Point> &pts, std::int32_t minH) {
        if (pts.empty()) {
            // The window never holds an empty set: the search alone.
            const std::int64_t expected = largestByStrips(pts, minH);
            expectValidBest(sweepFast(preparedPointSet(std::span<const Point>{}), minH), pts, minH,
                            expected, "sweepFast");
            const Rect whole{0, 0, 1199, 799};
            EXPECT_EQ(findLargestEmptyRect(pts, minH), expected == 0 ? Rect{} : whole);
            ++checked;
            return;
        }
        session.setMinHeight(minH);
        loadPoints(session, pts);
        const std::int64_t expected = largestByStrips(pts, minH);

        fake.beeps = 0;
        session.search(false);
        expectValidBest(session.best(), pts, minH, expected, "searchFast");
        EXPECT_EQ(fake.beeps, expected == 0 ? 1 : 0);
        EXPECT_EQ(session.mode(), Mode::Result);
        // the pure search finds the very rectangle the session's fast search found
        EXPECT_EQ(findLargestEmptyRect(pts, minH), toRect(session.best())) << describe(pts, minH);

        // every rectangle the demonstration shows is empty and taller than the minimum
        fake.repaints.clear();
        fake.pauses.clear();
        int badRects = 0;
        const auto checkShown = [&] {
            const Rect r = session.shownStep().rect;
            const bool empty = std::none_of(pts.begin(), pts.end(), [&](const Point &p) {
                return strictlyInside(p, r.left, r.top, r.right, r.bottom);
            });
            if (!empty || r.bottom - r.top <= minH || r.right < r.left)
                ++badRects;
        };
        if (pts.size() <= 64) // enough to see it; keeps the run short
            fake.onRepaint = checkShown;
        session.search(true);
        fake.onRepaint = nullptr;
        EXPECT_EQ(badRects, 0) << describe(pts, minH);
        expectValidBest(session.best(), pts, minH, expected, "runDemonstration");
        EXPECT_EQ(session.mode(), Mode::Result);
        EXPECT_EQ(fake.pauses.size(), fake.repaints.size());
        // the best is the last rectangle shown as better
        const auto lastBetter = std::find_if(fake.repaints.rbegin(), fake.repaints.rend(),
                                             [](const RepaintRecord &rr) { return rr.better; });
        if (expected > 0) {
            ASSERT_NE(lastBetter, fake.repaints.rend());
            EXPECT_EQ(toRect(session.best()), lastBetter->rect);
        }
        ++checked;
    };

    for (int round = 0; round < 2400 && !HasFatalFailure(); ++round) {
        // Kind::Full (256 positions) only every 40th round: large sets cost the most
        const Kind kind = round % 40 == 7 ? Kind::Full : static_cast<Kind>(round % 7);
        const std::vector<Point> pts = makeSet(kind, rng);
        // minimum heights across the field's range, its ends included
        std::int32_t minH = std::uniform_int_distribution<std::int32_t>(4, 255)(rng);
        if (round % 50 == 3)
            minH = 4;
        if (round % 50 == 4)
            minH = 255;
        check(pts, minH);
        if (HasFailure())
            break; // one reported set is enough
    }
    // no positions with the largest heights
    check({}, 798);
    check({}, 799);
    EXPECT_GT(checked, 2000);
}

// ---------------------------------------------------------------- the pure search's input

struct PureInputCase {
    const char *name;
    std::vector<Point> points;
    int minHeight;
    bool throws;   // std::invalid_argument
    Rect expected; // when it does not throw
};

void PrintTo(const PureInputCase &c, std::ostream *os)
{
    *os << c.name;
}

class PureSearchInput : public ::testing::TestWithParam<PureInputCase> {};

TEST_P(PureSearchInput, RefusesWhatLiesOutsideItsRange)
{
    const PureInputCase &c = GetParam();
    if (c.throws)
        EXPECT_THROW(findLargestEmptyRect(c.points, c.minHeight), std::invalid_argument);
    else
        EXPECT_EQ(findLargestEmptyRect(c.points, c.minHeight), c.expected);
}

std::vector<Point> manyPoints(std::size_t n)
{
    std::vector<Point> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({static_cast<std::int32_t>(i * 4), static_cast<std::int32_t>(i * 3)});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PureSearchInput,
    ::testing::Values(
        PureInputCase{"TooManyPoints", manyPoints(257), 20, true, {}},
        PureInputCase{"PointRightOfThePicture", {{600, 400}, {1200, 400}}, 20, true, {}},
        PureInputCase{"PointBelowThePicture", {{600, 800}}, 20, true, {}},
        PureInputCase{"PointLeftOfThePicture", {{-1, 400}}, 20, true, {}},
        PureInputCase{"PointAboveThePicture", {{600, -1}}, 20, true, {}},
        PureInputCase{"NegativeMinHeight", {{600, 400}}, -1, true, {}},
        PureInputCase{"NoPoints", {}, 20, false, {0, 0, 1199, 799}},
        PureInputCase{"PointsOnTheCorners", {{0, 0}, {1199, 799}}, 0, false, {0, 0, 1199, 799}},
        PureInputCase{"OnePointMinHeightZero", {{600, 400}}, 0, false, {0, 0, 1199, 400}}),
    [](const ::testing::TestParamInfo<PureInputCase> &p) { return std::string(p.param.name); });

} // namespace
} // namespace lacunex::test
