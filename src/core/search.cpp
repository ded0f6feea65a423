#include "search.h"

#include "fastsearchlayout.h"
#include "pointset.h"
#include "searchwork.h"

#include <algorithm>
#include <array>
#include <stdexcept>

// The fast search finds the rectangle the plain sweep finds (the demonstration's passes
// and rectangles, in its order, the first of the largest kept), with less work:
//
// - Positions on the picture's border lie inside no rectangle. Those on the top, bottom
//   and right borders change nothing the sweep records and are left out; those on the left
//   border only decide where rectangles on that border are first met, and are kept apart.
//   Equal positions make equal passes, of which only one can record anything, so the
//   search runs on the distinct inner positions.
// - A rectangle of a given height needs a least width to beat the area to beat. Positions
//   nearer than that to a pass's left side only narrow its interval: a pass looks at a few
//   of them one by one and skips the rest at once, since of them only the nearest y on
//   either side of its split line counts (found with sets of ranks in machine words). The
//   left border's pass likewise splits its interval at all such positions at once.
// - A pass whose position has another one right below it on the same vertical line finds
//   nothing the pass of that other one does not beat, until a position between their two
//   y comes: it starts there.
// - The area to beat starts at the widest empty strip across the picture: some pass
//   reaches it, and whichever meets it first records it.
// - The passes do not run one after the other: all take a few steps, then those still
//   going a few more, and so on, so that the area to beat grows from the many short passes
//   before the long ones go far. Since the passes then record out of order, the best
//   rectangle keeps its pass: an equal area replaces it only from an earlier pass.
// - Rectangles on the left border are met in the left border's pass or in the passes of
//   positions on that border, before all others. When the largest area has one there,
//   a last step finds which of those passes meets one first.

namespace lacunex {

namespace {

using fastsearch::at;
using fastsearch::Interval;
using fastsearch::Layout;
using fastsearch::MaxX;
using fastsearch::MaxY;
using fastsearch::PassLine;

// The y of positions on the left border.
using YSet = WordSet<(PictureHeight + 63) / 64>;

// 1 / h for every height h of the picture.
constexpr std::array<double, PictureHeight> Reciprocals = [] {
    std::array<double, PictureHeight> r{};
    for (std::size_t h = 1; h < r.size(); ++h)
        r[h] = 1.0 / static_cast<double>(h);
    return r;
}();

// area / height rounded down, for an area of the picture and a height of 1 or more, by a
// multiplication rather than a slower division. A true quotient is whole or at least
// 1 / height above a whole number, while the product errs by far less than 1e-6: adding
// that much before cutting off the fraction gives the exact result (checked for every
// area and height once).
std::int32_t quotient(std::int32_t area, std::int32_t height)
{
    return static_cast<std::int32_t>(static_cast<double>(area) * Reciprocals[at(height)] + 1e-6);
}

// Work counters that count nothing.
struct Uncounted {
    void pass() {}
    void step() {}
};

// Work counters that add to a SearchWork (shared by every copy).
struct Counted {
    SearchWork &work;
    void pass() { ++work.passes; }
    void step() { ++work.steps; }
};

// Passes by their place in the plain sweep's order: the left border's comes before every
// entry's. Two marks follow them all: a best rectangle found by the left border's pass
// while the positions on that border are left out (no pass of a known place), and an area
// to beat that no rectangle has reached yet.
constexpr std::int32_t BorderPass = -1;
constexpr std::int32_t Unordered = MaxPositions;
constexpr std::int32_t NotRecorded = MaxPositions + 1;

// The rectangles on the left border that the search collects in its last step: their
// tops and bottoms.
struct Collected {
    std::int32_t count = 0;
    std::array<std::int32_t, 2 * MaxPositions + 1> tops;
    std::array<std::int32_t, 2 * MaxPositions + 1> bottoms;
};

// Where a pass that has not ended goes on from.
struct PassState {
    Interval iv;
    std::int32_t from = 0;
};

// One search's working values.
template <class Work> struct Search {
    const Layout &layout;
    std::int32_t minHeight;
    BestRect best;
    // The pass that recorded best, Unordered or NotRecorded.
    std::int32_t bestPass = NotRecorded;
    // The pass the left border's pass records as: BorderPass, or Unordered while the
    // positions on the left border are left out, since they decide which pass meets its
    // rectangles first.
    std::int32_t borderTag = BorderPass;
    // When set, the left border's pass lists every rectangle it would record, without
    // raising the area to beat.
    Collected *collected = nullptr;
    Work work;

    // The largest area that pass `pass` cannot record: a larger one always beats the best,
    // an equal one only from a pass before the best one's, and an empty one never counts.
    std::int32_t areaKept(std::int32_t pass) const
    {
        return pass < bestPass && best.area > 0 ? best.area - 1 : best.area;
    }
    // The least width that beats areaKept at the given height.
    std::int32_t needWidth(std::int32_t pass, std::int32_t height) const
    {
        return quotient(areaKept(pass), height) + 1;
    }
    void record(std::int32_t pass, std::int32_t left, std::int32_t top, std::int32_t width,
                std::int32_t height)
    {
        if (pass == BorderPass && collected != nullptr) {
            collected->tops[at(collected->count)] = top;
            collected->bottoms[at(collected->count)] = top + height;
            ++collected->count;
            return;
        }
        best = {left, top, width, height, width * height};
        bestPass = pass == BorderPass ? borderTag : pass;
    }
};

template <class Work> void borderInterval(Search<Work> &s, Interval iv, std::int32_t from);

// The left border's pass over iv from entry `from` on, where entries from .. reach - 1 all
// lie too near the border for a larger rectangle: they split iv into gaps, which are
// searched from entry reach on, the lowest gap first as the plain sweep does.
template <class Work>
void borderGaps(Search<Work> &s, const Interval &iv, std::int32_t from, std::int32_t reach)
{
    const Layout &layout = s.layout;
    const fastsearch::Entries splits = layout.ranksOf(from, reach);
    Interval gap = iv;
    const auto searchGap = [&] {
        s.work.step();
        const std::int32_t height = gap.height();
        if (height > s.minHeight && height * MaxX > s.areaKept(BorderPass))
            borderInterval(s, gap, reach);
    };
    // The ranks inside iv from the highest down; equal y make empty gaps.
    for (std::int32_t w = (iv.bottomAbove - 1) >> 6; w >= 0 && w >= iv.topUpTo >> 6; --w) {
        std::uint64_t v = splits.words[at(w)];
        if (w == (iv.bottomAbove - 1) >> 6)
            v &= wordset::upToBit(iv.bottomAbove - 1);
        if (w == iv.topUpTo >> 6)
            v &= wordset::fromBit(iv.topUpTo);
        while (v != 0) {
            const int bit = 63 - std::countl_zero(v);
            v &= ~(std::uint64_t{1} << bit);
            const std::int32_t r = w * 64 + bit;
            gap.top = layout.yOfRank(r);
            gap.topUpTo = layout.upToRank(r);
            searchGap();
            gap.bottom = gap.top;
            gap.bottomAbove = layout.aboveRank(r);
        }
    }
    gap.top = iv.top;
    gap.topUpTo = iv.topUpTo;
    searchGap();
}

// The left border's pass over the interval iv from entry `from` on: each interval is split
// at the first position inside it, the part below searched before the part above.
template <class Work> void borderInterval(Search<Work> &s, Interval iv, std::int32_t from)
{
    const Layout &layout = s.layout;
    for (;;) {
        s.work.step();
        const std::int32_t height = iv.height();
        if (height <= s.minHeight)
            return;
        const std::int32_t need = s.needWidth(BorderPass, height);
        if (need > MaxX)
            return;
        const std::int32_t reach = layout.firstAtX(need);
        if (reach > from) {
            borderGaps(s, iv, from, reach);
            return;
        }
        // Every entry from here on is far enough: the next one inside ends a larger area.
        const std::int32_t i = layout.nextInside(iv, from);
        s.record(BorderPass, 0, iv.top, layout.x(i), height);
        if (i == layout.count())
            return;
        borderInterval(s, layout.partBelow(iv, i), i + 1);
        iv = layout.partAbove(iv, i);
        from = i + 1;
    }
}

// Entries narrowing an interval that a step looks at one by one before it skips the rest.
constexpr std::int32_t OneByOne = 8;

// Narrows iv, the interval of a pass along `line`, by entries from .. reach - 1 at once:
// the nearest y above and below the split line count. False when one lies on the line.
bool skipNarrowing(const Layout &layout, const PassLine &line, Interval &iv, std::int32_t from,
                   std::int32_t reach)
{
    if (layout.lowestRank(from, reach, line.splitAbove, line.splitUpTo) >= 0)
        return false;
    const std::int32_t top = layout.highestRank(from, reach, iv.topUpTo, line.splitAbove);
    if (top >= 0) {
        iv.top = layout.yOfRank(top);
        iv.topUpTo = layout.upToRank(top);
    }
    const std::int32_t bottom = layout.lowestRank(from, reach, line.splitUpTo, iv.bottomAbove);
    if (bottom >= 0) {
        iv.bottom = layout.yOfRank(bottom);
        iv.bottomAbove = layout.aboveRank(bottom);
    }
    return true;
}

// Goes on with pass `pass` along `line` for at most `budget` steps: its interval around the
// split line narrows at every position on its right that lies inside, until one lies on
// the split line itself. False once the pass has ended.
//
// An entry too near the left side to end a larger rectangle at the current height only
// narrows the interval. A step looks at such entries one by one, or skips many at once;
// the next entry inside after them ends a larger rectangle.
template <class Work>
bool continuePass(Search<Work> &s, std::int32_t pass, const PassLine &line, PassState &state,
                  std::int32_t budget)
{
    const Layout &layout = s.layout;
    Interval &iv = state.iv;
    std::int32_t &from = state.from;
    const std::int32_t widest = MaxX - line.left;
    for (; budget > 0; --budget) {
        s.work.step();
        const std::int32_t kept = s.areaKept(pass);
        std::int32_t height = iv.height();
        const auto dead = [&] { return height <= s.minHeight || height * widest <= kept; };
        if (dead())
            return false;
        std::int32_t looked = 0;
        for (; from < layout.count() && (layout.x(from) - line.left) * height <= kept; ++from) {
            if (looked++ == OneByOne)
                break;
            s.work.step();
            const std::int32_t y = layout.y(from);
            if (y <= iv.top || y >= iv.bottom)
                continue;
            if (y == line.split)
                return false;
            iv = y < line.split ? layout.partBelow(iv, from) : layout.partAbove(iv, from);
            height = iv.height();
            if (dead())
                return false;
        }
        if (looked > OneByOne) {
            const std::int32_t reach = layout.firstAtX(line.left + quotient(kept, height) + 1);
            if (!skipNarrowing(layout, line, iv, from, reach))
                return false;
            from = reach;
            continue;
        }
        // Every entry from here on is far enough: the next one inside ends a larger area.
        const std::int32_t i = layout.nextInside(iv, from);
        s.record(pass, line.left, iv.top, layout.x(i) - line.left, height);
        if (i == layout.count())
            return false;
        const std::int32_t y = layout.y(i);
        if (y == line.split)
            return false;
        iv = y < line.split ? layout.partBelow(iv, i) : layout.partAbove(iv, i);
        from = i + 1;
    }
    return true;
}

// Where the pass of entry i has to start, or false when it cannot find a largest
// rectangle.
//
// When the next entry lies on the same vertical line, below, the pass first meets that
// entry, which becomes its interval's bottom. Until a position with a y from entry i's to
// that entry's (both included) comes, the next entry's pass meets every position this one
// meets, in a taller interval with the same top: each rectangle this pass finds there
// lies inside a larger empty one and is not the largest. This pass can start at that
// position, and ends there if the position lies on its split line.
template <class Work> bool startOfPass(Search<Work> &s, std::int32_t i, PassState &state)
{
    const Layout &layout = s.layout;
    state = {layout.whole(), i + 1};
    const std::int32_t below = i + 1;
    if (below == layout.count() || layout.x(below) != layout.x(i))
        return true;
    s.work.step();
    const std::int32_t from = below + 1;
    const std::int32_t meet =
        layout.nextInside({0, layout.aboveEntry(i), 0, layout.upToEntry(below)}, from);
    if (meet == layout.count() || layout.y(meet) == layout.y(i))
        return false;
    const std::int32_t top = layout.highestRank(from, meet, 0, layout.aboveEntry(i));
    state.iv = {top < 0 ? 0 : layout.yOfRank(top), top < 0 ? 0 : layout.upToRank(top),
                layout.y(below), layout.aboveEntry(below)};
    state.from = meet;
    return true;
}

// Steps every pass may take in the first round; each later round doubles them.
constexpr std::int32_t FirstRoundSteps = 2;

// Runs the passes of all entries round by round: all take a few steps, then those still
// going a few more, and so on.
template <class Work> void runPassesInRounds(Search<Work> &s)
{
    const Layout &layout = s.layout;
    std::array<PassState, MaxPositions> states;
    std::array<std::uint8_t, MaxPositions> open; // entries whose pass goes on, in order
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < layout.count(); ++i)
        if (startOfPass(s, i, states[at(i)]))
            open[at(count++)] = static_cast<std::uint8_t>(i);
    for (std::int32_t budget = FirstRoundSteps; count > 0; budget *= 2) {
        std::int32_t kept = 0;
        for (std::int32_t k = 0; k < count; ++k) {
            const std::int32_t i = open[at(k)];
            // The widest rectangle of the pass, as tall as the picture, cannot win.
            if ((MaxX - layout.x(i)) * MaxY <= s.areaKept(i))
                continue;
            if (budget == FirstRoundSteps)
                s.work.pass();
            if (continuePass(s, i, layout.passLine(i), states[at(i)], budget))
                open[at(kept++)] = static_cast<std::uint8_t>(i);
        }
        count = kept;
    }
}

// The positions on the left border strictly between its ends, by y.
struct LeftBorder {
    YSet ys{};
    bool empty() const
    {
        return std::all_of(ys.words.begin(), ys.words.end(),
                           [](std::uint64_t w) { return w == 0; });
    }
};

// The first rectangle of the largest area `area` that the plain sweep meets in the left
// border's pass or in a pass of a position on the left border; all zero when none.
//
// Such a rectangle is one that the left border's pass finds among the inner positions
// alone. With no position of the left border on its left side, the plain sweep meets it
// in the left border's pass; otherwise only in the pass of the lowest of those positions,
// its owner. The left border's pass splits the picture at the positions on the border and
// searches the parts from the bottom up: the lowest part holding a rectangle of the first
// kind holds the answer. Failing that, the owner that comes first (the highest) does.
template <class Work>
BestRect firstOnLeftBorder(const Layout &layout, const LeftBorder &border, std::int32_t minHeight,
                           std::int32_t area, Work work)
{
    Collected collected;
    Search<Work> lister{layout, minHeight, {}, NotRecorded, BorderPass, &collected, work};
    lister.best.area = area;
    lister.work.pass();
    borderInterval(lister, layout.whole(), 0);

    std::int32_t lowestBottom = -1; // of the rectangles with no owner
    std::int32_t firstOwner = MaxY;
    for (std::int32_t k = 0; k < collected.count; ++k) {
        const std::int32_t top = collected.tops[at(k)];
        const std::int32_t bottom = collected.bottoms[at(k)];
        const std::int32_t owner = highestIn(border.ys, top + 1, bottom);
        if (owner < 0)
            lowestBottom = std::max(lowestBottom, bottom);
        else
            firstOwner = std::min(firstOwner, owner);
    }

    const auto orEdge = [](std::int32_t y, std::int32_t edge) { return y < 0 ? edge : y; };
    Search<Work> first{layout, minHeight, {}, NotRecorded, BorderPass, nullptr, work};
    first.best.area = area;
    first.work.pass();
    if (lowestBottom >= 0) {
        const std::int32_t partTop = orEdge(highestIn(border.ys, 0, lowestBottom), 0);
        const std::int32_t partBottom = orEdge(lowestIn(border.ys, lowestBottom, MaxY), MaxY);
        borderInterval(first, layout.interval(partTop, partBottom), 0);
    } else if (firstOwner < MaxY) {
        // Its pass starts with the next position on the border below as the bottom.
        const std::int32_t bottom = orEdge(lowestIn(border.ys, firstOwner + 1, MaxY), MaxY);
        PassState state{layout.interval(0, bottom), 0};
        continuePass(first, BorderPass, layout.leftBorderLine(firstOwner), state, MaxPositions + 1);
    }
    return first.bestPass == NotRecorded ? BestRect{} : first.best;
}

// The search over the inner positions, and the left border's when some lie on it.
template <class Work>
BestRect sweepLayout(const Layout &layout, const LeftBorder &border, std::int32_t minHeight,
                     Work work)
{
    const bool ordered = border.empty();
    Search<Work> s{layout,  minHeight, {}, NotRecorded, ordered ? BorderPass : Unordered,
                   nullptr, work};
    s.best.area = layout.largestStrip(minHeight);
    s.work.pass();
    borderInterval(s, layout.whole(), 0);
    const std::int32_t largestOnBorder = s.bestPass == s.borderTag ? s.best.area : 0;
    runPassesInRounds(s);
    if (!ordered && largestOnBorder == s.best.area && s.best.area > 0) {
        const BestRect first = firstOnLeftBorder(layout, border, minHeight, s.best.area, work);
        if (first.area > 0)
            return first;
    }
    return s.bestPass < Unordered ? s.best : BestRect{};
}

// A position's key for Layout::build.
std::uint32_t keyOf(std::int32_t x, std::int32_t y)
{
    return static_cast<std::uint32_t>(x) << Layout::YBits | static_cast<std::uint32_t>(y);
}

bool inner(std::int32_t x, std::int32_t y)
{
    return 0 < x && x < MaxX && 0 < y && y < MaxY;
}

bool onLeftBorder(std::int32_t x, std::int32_t y)
{
    return x == 0 && 0 < y && y < MaxY;
}

template <class Work>
BestRect sweepPrepared(const PointSet &points, std::int32_t minHeight, Work work)
{
    // A prepared set holds equal positions side by side.
    std::array<std::uint32_t, MaxPositions> keys{};
    std::size_t n = 0;
    LeftBorder border;
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const Position &p = points[i];
        if (onLeftBorder(p.x, p.y))
            addTo(border.ys, static_cast<std::uint32_t>(p.y));
        else if (inner(p.x, p.y) && (n == 0 || keys[n - 1] != keyOf(p.x, p.y)))
            keys[n++] = keyOf(p.x, p.y);
    }
    Layout layout;
    layout.build(keys.data(), n);
    return sweepLayout(layout, border, minHeight, work);
}

} // namespace

BestRect sweepFast(const PointSet &points, std::int32_t minHeight)
{
    return sweepPrepared(points, minHeight, Uncounted{});
}

BestRect sweepFastCounted(const PointSet &points, std::int32_t minHeight, SearchWork &work)
{
    return sweepPrepared(points, minHeight, Counted{work});
}

Rect findLargestEmptyRect(std::span<const Point> points, int minHeight)
{
    if (points.size() > static_cast<std::size_t>(MaxPositions))
        throw std::invalid_argument("more than 256 points");
    if (minHeight < 0)
        throw std::invalid_argument("negative minimum height");
    // The distinct inner positions' keys. Repeats are dropped through a small hash table
    // (keys stored plus one, zero marks a free slot): sets of few distinct positions then
    // cost little to sort.
    constexpr std::uint32_t Slots = 2 * MaxPositions;
    std::array<std::uint32_t, Slots> table{};
    std::array<std::uint32_t, MaxPositions> keys{};
    std::size_t n = 0;
    LeftBorder border;
    for (const Point &p : points) {
        if (!insidePicture(p))
            throw std::invalid_argument("point outside the picture");
        if (onLeftBorder(p.x, p.y)) {
            addTo(border.ys, static_cast<std::uint32_t>(p.y));
            continue;
        }
        if (!inner(p.x, p.y))
            continue;
        const std::uint32_t key = keyOf(p.x, p.y);
        std::uint32_t slot = (key * 0x9E3779B1u) >> 23;
        while (table[slot] != 0 && table[slot] != key + 1)
            slot = (slot + 1) & (Slots - 1);
        if (table[slot] == 0) {
            table[slot] = key + 1;
            keys[n++] = key;
        }
    }
    Layout layout;
    layout.build(keys.data(), n);
    return toRect(sweepLayout(layout, border, minHeight, Uncounted{}));
}

} // namespace lacunex
