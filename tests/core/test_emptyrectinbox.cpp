// The engine for large point sets against a plain enumeration of every rectangle whose
// sides lie on the points' coordinates or the box's edges, on thousands of small random
// sets (repeated points, shared x and y, points on the edges, minimum heights), a table of
// hand-made cases, and the reader of points as text.
//
// Coordinates are multiples of 1/8 within a few units: they are doubles with fractions,
// and every width, height and area is exact, so the enumeration and the engine compare the
// very same numbers and the rule between equal areas decides alike.

#include "emptyrectinbox.h"
#include "pointstext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

namespace lacunex::realsearch {
namespace {

std::string describe(const RealSearchResult &r)
{
    std::ostringstream out;
    if (!r.found)
        return "none";
    out << r.rect.xmin << ',' << r.rect.ymin << ',' << r.rect.xmax << ',' << r.rect.ymax << " area "
        << r.area;
    return out.str();
}

// Every rectangle with sides from the coordinates and the edges, checked for emptiness
// point by point: slow and obviously right.
RealSearchResult enumerateAll(const std::vector<RealPoint> &points, const RealBox &box,
                              double minHeight)
{
    std::vector<double> xs{box.xmin, box.xmax};
    std::vector<double> ys{box.ymin, box.ymax};
    for (const RealPoint &p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    RealSearchResult best;
    for (std::size_t l = 0; l < xs.size(); ++l)
        for (std::size_t r = l + 1; r < xs.size(); ++r)
            for (std::size_t b = 0; b < ys.size(); ++b)
                for (std::size_t t = b + 1; t < ys.size(); ++t) {
                    const RealBox rect{xs[l], ys[b], xs[r], ys[t]};
                    if (rect.ymax - rect.ymin <= minHeight)
                        continue;
                    const double area = (rect.xmax - rect.xmin) * (rect.ymax - rect.ymin);
                    if (best.found && !winsOver(rect, area, best.rect, best.area))
                        continue;
                    const bool empty = std::none_of(points.begin(), points.end(), [&](auto &p) {
                        return rect.xmin < p.x && p.x < rect.xmax && rect.ymin < p.y &&
                               p.y < rect.ymax;
                    });
                    if (empty) {
                        best.found = true;
                        best.rect = rect;
                        best.area = area;
                    }
                }
    return best;
}

// The plain sweep, quadratic and without any pruning: from the box's left edge, every
// column of points closes the tallest gaps among the points to its left; from every point,
// a walk through all the points to its right narrows the span around it. Fast enough for a
// few thousand points, so that the engine's walks go past their first points, through its
// range queries, down to spans of few ranks, and across shared columns.
RealSearchResult plainSweep(std::vector<RealPoint> points, const RealBox &box, double minHeight)
{
    std::sort(points.begin(), points.end(),
              [](const RealPoint &a, const RealPoint &b) { return a.x < b.x; });
    RealSearchResult best;
    const auto offer = [&](double xmin, double ymin, double xmax, double ymax) {
        const RealBox rect{xmin, ymin, xmax, ymax};
        const double area = (xmax - xmin) * (ymax - ymin);
        if (ymax - ymin > minHeight && (!best.found || winsOver(rect, area, best.rect, best.area)))
            best = {true, rect, area, 0, 0};
    };
    // From the left edge: the gaps between the y of the points left of each right side,
    // kept sorted as the right side moves right.
    std::vector<double> ys{box.ymin, box.ymax};
    for (std::size_t i = 0; i <= points.size(); ++i) {
        const double right = i < points.size() ? points[i].x : box.xmax;
        if (i == 0 || right != points[i - 1].x)
            for (std::size_t k = 0; k + 1 < ys.size(); ++k)
                offer(box.xmin, ys[k], right, ys[k + 1]);
        if (i < points.size() && points[i].x > box.xmin && points[i].y > box.ymin &&
            points[i].y < box.ymax)
            ys.insert(std::upper_bound(ys.begin(), ys.end(), points[i].y), points[i].y);
    }
    // From every point strictly between the bottom and the top.
    for (const RealPoint &p : points) {
        if (p.y <= box.ymin || p.y >= box.ymax || p.x >= box.xmax)
            continue;
        double bottom = box.ymin;
        double top = box.ymax;
        bool closed = false;
        std::size_t j = 0;
        while (j < points.size() && points[j].x <= p.x)
            ++j;
        while (j < points.size() && !closed) {
            const double x = points[j].x;
            offer(p.x, bottom, x, top);
            for (; j < points.size() && points[j].x == x; ++j) {
                const double y = points[j].y;
                if (y == p.y)
                    closed = true;
                else if (y > p.y && y < top)
                    top = y;
                else if (y < p.y && y > bottom)
                    bottom = y;
            }
        }
        if (!closed)
            offer(p.x, bottom, box.xmax, top);
    }
    return best;
}

TEST(EmptyRectInBox, MatchesEnumerationOnThousandsOfSmallSets)
{
    std::mt19937_64 random(20261218);
    constexpr int Sets = 4000;
    for (int set = 0; set < Sets; ++set) {
        // A small grid of eighths makes repeated points and shared x and y frequent; the
        // box's edges are on the grid too, so points land on them.
        const int gridX = 1 + static_cast<int>(random() % 24);
        const int gridY = 1 + static_cast<int>(random() % 24);
        const double origin = static_cast<double>(random() % 9) - 4.0;
        const RealBox box{origin, origin / 2, origin + gridX / 8.0, origin / 2 + gridY / 8.0};
        const auto n = static_cast<std::size_t>(random() % 12);
        std::vector<RealPoint> points;
        for (std::size_t i = 0; i < n; ++i)
            points.push_back(
                {box.xmin + static_cast<double>(random() % static_cast<unsigned>(gridX + 1)) / 8.0,
                 box.ymin +
                     static_cast<double>(random() % static_cast<unsigned>(gridY + 1)) / 8.0});
        const double minHeight = set % 3 == 0 ? static_cast<double>(random() % 8) / 8.0 : 0.0;
        const RealSearchResult expected = enumerateAll(points, box, minHeight);
        const RealSearchResult found = findLargestEmptyRectInBox(points, box, minHeight);
        ASSERT_EQ(describe(found), describe(expected)) << "set " << set;
        ASSERT_EQ(describe(plainSweep(points, box, minHeight)), describe(expected))
            << "set " << set;
    }
}

// Larger sets, with coordinates of 20 binary digits after the point so that every area is
// exact: uniform, on a coarse grid (shared columns and rows), in tight clusters, and on a
// staircase; with and without a minimum height.
TEST(EmptyRectInBox, MatchesThePlainSweepOnLargerSets)
{
    std::mt19937_64 random(39);
    constexpr double Unit = 1.0 / (1 << 20);
    const auto fine = [&](double range) {
        return static_cast<double>(random() % static_cast<std::uint64_t>(range / Unit)) * Unit;
    };
    for (int set = 0; set < 16; ++set) {
        const auto n = static_cast<std::size_t>(1200 + random() % 1000);
        std::vector<RealPoint> points;
        for (std::size_t i = 0; i < n; ++i) {
            switch (set % 4) {
            case 0:
                points.push_back({fine(8), fine(4)});
                break;
            case 1:
                points.push_back({static_cast<double>(random() % 65) / 8,
                                  static_cast<double>(random() % 257) / 64});
                break;
            case 2: {
                const double cx = static_cast<double>(i % 3) * 2 + 1;
                points.push_back({cx + fine(0.5), 1 + fine(0.5)});
                break;
            }
            default:
                points.push_back(
                    {static_cast<double>((i + 1) / 2) / 512, static_cast<double>(i / 2) / 1024});
                break;
            }
        }
        // Only the best rectangle shows: other boxes and minimum heights make other walks
        // decide it.
        for (const auto &[box, minHeight] :
             {std::pair{RealBox{0, 0, 8, 4}, 0.0}, std::pair{RealBox{0, 0, 8, 4}, 0.0625},
              std::pair{RealBox{0, 0, 8, 4}, 0.25}, std::pair{RealBox{-1, 0, 12, 4.5}, 0.0},
              std::pair{RealBox{0, -2, 8.5, 4}, 0.0}, std::pair{RealBox{-8, 0, 8, 5}, 0.125}}) {
            const RealSearchResult expected = plainSweep(points, box, minHeight);
            const RealSearchResult found = findLargestEmptyRectInBox(points, box, minHeight);
            ASSERT_EQ(describe(found), describe(expected))
                << "set " << set << ", " << n << " points, min height " << minHeight;
        }
    }
}

struct HandCase {
    const char *name;
    std::vector<RealPoint> points;
    RealBox box;
    double minHeight;
    RealBox expected; // all zero: nothing found
};

TEST(EmptyRectInBox, HandMadeCases)
{
    const std::vector<HandCase> cases = {
        {"no point: the box", {}, {0, 0, 4, 2}, 0, {0, 0, 4, 2}},
        {"no point, box too low", {}, {0, 0, 4, 2}, 2, {}},
        {"one point in the middle: left half wins the tie",
         {{2, 1}},
         {0, 0, 4, 2},
         0,
         {0, 0, 2, 2}},
        {"the same point three times", {{2, 1}, {2, 1}, {2, 1}}, {0, 0, 4, 2}, 0, {0, 0, 2, 2}},
        {"points on the edges block nothing",
         {{0, 1}, {4, 1}, {2, 0}, {2, 2}},
         {0, 0, 4, 2},
         0,
         {0, 0, 4, 2}},
        {"a column of points: the wider side",
         {{1, 0.5}, {1, 1}, {1, 1.5}},
         {0, 0, 4, 2},
         0,
         {1, 0, 4, 2}},
        {"a row of points: the taller side",
         {{1, 1.5}, {2, 1.5}, {3, 1.5}},
         {0, 0, 4, 2},
         0,
         {0, 0, 4, 1.5}},
        {"minimum height rules out the wide strip",
         {{1, 1.5}, {2, 1.5}, {3, 1.5}},
         {0, 0, 4, 2},
         1.5,
         {0, 0, 1, 2}},
        {"negative coordinates and a far box",
         {{-1e6, -3}, {-5e5, -2}},
         {-2e6, -4, 0, 0},
         0,
         {-2e6, -3, -5e5, 0}},
        {"a diagonal staircase", {{1, 1}, {2, 2}, {3, 3}}, {0, 0, 4, 4}, 0, {0, 1, 2, 4}},
    };
    for (const HandCase &c : cases) {
        const RealSearchResult found = findLargestEmptyRectInBox(c.points, c.box, c.minHeight);
        const RealSearchResult expected = enumerateAll(c.points, c.box, c.minHeight);
        EXPECT_EQ(describe(found), describe(expected)) << c.name;
        EXPECT_EQ(found.found, c.expected != RealBox{}) << c.name;
        if (found.found) {
            EXPECT_EQ(found.rect, c.expected) << c.name << ": " << describe(found);
        }
    }
}

TEST(EmptyRectInBox, BoundingBoxOfPoints)
{
    EXPECT_EQ(boundingBox({}), RealBox{});
    EXPECT_EQ(boundingBox({{3, -1}, {-2, 5}, {0, 0}}), (RealBox{-2, -1, 3, 5}));
}

struct TextCase {
    const char *name;
    std::string text;
    PointsTextError error;
    std::int64_t errorLine;
    std::vector<RealPoint> points;
};

TEST(PointsText, ReadsTheFormatsAndNamesTheBadLine)
{
    using E = PointsTextError;
    const std::vector<TextCase> cases = {
        {"every separator",
         "1,2\n3;4\n5\t6\n7 8\n9 ,  10\n",
         E::None,
         0,
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
        {"header, CR LF, blank lines, no last line end",
         "x,y\r\n\r\n1e2,-.5\r\n  \n+3,4",
         E::None,
         0,
         {{100, -0.5}, {3, 4}}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "1,2\n",
         E::None,
         0,
         {{1, 2}}},
        {"empty text", "", E::None, 0, {}},
        {"only a header", "lon;lat\n", E::None, 0, {}},
        {"one number", "1,2\n3\n", E::NotTwoNumbers, 2, {}},
        {"three numbers", "1,2,3\n", E::NotTwoNumbers, 1, {}},
        {"two separators", "1,,2\n", E::NotTwoNumbers, 1, {}},
        {"no separator", "1-2\n", E::NotTwoNumbers, 1, {}},
        {"a word after the header", "x,y\n1,2\nabc,3\n", E::NotTwoNumbers, 3, {}},
        {"decimal comma", "1,5;2\n", E::NotTwoNumbers, 1, {}},
        {"NaN", "1,2\nnan,3\n", E::NotFinite, 2, {}},
        {"infinity", "1,-inf\n", E::NotFinite, 1, {}},
        {"too large", "1,1e999\n", E::OutOfRange, 1, {}},
    };
    for (const TextCase &c : cases) {
        const PointsTextReading read = readPointsText(c.text, std::nullopt, false);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.errorLine, c.errorLine) << c.name;
        if (c.error == E::None) {
            EXPECT_EQ(read.points, c.points) << c.name;
        }
    }
}

TEST(PointsText, PointsOutsideTheBoxAreRefusedOrLeftOut)
{
    const std::string text = "0,0\n5,5\n11,5\n10,10\n";
    const RealBox box{0, 0, 10, 10};
    const PointsTextReading refused = readPointsText(text, box, false);
    EXPECT_EQ(refused.error, PointsTextError::OutsideBox);
    EXPECT_EQ(refused.errorLine, 3);
    const PointsTextReading clipped = readPointsText(text, box, true);
    EXPECT_EQ(clipped.error, PointsTextError::None);
    EXPECT_EQ(clipped.leftOutside, 1);
    EXPECT_EQ(clipped.points, (std::vector<RealPoint>{{0, 0}, {5, 5}, {10, 10}}));
}

} // namespace
} // namespace lacunex::realsearch
