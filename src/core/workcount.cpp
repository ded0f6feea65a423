#include "workcount.h"

#include "sweep.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace lacunex {

namespace {

// One level of the demonstration's sweep: the same steps as the demonstration, with a
// count where it shows a rectangle.
void sweepCounted(const PointSet &points, sweep::Context &c, BestRect &best, std::int32_t index,
                  std::int32_t top, std::int32_t bottom, DemonstrationWork &work)
{
    for (;;) {
        ++c.stepCount;
        const std::int32_t height = bottom - top;
        if (height <= c.workingMinHeight)
            return;
        index = sweep::nextInside(points, index, top, bottom);
        ++work.rectangles;
        if (sweep::recordIfLarger(best, c, top, points[index].x - c.leftX, height))
            sweep::raiseMinHeight(c, best);
        if (index >= points.count())
            return;
        // The upper part of a split first, as the demonstration does.
        const std::int32_t y = points[index].y;
        if (y > c.splitLow)
            sweepCounted(points, c, best, index, top, y, work);
        if (y >= c.splitHigh)
            return;
        top = y;
    }
}

} // namespace

DemonstrationWork countDemonstrationWork(const PointSet &points, std::int32_t minHeight)
{
    DemonstrationWork work;
    BestRect best;
    sweep::Context c = sweep::startContext(minHeight);
    // The border's pass, then one pass from each position.
    for (std::int32_t left = PointSet::FirstIndex;;) {
        c.leftX = points[left].x;
        sweep::raiseMinHeight(c, best);
        sweepCounted(points, c, best, left, 0, PictureHeight - 1, work);
        ++left;
        if (left >= points.count())
            break;
        c.splitLow = points[left].y;
        c.splitHigh = c.splitLow;
    }
    work.iterations = c.stepCount;
    return work;
}

namespace {

constexpr std::int32_t RightBorder = PictureWidth - 1;
constexpr std::int32_t BottomBorder = PictureHeight - 1;

// The x values of the positions lying strictly between a top and a bottom line, with the
// picture's left and right border lines: consecutive values bound the empty strips.
class Strips {
public:
    Strips() : xs_{0, RightBorder} {}
    void add(std::int32_t x) { xs_.insert(x); }
    // The strip whose open interior holds x, by its left side; nothing when x lies on a
    // strip's side or outside the picture.
    std::optional<std::int32_t> around(std::int32_t x) const
    {
        const auto right = xs_.upper_bound(x);
        if (right == xs_.begin() || right == xs_.end() || *std::prev(right) == x)
            return std::nullopt;
        return *std::prev(right);
    }
    std::int64_t count() const { return static_cast<std::int64_t>(xs_.size()) - 1; }

private:
    std::set<std::int32_t> xs_;
};

// The left sides of the strips holding one of the xs, each once.
std::vector<std::int32_t> stripsHolding(const Strips &strips, const std::vector<std::int32_t> &xs)
{
    std::vector<std::int32_t> out;
    for (const std::int32_t x : xs)
        if (const std::optional<std::int32_t> s = strips.around(x))
            out.push_back(*s);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::int64_t countMaximalEmptyRectangles(const PointSet &points)
{
    // The positions row by row: the distinct y values, each with the x values on it.
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> rows;
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> byRow;
        for (std::int32_t i = 0; i < points.count(); ++i)
            byRow.emplace_back(points[i].y, points[i].x);
        std::sort(byRow.begin(), byRow.end());
        for (const auto &[y, x] : byRow) {
            if (rows.empty() || rows.back().first != y)
                rows.push_back({y, {}});
            rows.back().second.push_back(x);
        }
    }
    const auto onRow = [&rows](std::int32_t y) -> std::vector<std::int32_t> {
        const auto it =
            std::lower_bound(rows.begin(), rows.end(), y,
                             [](const auto &row, std::int32_t v) { return row.first < v; });
        return it != rows.end() && it->first == y ? it->second : std::vector<std::int32_t>{};
    };
    // The lines a top or a bottom side can lie on.
    std::vector<std::int32_t> lines{0, BottomBorder};
    for (const auto &row : rows)
        lines.push_back(row.first);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());

    std::int64_t total = 0;
    for (std::size_t t = 0; t + 1 < lines.size(); ++t) {
        const std::int32_t top = lines[t];
        const std::vector<std::int32_t> topRow = onRow(top);
        Strips strips;
        for (std::size_t b = t + 1; b < lines.size(); ++b) {
            const std::int32_t bottom = lines[b];
            // Between top and bottom, the strips are empty and their left and right sides
            // cannot move; the top holds a position or the border, so does the bottom.
            const std::vector<std::int32_t> bottomRow = onRow(bottom);
            if (top == 0 && bottom == BottomBorder) {
                total += strips.count();
            } else if (top == 0) {
                total += static_cast<std::int64_t>(stripsHolding(strips, bottomRow).size());
            } else {
                const std::vector<std::int32_t> held = stripsHolding(strips, topRow);
                // Strips only ever split: a top whose positions all lie on strip sides
                // holds no lower rectangle either.
                if (held.empty())
                    break;
                if (bottom == BottomBorder) {
                    total += static_cast<std::int64_t>(held.size());
                } else {
                    const std::vector<std::int32_t> below = stripsHolding(strips, bottomRow);
                    std::vector<std::int32_t> both;
                    std::set_intersection(held.begin(), held.end(), below.begin(), below.end(),
                                          std::back_inserter(both));
                    total += static_cast<std::int64_t>(both.size());
                }
            }
            for (const std::int32_t x : bottomRow)
                strips.add(x);
        }
    }
    return total;
}

} // namespace lacunex
