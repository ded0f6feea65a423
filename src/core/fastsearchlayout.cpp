/*
 * Builds a Layout's lookup tables from packed position keys. Two stable sorts do the work: the
 * first, by y, assigns ranks and the bounds of each group of equal y. The second, by x with the
 * rank packed into the low bits, keeps equal x in y order. buildSets then records prefix bit sets
 * that the header's range queries subtract from each other, and indexXs marks every occupied x
 * together with its first entry. build runs these steps in that order because each one reads
 * tables the previous step filled; largestStrip reads only the finished tables.
 */
#include "fastsearchlayout.h"

#include <utility>

namespace lacunex::fastsearch {

namespace {

// Sorts keys[0 .. n) stably by their bits lowBit .. lowBit + bits - 1, through scratch
// (n keys). A few keys by insertion; more by radix passes of at most 6 bits, leaving out
// the passes whose digit is the same in every key.
void sortKeys(std::uint32_t *keys, std::uint32_t *scratch, std::size_t n, unsigned lowBit,
              unsigned bits)
{
    const std::uint32_t field = ((1u << bits) - 1) << lowBit;
    // The comparison is strict, so equal keys never move past each other and the insertion sort
    // stays stable.
    if (n <= 24) {
        for (std::size_t i = 1; i < n; ++i) {
            const std::uint32_t key = keys[i];
            std::size_t j = i;
            for (; j > 0 && (keys[j - 1] & field) > (key & field); --j)
                keys[j] = keys[j - 1];
            keys[j] = key;
        }
        return;
    }
    std::uint32_t anySet = 0;
    std::uint32_t allSet = ~std::uint32_t{0};
    for (std::size_t i = 0; i < n; ++i) {
        anySet |= keys[i];
        allSet &= keys[i];
    }
    // These are the bits inside the field that differ between at least two keys. A digit with none
    // of them set would leave the order unchanged.
    const std::uint32_t varying = (anySet ^ allSet) & field;
    constexpr unsigned MaxDigitBits = 6;
    const unsigned passes = (bits + MaxDigitBits - 1) / MaxDigitBits;
    // The field is split into equal digits of at most 6 bits: 10 bits gives two 5-bit passes, and
    // 11 bits gives two 6-bit passes.
    const unsigned digitBits = (bits + passes - 1) / passes;
    const std::uint32_t mask = (1u << digitBits) - 1;
    std::uint32_t *in = keys;
    std::uint32_t *out = scratch;
    for (unsigned shift = lowBit; shift < lowBit + bits; shift += digitBits) {
        if (((varying >> shift) & mask) == 0)
            continue;
        std::array<std::uint16_t, 1u << MaxDigitBits> start{};
        for (std::size_t i = 0; i < n; ++i)
            ++start[(in[i] >> shift) & mask];
        // The loop turns digit counts into starting slots, for example counts 2, 0, 3 into starts
        // 0, 2, 2.
        std::uint16_t sum = 0;
        for (std::uint32_t d = 0; d <= mask; ++d) {
            const std::uint16_t c = start[d];
            start[d] = sum;
            sum = static_cast<std::uint16_t>(sum + c);
        }
        // Scanning the input in order and advancing each digit's slot keeps the pass stable, which
        // the next pass relies on.
        for (std::size_t i = 0; i < n; ++i)
            out[start[(in[i] >> shift) & mask]++] = in[i];
        std::swap(in, out);
    }
    // After an odd number of passes the result lies in scratch.
    if (in != keys)
        std::copy(in, in + n, keys);
}

} // namespace

void Layout::build(std::uint32_t *keys, std::size_t n)
{
    constexpr unsigned RankBits = 8;
    constexpr unsigned XBits = 11;
    // The check ensures x, y and rank fit side by side in one 32-bit key.
    static_assert(XBits + YBits + RankBits <= 32 && PictureWidth <= 1 << XBits &&
                  PictureHeight <= 1 << YBits && MaxPositions <= 1 << RankBits);
    constexpr std::uint32_t YMask = (1u << YBits) - 1;
    count_ = static_cast<std::int32_t>(n);
    std::array<std::uint32_t, MaxPositions> scratch{};

    // By y first: the place in that order is the rank. Equal y form one group of ranks.
    sortKeys(keys, scratch.data(), n, 0, YBits);
    for (std::size_t r = 0; r < n; ++r) {
        yOfRank_[r] = static_cast<std::int32_t>(keys[r] & YMask);
        // For ys 5, 5, 9 rankAbove is 0, 0, 2, and the reverse loop below gives rankUpTo 2, 2, 3.
        rankAbove_[r] = r > 0 && yOfRank_[r] == yOfRank_[r - 1] ? rankAbove_[r - 1]
                                                                : static_cast<std::int32_t>(r);
        // The key becomes x, y, rank from high to low bits, so the x sort below also carries the
        // rank.
        keys[r] = keys[r] << RankBits | static_cast<std::uint32_t>(r);
    }
    // The loop runs from the end so that each group of equal y copies its last member's value.
    for (std::size_t r = n; r-- > 0;)
        rankUpTo_[r] = r + 1 < n && yOfRank_[r + 1] == yOfRank_[r]
                           ? rankUpTo_[r + 1]
                           : static_cast<std::int32_t>(r + 1);

    // Then by x: equal x keep the order by y.
    sortKeys(keys, scratch.data(), n, YBits + RankBits, XBits);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t key = keys[i];
        x_[i] = static_cast<std::int32_t>(key >> (YBits + RankBits));
        y_[i] = static_cast<std::int32_t>((key >> RankBits) & YMask);
        const auto r = static_cast<std::uint8_t>(key & 0xFF);
        rank_[i] = r;
        entryOfRank_[r] = static_cast<std::uint8_t>(i);
    }
    // A sentinel entry at count marks the right border, which x(count()) and largestStrip read.
    x_[n] = MaxX;
    buildSets();
    indexXs();
}

void Layout::buildSets()
{
    Entries ranks{};
    Entries entries{};
    // Slot k holds the ranks of entries 0 .. k-1, and slot r holds the entries of ranks 0 .. r-1.
    // Clearing one prefix from another gives the members of a range.
    ranksBefore_[0] = ranks;
    entriesBelowRank_[0] = entries;
    for (std::int32_t k = 0; k < count_; ++k) {
        addTo(ranks, rank_[at(k)]);
        ranksBefore_[at(k + 1)] = ranks;
        addTo(entries, entryOfRank_[at(k)]);
        entriesBelowRank_[at(k + 1)] = entries;
    }
}

void Layout::indexXs()
{
    xs_ = {};
    // The right border's bit lets firstAtX's word scan stop, and it maps to count().
    xs_[MaxX >> 6] = std::uint64_t{1} << (MaxX & 63);
    firstOfX_[MaxX] = static_cast<std::uint16_t>(count_);
    // From the right, so that the first entry of each x is written last.
    for (std::int32_t i = count_ - 1; i >= 0; --i) {
        const auto x = static_cast<std::uint32_t>(x_[at(i)]);
        xs_[x >> 6] |= std::uint64_t{1} << (x & 63);
        firstOfX_[x] = static_cast<std::uint16_t>(i);
    }
}

std::int32_t Layout::largestStrip(std::int32_t minHeight) const
{
    std::int32_t widest = 0;
    std::int32_t previous = 0;
    // The i == count_ step reaches the MaxX sentinel, so the gap to the right border is included.
    // Gaps are measured from x = 0.
    for (std::int32_t i = 0; i <= count_; ++i) {
        widest = std::max(widest, x_[at(i)] - previous);
        previous = x_[at(i)];
    }
    std::int32_t tallest = 0;
    previous = 0;
    for (std::int32_t r = 0; r <= count_; ++r) {
        const std::int32_t y = r < count_ ? yOfRank_[at(r)] : MaxY;
        // A horizontal strip counts only if it is taller than minHeight.
        if (y - previous > minHeight)
            tallest = std::max(tallest, y - previous);
        previous = y;
    }
    // A vertical strip spans height MaxY, so it counts only when MaxY itself exceeds minHeight.
    const std::int32_t across = MaxY > minHeight ? widest * MaxY : 0;
    return std::max(across, tallest * MaxX);
}

} // namespace lacunex::fastsearch
