#include "search.h"

#include "pointset.h"
#include "searchwork.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

// The fast search finds what the plain sweep of the demonstration finds, pass for pass,
// with less work:
//
// - The sweep's passes run in the same order: the left border's pass, then one pass per
//   position in the order by x, then y. Equal positions make equal passes, and only one
//   of them can record anything, so the search runs on the distinct positions.
// - A pass walks the positions right of its left side and narrows the interval around its
//   split line; each position that lies inside the interval ends a rectangle. A rectangle
//   of the current height needs a least width to beat the area to beat, so the positions
//   nearer than that are skipped in one go: of them only the nearest y on either side of
//   the split line counts, found with sets of ranks (one machine word per 64 positions).
// - The area to beat starts just below the largest empty strip across the whole picture,
//   which lets the pruning work from the first pass on. It stays strictly below the largest
//   area, so the first largest rectangle the sweep meets is still the one recorded.

namespace lacunex {

namespace {

constexpr std::int32_t MaxX = PictureWidth - 1;
constexpr std::int32_t MaxY = PictureHeight - 1;
constexpr std::size_t BitWords = MaxPositions / 64;

constexpr std::size_t at(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// A set of numbers below MaxPositions.
struct Bits {
    std::array<std::uint64_t, BitWords> words;
};

constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// Sorts keys[0 .. n) by their bits lowBit .. lowBit + bits - 1, keeping the order of keys
// equal there; scratch holds n keys. Few keys by insertion, more by radix passes.
void sortKeys(std::uint32_t *keys, std::uint32_t *scratch, std::size_t n, unsigned lowBit,
              unsigned bits)
{
    if (n <= 32) {
        for (std::size_t i = 1; i < n; ++i) {
            const std::uint32_t key = keys[i];
            const std::uint32_t value = key >> lowBit;
            std::size_t j = i;
            for (; j > 0 && (keys[j - 1] >> lowBit) > value; --j)
                keys[j] = keys[j - 1];
            keys[j] = key;
        }
        return;
    }
    constexpr unsigned MaxPassBits = 7;
    const unsigned passes = (bits + MaxPassBits - 1) / MaxPassBits;
    const unsigned passBits = (bits + passes - 1) / passes;
    std::uint32_t *in = keys;
    std::uint32_t *out = scratch;
    for (unsigned pass = 0; pass < passes; ++pass) {
        const unsigned shift = lowBit + pass * passBits;
        const std::uint32_t mask = (1u << passBits) - 1;
        std::array<std::uint16_t, 1u << MaxPassBits> start{};
        for (std::size_t i = 0; i < n; ++i)
            ++start[(in[i] >> shift) & mask];
        std::uint16_t sum = 0;
        for (std::uint32_t b = 0; b <= mask; ++b) {
            const std::uint16_t c = start[b];
            start[b] = sum;
            sum = static_cast<std::uint16_t>(sum + c);
        }
        for (std::size_t i = 0; i < n; ++i)
            out[start[(in[i] >> shift) & mask]++] = in[i];
        std::swap(in, out);
    }
    if (in != keys)
        std::copy(in, in + n, keys);
}

// Lowest number in [from, to) that a holds and b does not; -1 when there is none.
std::int32_t lowestIn(const Bits &a, const Bits &b, std::int32_t from, std::int32_t to)
{
    if (from >= to)
        return -1;
    std::int32_t w = from >> 6;
    const std::int32_t last = (to - 1) >> 6;
    std::uint64_t v = (a.words[at(w)] & ~b.words[at(w)]) & (AllOnes << (from & 63));
    for (;;) {
        if (w == last) {
            v &= AllOnes >> (63 - ((to - 1) & 63));
            return v != 0 ? w * 64 + std::countr_zero(v) : -1;
        }
        if (v != 0)
            return w * 64 + std::countr_zero(v);
        ++w;
        v = a.words[at(w)] & ~b.words[at(w)];
    }
}

// Highest number in [from, to) that a holds and b does not; -1 when there is none.
std::int32_t highestIn(const Bits &a, const Bits &b, std::int32_t from, std::int32_t to)
{
    if (from >= to)
        return -1;
    std::int32_t w = (to - 1) >> 6;
    const std::int32_t first = from >> 6;
    std::uint64_t v = (a.words[at(w)] & ~b.words[at(w)]) & (AllOnes >> (63 - ((to - 1) & 63)));
    for (;;) {
        if (w == first) {
            v &= AllOnes << (from & 63);
            return v != 0 ? w * 64 + 63 - std::countl_zero(v) : -1;
        }
        if (v != 0)
            return w * 64 + 63 - std::countl_zero(v);
        --w;
        v = a.words[at(w)] & ~b.words[at(w)];
    }
}

// An open interval of y, with the number of positions at or above its top and the number
// above its bottom: the positions strictly inside are those of ranks topUpTo ..
// bottomAbove - 1.
struct Interval {
    std::int32_t top = 0;
    std::int32_t topUpTo = 0;
    std::int32_t bottom = 0;
    std::int32_t bottomAbove = 0;
};

// The distinct positions of one search, in the order by x then y, with the tables their
// passes look up. Ranks count in the order by y (equal y in any order).
//
// The tables are filled for the current count only and left uninitialised beyond it:
// clearing 20 KB would cost more than many a search.
class Layout {
public:
    // Adds a position; they come in order, without repeats.
    void add(std::int32_t x, std::int32_t y)
    {
        x_[at(count_)] = x;
        y_[at(count_)] = y;
        ++count_;
    }
    // Builds the tables once every position is added.
    void finish();

    std::int32_t count() const { return count_; }
    // x of entry i, MaxX for the right border (i == count()).
    std::int32_t x(std::int32_t i) const { return x_[at(i)]; }
    std::int32_t y(std::int32_t i) const { return y_[at(i)]; }
    // Number of positions above position i, and at or above it.
    std::int32_t above(std::int32_t i) const { return rankAbove_[at(rank_[at(i)])]; }
    std::int32_t upTo(std::int32_t i) const { return rankUpTo_[at(rank_[at(i)])]; }

    // The whole picture height.
    Interval whole() const { return {0, upToTop_, MaxY, aboveBottom_}; }
    // The part of iv below or above position i's y.
    Interval partBelow(const Interval &iv, std::int32_t i) const
    {
        return {y(i), upTo(i), iv.bottom, iv.bottomAbove};
    }
    Interval partAbove(const Interval &iv, std::int32_t i) const
    {
        return {iv.top, iv.topUpTo, y(i), above(i)};
    }

    // The first entry from `from` on whose y lies strictly inside iv, or count().
    std::int32_t nextInside(const Interval &iv, std::int32_t from) const
    {
        const std::int32_t i =
            lowestIn(indicesBelowRank_[at(iv.bottomAbove)], indicesBelowRank_[at(iv.topUpTo)],
                     from, count_);
        return i < 0 ? count_ : i;
    }

    // First entry whose x is at least x (0 <= x <= MaxX), or count().
    std::int32_t firstAtX(std::int32_t x) const
    {
        const std::int32_t column = x >> ColumnShift;
        const auto first = x_.begin() + firstInColumn_[at(column)];
        const auto last = x_.begin() + firstInColumn_[at(column + 1)];
        return static_cast<std::int32_t>(std::lower_bound(first, last, x) - x_.begin());
    }

    // Of the positions first .. last - 1, the highest rank in [from, to), or -1.
    std::int32_t highestRank(std::int32_t first, std::int32_t last, std::int32_t from,
                             std::int32_t to) const
    {
        return highestIn(ranksBefore_[at(last)], ranksBefore_[at(first)], from, to);
    }
    // Of the positions first .. last - 1, the lowest rank in [from, to), or -1.
    std::int32_t lowestRank(std::int32_t first, std::int32_t last, std::int32_t from,
                            std::int32_t to) const
    {
        return lowestIn(ranksBefore_[at(last)], ranksBefore_[at(first)], from, to);
    }
    std::int32_t yOfRank(std::int32_t r) const { return yOfRank_[at(r)]; }
    std::int32_t aboveRank(std::int32_t r) const { return rankAbove_[at(r)]; }
    std::int32_t upToRank(std::int32_t r) const { return rankUpTo_[at(r)]; }

    // The largest area of an empty strip across the whole picture (between two
    // neighbouring x or two neighbouring y) taller than minHeight; 0 when there is none.
    std::int32_t largestStrip(std::int32_t minHeight) const;

private:
    void orderByY();
    void buildSets();

    std::int32_t count_ = 0;
    std::int32_t upToTop_ = 0;     // positions on the top border
    std::int32_t aboveBottom_ = 0; // positions above the bottom border
    std::array<std::int32_t, MaxPositions + 1> x_;
    std::array<std::int32_t, MaxPositions> y_;
    std::array<std::uint8_t, MaxPositions> rank_;
    std::array<std::uint8_t, MaxPositions> indexOfRank_;
    std::array<std::int32_t, MaxPositions> yOfRank_;
    std::array<std::int32_t, MaxPositions> rankAbove_; // positions with a smaller y
    std::array<std::int32_t, MaxPositions> rankUpTo_;  // positions with a y not larger
    std::array<Bits, MaxPositions + 1> ranksBefore_;      // ranks of entries 0 .. k - 1
    std::array<Bits, MaxPositions + 1> indicesBelowRank_; // entries of ranks 0 .. r - 1
    // First entry at or right of each column of 16 x.
    static constexpr int ColumnShift = 4;
    std::array<std::int32_t, (PictureWidth >> ColumnShift) + 2> firstInColumn_;
};

void Layout::finish()
{
    x_[at(count_)] = MaxX;
    orderByY();
    buildSets();
    std::int32_t i = 0;
    for (std::size_t column = 0; column < firstInColumn_.size(); ++column) {
        while (i < count_ && x_[at(i)] < static_cast<std::int32_t>(column << ColumnShift))
            ++i;
        firstInColumn_[column] = i;
    }
}

void Layout::orderByY()
{
    // (y, index) keys, sorted by y: equal y stay in the order of x.
    std::array<std::uint32_t, MaxPositions> keys{};
    std::array<std::uint32_t, MaxPositions> scratch{};
    for (std::int32_t i = 0; i < count_; ++i)
        keys[at(i)] = static_cast<std::uint32_t>(y_[at(i)]) << 8 | static_cast<std::uint32_t>(i);
    sortKeys(keys.data(), scratch.data(), at(count_), 8, 10);
    for (std::int32_t r = 0; r < count_; ++r) {
        const auto i = static_cast<std::uint8_t>(keys[at(r)] & 0xFF);
        indexOfRank_[at(r)] = i;
        rank_[i] = static_cast<std::uint8_t>(r);
        yOfRank_[at(r)] = y_[i];
    }
    for (std::int32_t r = 0; r < count_;) {
        std::int32_t end = r + 1;
        while (end < count_ && yOfRank_[at(end)] == yOfRank_[at(r)])
            ++end;
        for (std::int32_t k = r; k < end; ++k) {
            rankAbove_[at(k)] = r;
            rankUpTo_[at(k)] = end;
        }
        r = end;
    }
    upToTop_ = count_ > 0 && yOfRank_[0] == 0 ? rankUpTo_[0] : 0;
    aboveBottom_ = count_ > 0 && yOfRank_[at(count_ - 1)] == MaxY
                       ? rankAbove_[at(count_ - 1)]
                       : count_;
}

// Adds number n to the set held in four words.
void addTo(std::array<std::uint64_t, BitWords> &words, std::uint8_t n)
{
    // Selecting the word arithmetically keeps the words in registers.
    const std::uint64_t bit = std::uint64_t{1} << (n & 63);
    const unsigned word = n >> 6U;
    for (unsigned w = 0; w < BitWords; ++w)
        words[w] |= word == w ? bit : 0;
}

void Layout::buildSets()
{
    Bits ranks{};
    Bits indices{};
    ranksBefore_[0] = ranks;
    indicesBelowRank_[0] = indices;
    for (std::int32_t k = 0; k < count_; ++k) {
        addTo(ranks.words, rank_[at(k)]);
        ranksBefore_[at(k + 1)] = ranks;
        addTo(indices.words, indexOfRank_[at(k)]);
        indicesBelowRank_[at(k + 1)] = indices;
    }
}

std::int32_t Layout::largestStrip(std::int32_t minHeight) const
{
    std::int32_t widest = 0;
    std::int32_t previous = 0;
    for (std::int32_t i = 0; i <= count_; ++i) {
        widest = std::max(widest, x_[at(i)] - previous);
        previous = x_[at(i)];
    }
    std::int32_t tallest = 0;
    previous = 0;
    for (std::int32_t r = 0; r <= count_; ++r) {
        const std::int32_t y = r < count_ ? yOfRank_[at(r)] : MaxY;
        if (y - previous > minHeight)
            tallest = std::max(tallest, y - previous);
        previous = y;
    }
    const std::int32_t across = MaxY > minHeight ? widest * MaxY : 0;
    return std::max(across, tallest * MaxX);
}

// Work counters that count nothing.
struct Uncounted {
    void pass() {}
    void step() {}
};

struct Counted {
    SearchWork &work;
    void pass() { ++work.passes; }
    void step() { ++work.steps; }
};

// One search's working values.
template <class Work>
struct Search {
    const Layout &layout;
    std::int32_t minHeight;
    // Only larger areas are recorded: the best area so far, or before anything is
    // recorded a bound strictly below the largest area.
    std::int32_t areaToBeat;
    BestRect best;
    Work work;

    void record(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
    {
        areaToBeat = width * height;
        best = {left, top, width, height, areaToBeat};
    }
};

// The left border's pass over the interval iv, from entry `from` on: each interval is split
// at the first position inside it, the part below searched before the part above. No
// position can be skipped here: each one inside splits the interval.
template <class Work>
void borderInterval(Search<Work> &s, Interval iv, std::int32_t from)
{
    const Layout &layout = s.layout;
    for (;;) {
        s.work.step();
        const std::int32_t height = iv.bottom - iv.top;
        if (height <= s.minHeight)
            return;
        const std::int32_t need = s.areaToBeat / height + 1; // least width of a larger area
        if (need > MaxX)
            return;
        const std::int32_t i = layout.nextInside(iv, from);
        const std::int32_t width = layout.x(i);
        if (width >= need)
            s.record(0, iv.top, width, height);
        if (i == layout.count())
            return;
        borderInterval(s, layout.partBelow(iv, i), i + 1);
        iv = layout.partAbove(iv, i);
        from = i + 1;
    }
}

// The pass of entry `index`: the interval around its split line (its y), narrowed by every
// position on its right that lies inside, until one lies on the split line itself. A
// split line on the top or bottom border keeps that border as the interval's side.
template <class Work>
void positionPass(Search<Work> &s, std::int32_t index)
{
    const Layout &layout = s.layout;
    const std::int32_t left = layout.x(index);
    const std::int32_t split = layout.y(index);
    const bool inner = 0 < split && split < MaxY;
    const std::int32_t splitAbove = layout.above(index); // ranks of the split line:
    const std::int32_t splitUpTo = layout.upTo(index);   // splitAbove .. splitUpTo - 1
    Interval iv = layout.whole();
    std::int32_t from = index + 1;
    for (;;) {
        s.work.step();
        const std::int32_t height = iv.bottom - iv.top;
        if (height <= s.minHeight)
            return;
        const std::int32_t need = s.areaToBeat / height + 1; // least width of a larger area
        if (need > MaxX - left)
            return;
        const std::int32_t reach = layout.firstAtX(left + need);
        if (reach > from) {
            // Entries from .. reach - 1 are too near to end a larger rectangle: they only
            // narrow the interval, or end the pass if one lies on the split line.
            if (inner && layout.lowestRank(from, reach, splitAbove, splitUpTo) >= 0)
                return;
            const std::int32_t newTop = layout.highestRank(from, reach, iv.topUpTo, splitAbove);
            if (newTop >= 0) {
                iv.top = layout.yOfRank(newTop);
                iv.topUpTo = layout.upToRank(newTop);
            }
            const std::int32_t newBottom =
                layout.lowestRank(from, reach, splitUpTo, iv.bottomAbove);
            if (newBottom >= 0) {
                iv.bottom = layout.yOfRank(newBottom);
                iv.bottomAbove = layout.aboveRank(newBottom);
            }
            from = reach;
            continue;
        }
        // Every entry from here on is far enough: the next one inside ends a larger area.
        const std::int32_t i = layout.nextInside(iv, from);
        s.record(left, iv.top, layout.x(i) - left, height);
        if (i == layout.count())
            return;
        const std::int32_t y = layout.y(i);
        if (y == split)
            return;
        iv = y < split ? layout.partBelow(iv, i) : layout.partAbove(iv, i);
        from = i + 1;
    }
}

template <class Work>
BestRect sweepLayout(const Layout &layout, std::int32_t minHeight, Work work)
{
    const std::int32_t strip = layout.largestStrip(minHeight);
    Search<Work> s{layout, minHeight, strip > 0 ? strip - 1 : 0, {}, work};
    s.work.pass();
    borderInterval(s, layout.whole(), 0);
    for (std::int32_t i = 0; i < layout.count(); ++i) {
        // Passes further right are narrower still: none can beat the area any more.
        if ((MaxX - layout.x(i)) * MaxY <= s.areaToBeat)
            break;
        s.work.pass();
        positionPass(s, i);
    }
    return s.best;
}

// The distinct positions of a prepared set.
void addDistinct(Layout &layout, const PointSet &points)
{
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const Position &p = points[i];
        if (i == 0 || p.x != points[i - 1].x || p.y != points[i - 1].y)
            layout.add(p.x, p.y);
    }
    layout.finish();
}

} // namespace

BestRect sweepFast(const PointSet &points, std::int32_t minHeight)
{
    Layout layout;
    addDistinct(layout, points);
    return sweepLayout(layout, minHeight, Uncounted{});
}

BestRect sweepFastCounted(const PointSet &points, std::int32_t minHeight, SearchWork &work)
{
    Layout layout;
    addDistinct(layout, points);
    return sweepLayout(layout, minHeight, Counted{work});
}

Rect findLargestEmptyRect(std::span<const Point> points, int minHeight)
{
    if (points.size() > static_cast<std::size_t>(MaxPositions))
        throw std::invalid_argument("more than 256 points");
    if (minHeight < 0)
        throw std::invalid_argument("negative minimum height");
    // One key per distinct position, x above the 10 bits of y, so that keys sort by x
    // then y. Repeats are dropped first through a small hash table (keys stored plus one,
    // zero marks a free slot): sets of few distinct positions then cost little to sort.
    constexpr std::uint32_t Slots = 2 * MaxPositions;
    std::array<std::uint32_t, Slots> table{};
    std::array<std::uint32_t, MaxPositions> keys{};
    std::size_t n = 0;
    for (const Point &p : points) {
        if (p.x < 0 || p.x >= PictureWidth || p.y < 0 || p.y >= PictureHeight)
            throw std::invalid_argument("point outside the picture");
        const std::uint32_t key =
            static_cast<std::uint32_t>(p.x) << 10 | static_cast<std::uint32_t>(p.y);
        std::uint32_t slot = (key * 0x9E3779B1u) >> 23;
        while (table[slot] != 0 && table[slot] != key + 1)
            slot = (slot + 1) & (Slots - 1);
        if (table[slot] == 0) {
            table[slot] = key + 1;
            keys[n++] = key;
        }
    }
    std::array<std::uint32_t, MaxPositions> scratch{};
    sortKeys(keys.data(), scratch.data(), n, 0, 21);
    Layout layout;
    for (std::size_t i = 0; i < n; ++i)
        layout.add(static_cast<std::int32_t>(keys[i] >> 10),
                   static_cast<std::int32_t>(keys[i] & 0x3FF));
    layout.finish();
    const BestRect best = sweepLayout(layout, minHeight, Uncounted{});
    return {best.x, best.y, best.x + best.width, best.y + best.height};
}

} // namespace lacunex
