#pragma once

// The positions of one fast search laid out for its passes (see search.cpp).

#include "geometry.h"
#include "wordset.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace lacunex::fastsearch {

inline constexpr std::int32_t MaxX = PictureWidth - 1;
inline constexpr std::int32_t MaxY = PictureHeight - 1;

// Sets of entries or of ranks (see Layout).
using Entries = WordSet<MaxPositions / 64>;

constexpr std::size_t at(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// An open interval of y, with the number of inner positions at or above its top and the
// number above its bottom: the positions strictly inside are those of ranks topUpTo ..
// bottomAbove - 1.
struct Interval {
    std::int32_t top = 0;
    std::int32_t topUpTo = 0;
    std::int32_t bottom = 0;
    std::int32_t bottomAbove = 0;

    std::int32_t height() const { return bottom - top; }
};

// What a position's pass needs to know of it: its x (the left side) and y (the split
// line), and the ranks of the inner positions on that line, splitAbove .. splitUpTo - 1.
struct PassLine {
    std::int32_t left = 0;
    std::int32_t split = 0;
    std::int32_t splitAbove = 0;
    std::int32_t splitUpTo = 0;
};

// The distinct inner positions of one search (off the picture's border) in the order by x
// then y, entry 0 to count() - 1, with the tables their passes look up. A position's rank
// is its place in the order by y, equal y in any order.
//
// The tables are filled for the current count only and left uninitialised beyond it:
// clearing 20 KB would cost more than many a search.
class Layout {
public:
    static constexpr unsigned YBits = 10;

    // Takes n distinct inner positions as keys x << YBits | y, in any order, and builds
    // the tables; overwrites the keys.
    void build(std::uint32_t *keys, std::size_t n);

    std::int32_t count() const { return count_; }
    // x of entry i, and MaxX for the right border (i == count()).
    std::int32_t x(std::int32_t i) const { return x_[at(i)]; }
    std::int32_t y(std::int32_t i) const { return y_[at(i)]; }
    // Number of inner positions above entry i, and at or above it.
    std::int32_t aboveEntry(std::int32_t i) const { return rankAbove_[rank_[at(i)]]; }
    std::int32_t upToEntry(std::int32_t i) const { return rankUpTo_[rank_[at(i)]]; }
    // Number of inner positions above y, and at or above it.
    std::int32_t above(std::int32_t y) const
    {
        return static_cast<std::int32_t>(
            std::lower_bound(yOfRank_.begin(), yOfRank_.begin() + count_, y) - yOfRank_.begin());
    }
    std::int32_t upTo(std::int32_t y) const
    {
        return static_cast<std::int32_t>(
            std::upper_bound(yOfRank_.begin(), yOfRank_.begin() + count_, y) - yOfRank_.begin());
    }

    PassLine passLine(std::int32_t i) const { return {x(i), y(i), aboveEntry(i), upToEntry(i)}; }
    // The pass line of a position on the left border at y.
    PassLine leftBorderLine(std::int32_t y) const { return {0, y, above(y), upTo(y)}; }

    Interval whole() const { return {0, 0, MaxY, count_}; }
    Interval interval(std::int32_t top, std::int32_t bottom) const
    {
        return {top, upTo(top), bottom, above(bottom)};
    }
    // The part of iv below or above entry i's y.
    Interval partBelow(const Interval &iv, std::int32_t i) const
    {
        return {y(i), upToEntry(i), iv.bottom, iv.bottomAbove};
    }
    Interval partAbove(const Interval &iv, std::int32_t i) const
    {
        return {iv.top, iv.topUpTo, y(i), aboveEntry(i)};
    }

    // The first entry from `from` on whose y lies strictly inside iv, or count().
    std::int32_t nextInside(const Interval &iv, std::int32_t from) const
    {
        const std::int32_t i = lowestIn(entriesBelowRank_[at(iv.bottomAbove)],
                                        entriesBelowRank_[at(iv.topUpTo)], from, count_);
        return i < 0 ? count_ : i;
    }

    // The first entry whose x is at least x (0 <= x <= MaxX), or count().
    std::int32_t firstAtX(std::int32_t x) const
    {
        std::int32_t w = x >> 6;
        std::uint64_t v = xs_[at(w)] & wordset::fromBit(x);
        while (v == 0) // stops at the right border's bit
            v = xs_[at(++w)];
        return firstOfX_[at(w * 64 + std::countr_zero(v))];
    }

    // Of entries first .. last - 1, the highest or the lowest rank in [from, to), or -1.
    std::int32_t highestRank(std::int32_t first, std::int32_t last, std::int32_t from,
                             std::int32_t to) const
    {
        return highestIn(ranksBefore_[at(last)], ranksBefore_[at(first)], from, to);
    }
    std::int32_t lowestRank(std::int32_t first, std::int32_t last, std::int32_t from,
                            std::int32_t to) const
    {
        return lowestIn(ranksBefore_[at(last)], ranksBefore_[at(first)], from, to);
    }
    // The ranks of entries first .. last - 1.
    Entries ranksOf(std::int32_t first, std::int32_t last) const
    {
        Entries ranks;
        for (std::size_t w = 0; w < ranks.words.size(); ++w)
            ranks.words[w] = ranksBefore_[at(last)].words[w] & ~ranksBefore_[at(first)].words[w];
        return ranks;
    }
    std::int32_t yOfRank(std::int32_t r) const { return yOfRank_[at(r)]; }
    std::int32_t aboveRank(std::int32_t r) const { return rankAbove_[at(r)]; }
    std::int32_t upToRank(std::int32_t r) const { return rankUpTo_[at(r)]; }

    // The largest area of an empty strip across the whole picture (between two
    // neighbouring x or two neighbouring y) taller than minHeight; 0 when there is none.
    std::int32_t largestStrip(std::int32_t minHeight) const;

private:
    void buildSets();
    void indexXs();

    std::int32_t count_ = 0;
    std::array<std::int32_t, MaxPositions + 1> x_;
    std::array<std::int32_t, MaxPositions> y_;
    std::array<std::uint8_t, MaxPositions> rank_;
    std::array<std::uint8_t, MaxPositions> entryOfRank_;
    std::array<std::int32_t, MaxPositions> yOfRank_;
    std::array<std::int32_t, MaxPositions> rankAbove_;       // positions with a smaller y
    std::array<std::int32_t, MaxPositions> rankUpTo_;        // positions with a y not larger
    std::array<Entries, MaxPositions + 1> ranksBefore_;      // ranks of entries 0 .. k - 1
    std::array<Entries, MaxPositions + 1> entriesBelowRank_; // entries of ranks 0 .. r - 1
    std::array<std::uint64_t, (PictureWidth + 63) / 64> xs_; // the entries' x, and MaxX
    std::array<std::uint16_t, PictureWidth> firstOfX_;       // read only where xs_ has x
};

} // namespace lacunex::fastsearch
