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
