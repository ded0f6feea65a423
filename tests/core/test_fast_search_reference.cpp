// The fast search (sweepFast over a prepared set, and findLargestEmptyRect) against the
// plain sweep it replaced, kept here unchanged as the reference: the same rectangle on
// every input, which among equal areas means the one the plain sweep met first. Checked on
// hand-made degenerate sets, on many random sets of several shapes, and on every point set
// family of the search benchmark.

#include "pointfamilies.h"
#include "pointset.h"
#include "search.h"
#include "searchwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace lacunex {
namespace {

// ---------------------------------------------------------------- the reference

// The plain sweep as it stood before the fast search was reworked, with the helpers it
// shared with the demonstration, copied so that later changes to them cannot move it.
namespace reference {

// Holds the state that one pass and its recursion share. leftX is the pass's left side. splitLow
// and splitHigh decide which parts of an interval the pass follows. workingMinHeight is the height
// an interval must exceed to be searched further.
struct Context {
    std::int32_t leftX = 0;
    std::int32_t splitLow = -1;
    std::int32_t splitHigh = 0;
    std::int32_t workingMinHeight = 0;
};

// For any y under PictureWidth, the first pass's splits of -1 and PictureWidth make it recurse
// below every position it meets and also continue above it. sweepFast replaces both splits after
// every pass.
Context startContext(std::int32_t minHeight)
{
    Context c;
    c.splitHigh = PictureWidth;
    c.splitLow = -1;
    c.workingMinHeight = minHeight;
    return c;
}

// Returns the first index after `index` whose y lies strictly between top and bottom, or count
// when none does. Only y is tested, so a position lying exactly on top or bottom is passed over.
std::int32_t nextInside(const PointSet &points, std::int32_t index, std::int32_t top,
                        std::int32_t bottom)
{
    ++index;
    const std::int32_t count = points.count();
    while (index < count && !(top < points[index].y && points[index].y < bottom))
        ++index;
    return index;
}

// Heights at or below area / width cannot beat best from this left side. Example: leftX 200 gives
// width 1000. With best.area 50000 and workingMinHeight 20, the test is 1000 * 21 = 21000, which
// is not above 50000, so the bound becomes 50. A height of 50 would only tie, and ties are not
// recorded.
bool raiseMinHeight(Context &c, const BestRect &best)
{
    const std::int64_t width = PictureWidth - c.leftX;
    if (width * (static_cast<std::int64_t>(c.workingMinHeight) + 1) > best.area)
        return false;
    c.workingMinHeight = static_cast<std::int32_t>(best.area / width);
    return true;
}

// The strict comparison keeps the first rectangle met among equal areas, which is the tie rule the
// fast search is checked against.
bool recordIfLarger(BestRect &best, const Context &c, std::int32_t top, std::int32_t width,
                    std::int32_t height)
{
    const std::int32_t area = width * height;
    if (area <= best.area)
        return false;
    best = {c.leftX, top, width, height, area};
    return true;
}

// Narrows the open interval (top, bottom) at the left side leftX. Each position found inside it
// closes a rectangle, and the interval is then split at that position's y.
void sweepInterval(const PointSet &points, Context &c, BestRect &best, std::int32_t index,
                   std::int32_t top, std::int32_t bottom)
{
    for (;;) {
        const std::int32_t height = bottom - top;
        if (height <= c.workingMinHeight)
            return;
        // index can come back as count, and points[count].x is still read below as the right side.
        index = nextInside(points, index, top, bottom);
        // A new best raises workingMinHeight at once, which can end this loop at the next height
        // check.
        if (recordIfLarger(best, c, top, points[index].x - c.leftX, height))
            raiseMinHeight(c, best);
        if (index == points.count())
            return;
        const std::int32_t y = points[index].y;
        // Explores the part below the position only while its y is above splitHigh.
        if (y < c.splitHigh)
            sweepInterval(points, c, best, index, y, bottom);
        // After the first pass both splits are equal. A position above the split therefore
        // recurses below and returns here, one below it continues above, and one exactly on it
        // ends the interval. The pass thus follows only the part that holds the split's y.
        if (y <= c.splitLow)
            return;
        bottom = y;
    }
}

// Makes one pass per left side, from index -1 up to the last position. workingMinHeight carries
// over between passes, so each pass may skip more.
BestRect sweepFast(const PointSet &points, std::int32_t minHeight)
{
    BestRect best;
    Context c = startContext(minHeight);
    const std::int32_t count = points.count();
    // Starting at -1 runs a pass before the first position, with leftX read from points[-1].
    for (std::int32_t i = -1; i < count; ++i) {
        c.leftX = points[i].x;
        // Recomputed on every pass because the width the bound divides by depends on leftX.
        raiseMinHeight(c, best);
        sweepInterval(points, c, best, i, 0, PictureHeight - 1);
        // Both splits take the y of the next pass's own left position. That pass therefore follows
        // only intervals holding that y strictly inside. The last pass has no next position and
        // leaves the splits unchanged.
        if (i + 1 < count) {
            c.splitLow = points[i + 1].y;
            c.splitHigh = c.splitLow;
        }
    }
    return best;
}

} // namespace reference

// ---------------------------------------------------------------- helpers

using Points = std::vector<Point>;

// Largest coordinates inside the picture, used for border positions.
constexpr std::int32_t MaxX = PictureWidth - 1;
constexpr std::int32_t MaxY = PictureHeight - 1;

std::string describe(const BestRect &b)
{
    std::ostringstream os;
    os << "{x " << b.x << ", y " << b.y << ", w " << b.width << ", h " << b.height << ", area "
       << b.area << '}';
    return os.str();
}

std::string describe(const Points &points, std::int32_t minHeight)
{
    std::ostringstream os;
    os << points.size() << " points, minHeight " << minHeight << ":";
    for (const Point &p : points)
        os << " (" << p.x << ',' << p.y << ')';
    return os.str();
}

// Every way into the fast search gives the reference's rectangle.
::testing::AssertionResult matchesReference(const Points &points, std::int32_t minHeight)
{
    // Compares with ==, so the exact rectangle and not only its area must match, including the tie
    // choice.
    const PointSet set = preparedPointSet(points);
    const BestRect expected = reference::sweepFast(set, minHeight);
    const BestRect swept = sweepFast(set, minHeight);
    if (!(swept == expected))
        return ::testing::AssertionFailure()
               << "sweepFast " << describe(swept) << ", reference " << describe(expected) << " for "
               << describe(points, minHeight);
    // The counting variant must find the same rectangle while it fills work.
    SearchWork work;
    const BestRect counted = sweepFastCounted(set, minHeight, work);
    if (!(counted == expected))
        return ::testing::AssertionFailure()
               << "sweepFastCounted " << describe(counted) << ", reference " << describe(expected)
               << " for " << describe(points, minHeight);
    // findLargestEmptyRect takes the raw points and prepares them itself. Its Rect is compared
    // with toRect of the reference's result.
    const Rect found = findLargestEmptyRect(points, minHeight);
    if (!(found == toRect(expected)))
        return ::testing::AssertionFailure()
               << "findLargestEmptyRect (" << found.left << ", " << found.top << ", " << found.right
               << ", " << found.bottom << "), reference " << describe(expected) << " for "
               << describe(points, minHeight);
    return ::testing::AssertionSuccess();
}

// Every minimum height of the field's full range and beyond the picture.
::testing::AssertionResult matchesReferenceAtEveryMinHeight(const Points &points)
{
    // Runs PictureHeight + 1 minimum heights and returns the first failure, whose message names
    // the height.
    for (std::int32_t minHeight = 0; minHeight <= PictureHeight; ++minHeight) {
        ::testing::AssertionResult r = matchesReference(points, minHeight);
        if (!r)
            return r;
    }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- hand-made sets

struct DegenerateCase {
    const char *name;
    Points points;
};

// gtest prints a test parameter through this overload, so failures show the case's name rather
// than raw bytes.
void PrintTo(const DegenerateCase &c, std::ostream *os)
{
    *os << c.name;
}

Points repeated(Point p, std::size_t n)
{
    return Points(n, p);
}

// Builds n positions from `from` in equal steps. For example, line({0, 10}, {0, 50}, 16) gives y =
// 10, 60, ..., 760, all at x = 0.
Points line(Point from, Point step, std::int32_t n)
{
    Points out;
    for (std::int32_t k = 0; k < n; ++k)
        out.push_back({from.x + k * step.x, from.y + k * step.y});
    return out;
}

Points concat(std::initializer_list<Points> parts)
{
    Points out;
    for (const Points &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Points corners()
{
    return {{0, 0}, {MaxX, 0}, {0, MaxY}, {MaxX, MaxY}};
}

// The name lambda of the instantiation turns these names into test names, so each must stay a
// plain identifier.
const DegenerateCase degenerateCases[] = {
    {"NoPositions", {}},
    {"OnePosition", {{600, 400}}},
    {"TheFourCorners", corners()},
    {"OnlyBorderPositions",
     {{0, 100}, {0, 700}, {MaxX, 300}, {400, 0}, {800, MaxY}, {MaxX, MaxY}, {0, 0}}},
    {"LeftBorderColumn", line({0, 10}, {0, 50}, 16)},
    {"RightBorderColumn", line({MaxX, 5}, {0, 49}, 16)},
    {"TopAndBottomRows", concat({line({7, 0}, {75, 0}, 16), line({30, MaxY}, {70, 0}, 16)})},
    {"AllAtOnePoint", repeated({600, 400}, 256)},
    {"AllAtTheBottomLeftCorner", repeated({0, MaxY}, 256)},
    {"AllAtTheTopRightCorner", repeated({MaxX, 0}, 50)},
    {"DuplicatesOnALine", concat({line({100, 400}, {100, 0}, 10), line({100, 400}, {100, 0}, 10)})},
    {"HorizontalLine", line({10, 300}, {37, 0}, 30)},
    {"VerticalLine", line({500, 3}, {0, 26}, 30)},
    {"Diagonal", line({0, 0}, {4, 3}, 256)},
    {"AntiDiagonal", line({0, MaxY}, {4, -3}, 256)},
    {"TwoPositionsOnOneRow", {{300, 400}, {900, 400}}},
    {"TwoPositionsInOneColumn", {{600, 200}, {600, 600}}},
    // equal areas in different passes and in one pass
    {"EqualAreasAcross", {{400, 300}, {600, 600}, {900, 300}}},
    {"MirroredPairs", {{300, 200}, {300, 600}, {900, 200}, {900, 600}}},
    {"EvenGrid",
     [] {
         Points out;
         for (std::int32_t i = 1; i <= 5; ++i)
             for (std::int32_t j = 1; j <= 3; ++j)
                 out.push_back({i * 200, j * 200});
         return out;
     }()},
    {"ColumnAtOneBesideCorner", concat({line({1, 0}, {0, 6}, 128), repeated({0, MaxY}, 128)})},
    {"FullSetOnACoarseLattice",
     [] {
         Points out;
         // k * 7 % 13 runs through 0 to 12 and k * 5 % 9 through 0 to 8. Thus x is a multiple of
         // 99 up to 1188 and y one up to 792. Both cycles repeat, so k and k + 117 give the same
         // position.
         for (std::int32_t k = 0; k < MaxPositions; ++k)
             out.push_back({(k * 7 % 13) * 99, (k * 5 % 9) * 99});
         return out;
     }()},
};

class DegenerateSet : public ::testing::TestWithParam<DegenerateCase> {};

// Each hand-made set is checked at every minimum height, not only at one drawn value.
TEST_P(DegenerateSet, MatchesTheReferenceAtEveryMinHeight)
{
    EXPECT_TRUE(matchesReferenceAtEveryMinHeight(GetParam().points));
}

// The name lambda gives each instantiated test its case's name.
INSTANTIATE_TEST_SUITE_P(Sets, DegenerateSet, ::testing::ValuesIn(degenerateCases),
                         [](const ::testing::TestParamInfo<DegenerateCase> &param) {
                             return std::string(param.param.name);
                         });

// ---------------------------------------------------------------- random sets

// The shapes random sets are drawn in: spread out, on a coarse lattice (shared
// coordinates and many equal areas), on a lattice whose first column is the left border
// (equal areas among rectangles on that border), hugging the borders, few distinct
// positions, clustered, and on horizontal or vertical lines.
enum class Shape { Uniform, Lattice, LeftColumn, Borders, FewDistinct, Cluster, Lines, Count };

// Draws from rng in a fixed order, so one seed reproduces the set. Inside braces x is drawn before
// y.
Points randomSet(Shape shape, std::int32_t n, std::mt19937 &rng)
{
    const auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng);
    };
    Points out;
    switch (shape) {
    case Shape::Uniform:
        for (std::int32_t i = 0; i < n; ++i)
            out.push_back({pick(0, MaxX), pick(0, MaxY)});
        break;
    case Shape::Lattice: {
        const std::int32_t columns = pick(1, 12);
        const std::int32_t rows = pick(1, 12);
        for (std::int32_t i = 0; i < n; ++i)
            out.push_back({pick(0, columns) * MaxX / columns, pick(0, rows) * MaxY / rows});
        break;
    }
    case Shape::LeftColumn: {
        const std::int32_t columns = pick(1, 5);
        const std::int32_t rows = pick(2, 8);
        for (std::int32_t i = 0; i < n; ++i)
            out.push_back(
                {pick(0, columns) * MaxX / (columns + 1), pick(1, rows - 1) * MaxY / rows});
        break;
    }
    case Shape::Borders:
        for (std::int32_t i = 0; i < n; ++i) {
            Point p{pick(0, MaxX), pick(0, MaxY)};
            // One draw in six moves x to the left or right border and one moves y to the top or
            // bottom border. One more lands within two pixels of the bottom-left corner, and the
            // other three keep the uniform point.
            switch (pick(0, 5)) {
            case 0:
                p.x = pick(0, 1) * MaxX;
                break;
            case 1:
                p.y = pick(0, 1) * MaxY;
                break;
            case 2:
                p = {pick(0, 2), pick(MaxY - 2, MaxY)};
                break;
            default:
                break;
            }
            out.push_back(p);
        }
        break;
    case Shape::FewDistinct: {
        Points distinct;
        // One to six positions, which may themselves repeat, drawn with replacement, so most of
        // the n positions are exact duplicates.
        for (std::int32_t i = pick(1, 6); i > 0; --i)
            distinct.push_back({pick(0, MaxX), pick(0, MaxY)});
        for (std::int32_t i = 0; i < n; ++i)
            out.push_back(distinct[static_cast<std::size_t>(
                pick(0, static_cast<std::int32_t>(distinct.size()) - 1))]);
        break;
    }
    case Shape::Cluster: {
        const std::int32_t cx = pick(0, MaxX);
        const std::int32_t cy = pick(0, MaxY);
        const std::int32_t r = pick(1, 60);
        for (std::int32_t i = 0; i < n; ++i)
            out.push_back(
                {std::clamp(cx + pick(-r, r), 0, MaxX), std::clamp(cy + pick(-r, r), 0, MaxY)});
        break;
    }
    case Shape::Lines: {
        const std::int32_t lines = pick(1, 4);
        std::vector<Point> anchors;
        for (std::int32_t k = 0; k < lines; ++k)
            anchors.push_back({pick(0, MaxX), pick(0, MaxY)});
        for (std::int32_t i = 0; i < n; ++i) {
            const Point a = anchors[static_cast<std::size_t>(i % lines)];
            // Point i belongs to anchor i % lines. Even i lie on that anchor's row and odd i on
            // its column, so the shared x and y come in long runs.
            out.push_back(i % 2 == 0 ? Point{pick(0, MaxX), a.y} : Point{a.x, pick(0, MaxY)});
        }
        break;
    }
    // Not a shape; it gives an empty set.
    case Shape::Count:
        break;
    }
    return out;
}

// Often none (where equal areas abound), often the low end of the field's range (4 to
// 255) or anywhere in it, sometimes anything up to the picture's height.
std::int32_t randomMinHeight(std::mt19937 &rng)
{
    const auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng);
    };
    // One draw in six for each of the first three cases, and half of all draws in 4 to 255.
    switch (pick(0, 5)) {
    case 0:
        return pick(0, PictureHeight);
    case 1:
        return 0;
    case 2:
        return pick(0, 30);
    default:
        return pick(4, 255);
    }
}

TEST(FastSearchReference, MatchesTheReferenceOnRandomSets)
{
    std::mt19937 rng(0x5EA2C4);
    constexpr int rounds = 40000;
    for (int round = 0; round < rounds; ++round) {
        // Seven shapes and a period of eight share no factor, so full sets fall on every shape in
        // turn.
        const auto shape = static_cast<Shape>(round % static_cast<int>(Shape::Count));
        // a full set every eighth round, small sets (where equal areas abound) otherwise
        const std::int32_t n =
            round % 8 == 0 ? MaxPositions : std::uniform_int_distribution<std::int32_t>(0, 40)(rng);
        const Points points = randomSet(shape, n, rng);
        // ASSERT stops at the first mismatch. With the fixed seed, the round number is enough to
        // replay it.
        ASSERT_TRUE(matchesReference(points, randomMinHeight(rng))) << "round " << round;
    }
}

TEST(FastSearchReference, MatchesTheReferenceAtEveryMinHeightOnRandomSets)
{
    std::mt19937 rng(77);
    // Fourteen rounds: each shape once with 24 positions, then once with 256.
    for (int round = 0; round < 2 * static_cast<int>(Shape::Count); ++round) {
        const auto shape = static_cast<Shape>(round % static_cast<int>(Shape::Count));
        const Points points =
            randomSet(shape, round < static_cast<int>(Shape::Count) ? 24 : 256, rng);
        ASSERT_TRUE(matchesReferenceAtEveryMinHeight(points)) << "round " << round;
    }
}

// The order the session's set holds positions with equal coordinates in (their numbers)
// does not change the result.
TEST(FastSearchReference, IgnoresTheOrderOfEqualPositions)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        // 64 draws from at most six positions give many exact duplicates, and the shuffle changes
        // their order in the prepared set.
        Points points = randomSet(Shape::FewDistinct, 64, rng);
        const BestRect first = sweepFast(preparedPointSet(points), 20);
        std::shuffle(points.begin(), points.end(), rng);
        const PointSet again = preparedPointSet(points);
        ASSERT_EQ(sweepFast(again, 20), first);
        ASSERT_EQ(sweepFast(again, 20), reference::sweepFast(again, 20));
    }
}

// ---------------------------------------------------------------- benchmark families

TEST(FastSearchReference, MatchesTheReferenceOnEveryBenchmarkFamily)
{
    // Each family at three sizes, each checked at every minimum height.
    for (const families::Family &family : families::all)
        for (const std::int32_t n : {16, 64, 256})
            EXPECT_TRUE(matchesReferenceAtEveryMinHeight(family.make(n)))
                << family.name << '/' << n;
}

} // namespace
} // namespace lacunex
