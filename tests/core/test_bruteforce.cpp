// Both searches against an independent brute force (what a search
// delivers, and the demonstration finding the same largest area as the fast search) on random point
// sets, degenerate ones included.
//
// The brute force does not follow the sweep: for every pair of candidate vertical sides
// (left from {0} and the positions' X, right from the positions' X and {1199}) it collects
// the Y of the positions strictly between them and takes the tallest gap between
// consecutive ones (borders included) as the best top and bottom. For small sets it is
// itself checked against a plain enumeration of all left/right/top/bottom combinations.

#include "coretest.h"

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>

namespace lacunex::test {
namespace {

constexpr std::int32_t kMaxX = PicWidth - 1;  // 1199
constexpr std::int32_t kMaxY = PicHeight - 1; // 799

bool StrictlyInside(const Point &p, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
{
    return l < p.first && p.first < r && t < p.second && p.second < b;
}

// Largest area of an empty rectangle whose sides lie on coordinates or the border and
// whose height exceeds minH; 0 when there is none.
std::int64_t LargestByStrips(std::vector<Point> points, std::int32_t minH)
{
    std::sort(points.begin(), points.end());
    std::vector<std::int32_t> xs{0, kMaxX};
    for (const Point &p : points)
        xs.push_back(p.first);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::int64_t best = 0;
    for (std::size_t li = 0; li < xs.size(); ++li) {
        const std::int32_t left = xs[li];
        if (static_cast<std::int64_t>(kMaxX - left) * kMaxY <= best)
            break; // no wider rectangle can follow
        // sorted Y of the positions with left < X < right, framed by the two borders
        std::vector<std::int32_t> ys{0, kMaxY};
        std::int32_t gap = kMaxY; // tallest gap between consecutive entries of ys
        std::size_t k = static_cast<std::size_t>(
            std::upper_bound(points.begin(), points.end(), Point{left, kMaxY + 1}) -
            points.begin());
        for (std::size_t ri = li + 1; ri < xs.size(); ++ri) {
            const std::int32_t right = xs[ri];
            for (; k < points.size() && points[k].first < right; ++k) {
                const std::int32_t y = points[k].second;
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
            if (static_cast<std::int64_t>(kMaxX - left) * gap <= best)
                break; // gaps only shrink as the right side moves on
        }
    }
    return best;
}

// Plain enumeration of all side combinations, for small sets only.
std::int64_t LargestByEnumeration(const std::vector<Point> &points, std::int32_t minH)
{
    std::vector<std::int32_t> xs{0, kMaxX}, ys{0, kMaxY};
    for (const Point &p : points) {
        xs.push_back(p.first);
        ys.push_back(p.second);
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
                                     [&](const Point &p) { return StrictlyInside(p, l, t, r, b); }))
                        best = area;
                }
    return best;
}

std::string Describe(const std::vector<Point> &points, std::int32_t minH)
{
    std::ostringstream os;
    os << "dYmin " << minH << ", " << points.size() << " positions:";
    for (const Point &p : points)
        os << " (" << p.first << ", " << p.second << ')';
    return os.str();
}

// The reported best rectangle satisfies every condition of a search result and has the area
// the brute force found.
void ExpectValidBest(const Best &best, const std::vector<Point> &points, std::int32_t minH,
                     std::int64_t expectedArea, const char *search)
{
    SCOPED_TRACE(search);
    ASSERT_EQ(best.Area, expectedArea) << Describe(points, minH) << '\n' << best;
    if (expectedArea == 0) {
        EXPECT_EQ(best, Best{});
        return;
    }
    EXPECT_EQ(static_cast<std::int64_t>(best.W) * best.H, best.Area) << best;
    EXPECT_GT(best.W, 0) << best;
    EXPECT_GT(best.H, minH) << best;
    const std::int32_t l = best.X, t = best.Y, r = best.X + best.W, b = best.Y + best.H;
    EXPECT_GE(l, 0);
    EXPECT_GE(t, 0);
    EXPECT_LE(r, kMaxX);
    EXPECT_LE(b, kMaxY);
    const auto onX = [&](std::int32_t x, std::int32_t border) {
        return x == border || std::any_of(points.begin(), points.end(),
                                          [&](const Point &p) { return p.first == x; });
    };
    const auto onY = [&](std::int32_t y, std::int32_t border) {
        return y == border || std::any_of(points.begin(), points.end(),
                                          [&](const Point &p) { return p.second == y; });
    };
    EXPECT_TRUE(onX(l, 0)) << best;
    EXPECT_TRUE(onX(r, kMaxX)) << best;
    EXPECT_TRUE(onY(t, 0)) << best;
    EXPECT_TRUE(onY(b, kMaxY)) << best;
    for (const Point &p : points)
        EXPECT_FALSE(StrictlyInside(p, l, t, r, b))
            << best << " holds (" << p.first << ", " << p.second << ')';
}

enum class Kind { Uniform, Border, Duplicates, Collinear, Grid, Cluster, Empty, Full };

std::vector<Point> MakeSet(Kind kind, std::mt19937 &rng)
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
            pts.push_back({pick(0, kMaxX), pick(0, kMaxY)});
        break;
    case Kind::Border:
        for (std::int32_t i = count(); i > 0; --i) {
            Point p{pick(0, kMaxX), pick(0, kMaxY)};
            switch (pick(0, 4)) {
            case 0:
                p.first = 0;
                break;
            case 1:
                p.first = kMaxX;
                break;
            case 2:
                p.second = 0;
                break;
            case 3:
                p.second = kMaxY;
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
            pool.push_back({pick(0, kMaxX), pick(0, kMaxY)});
        for (std::int32_t i = count(); i > 0; --i)
            pts.push_back(pool[static_cast<std::size_t>(
                pick(0, static_cast<std::int32_t>(pool.size()) - 1))]);
        break;
    }
    case Kind::Collinear: {
        const std::int32_t line = pick(0, 2);
        const std::int32_t fixed = pick(0, 799);
        for (std::int32_t i = count(); i > 0; --i) {
            const std::int32_t v = pick(0, kMaxY);
            if (line == 0)
                pts.push_back({pick(0, kMaxX), fixed}); // one row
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
            pts.push_back({std::min(kMaxX, pick(0, 1200 / step) * step),
                           std::min(kMaxY, pick(0, 800 / step) * step)});
        break;
    }
    case Kind::Cluster: {
        const std::int32_t cx = pick(0, kMaxX - 30), cy = pick(0, kMaxY - 30);
        for (std::int32_t i = count(); i > 0; --i)
            pts.push_back({cx + pick(0, 30), cy + pick(0, 30)});
        break;
    }
    case Kind::Empty:
        break;
    case Kind::Full:
        for (int i = 0; i < MaxPositions; ++i)
            pts.push_back({pick(0, kMaxX), pick(0, kMaxY)});
        break;
    }
    return pts;
}

using BruteForceTest = CoreTest;

// The brute force itself against the plain enumeration.
TEST_F(BruteForceTest, StripsAgreeWithPlainEnumeration)
{
    std::mt19937 rng(99);
    for (int round = 0; round < 400; ++round) {
        const Kind kind = static_cast<Kind>(round % 6);
        std::vector<Point> pts = MakeSet(kind, rng);
        pts.resize(std::min<std::size_t>(pts.size(), 9));
        const std::int32_t minH = std::uniform_int_distribution<std::int32_t>(4, 255)(rng);
        ASSERT_EQ(LargestByStrips(pts, minH), LargestByEnumeration(pts, minH))
            << Describe(pts, minH);
    }
    // whole picture when empty; nothing when too high
    EXPECT_EQ(LargestByStrips({}, 798), 1199 * 799);
    EXPECT_EQ(LargestByStrips({}, 799), 0);
}

TEST_F(BruteForceTest, BothSearchesFindTheLargestEmptyRectangle)
{
    std::mt19937 rng(20240611);
    fake.LogCalls = false;
    int checked = 0;

    const auto check = [&](const std::vector<Point> &pts, std::int32_t minH) {
        dYmin = minH;
        LoadPositions(logic, pts);
        const std::int64_t expected = LargestByStrips(pts, minH);

        fake.Beeps = 0;
        logic.SearchFast();
        ExpectValidBest(BestOf(logic), pts, minH, expected, "SearchFast");
        EXPECT_EQ(fake.Beeps, expected == 0 ? 1 : 0);
        EXPECT_EQ(logic.Mode, mdResult);

        // every rectangle the demonstration shows is empty and taller than dYmin
        fake.Repaints.clear();
        fake.Pauses.clear();
        int badRects = 0;
        const auto checkShown = [&] {
            const TRect r = DemoRect;
            const bool empty = std::none_of(pts.begin(), pts.end(), [&](const Point &p) {
                return StrictlyInside(p, r.Left, r.Top, r.Right, r.Bottom);
            });
            if (!empty || r.Bottom - r.Top <= minH || r.Right < r.Left)
                ++badRects;
        };
        if (pts.size() <= 64) // enough to see it; keeps the run short
            fake.OnRepaint = checkShown;
        logic.SearchDemo();
        fake.OnRepaint = nullptr;
        EXPECT_EQ(badRects, 0) << Describe(pts, minH);
        ExpectValidBest(BestOf(logic), pts, minH, expected, "SearchDemo");
        EXPECT_EQ(logic.Mode, mdResult);
        EXPECT_EQ(fake.Pauses.size(), fake.Repaints.size());
        // the best is the last rectangle shown as better
        const auto lastBetter = std::find_if(fake.Repaints.rbegin(), fake.Repaints.rend(),
                                             [](const RepaintRecord &rr) { return rr.Better; });
        if (expected > 0) {
            ASSERT_NE(lastBetter, fake.Repaints.rend());
            EXPECT_EQ((TRect{logic.BestX, logic.BestY, logic.BestX + logic.BestW,
                             logic.BestY + logic.BestH}),
                      lastBetter->Rect);
        }
        ++checked;
    };

    for (int round = 0; round < 2400 && !HasFatalFailure(); ++round) {
        // Kind::Full (256 positions) only every 40th round: large sets cost the most
        const Kind kind = round % 40 == 7 ? Kind::Full : static_cast<Kind>(round % 7);
        const std::vector<Point> pts = MakeSet(kind, rng);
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

} // namespace
} // namespace lacunex::test
