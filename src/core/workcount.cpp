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

// The demonstration's steps without showing anything: it never stops.
struct CountedSteps {
    bool running() const { return true; }
    void minHeightRaised(const sweep::Context &) {}
    void decided(const DecisionEvent &) {}
    void examined(const sweep::Context &, std::int32_t, const Rect &, bool, std::int32_t,
                  std::int32_t)
    {
    }
};

} // namespace

DemonstrationWork countDemonstrationWork(const PointSet &points, std::int32_t minHeight)
{
    BestRect best;
    sweep::Context c = sweep::startContext(minHeight);
    std::int32_t left = PointSet::FirstIndex;
    CountedSteps steps;
    sweep::sweepPasses(points, c, best, left, steps);
    return {c.examinedCount, c.stepCount};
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
