#pragma once

// Sets of small numbers held in machine words, and the lookups the fast search makes in
// them: the lowest or highest number of a range that one set holds and another does not.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace lacunex {

// A set of the numbers below 64 * N.
template <std::size_t N> struct WordSet {
    std::array<std::uint64_t, N> words;
};

namespace wordset {

inline constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// Words from bit `bit` up, and up to bit `bit` included.
constexpr std::uint64_t fromBit(std::int32_t bit)
{
    return AllOnes << (bit & 63);
}
constexpr std::uint64_t upToBit(std::int32_t bit)
{
    return AllOnes >> (63 - (bit & 63));
}

template <std::size_t N>
std::uint64_t difference(const WordSet<N> &a, const WordSet<N> &b, std::int32_t word)
{
    const auto w = static_cast<std::size_t>(word);
    return a.words[w] & ~b.words[w];
}

} // namespace wordset

// Adds number n to the set. Picking the word arithmetically rather than by index lets the
// compiler keep the words of a set in registers while it fills them.
template <std::size_t N> void addTo(WordSet<N> &set, std::uint32_t n)
{
    const std::uint64_t bit = std::uint64_t{1} << (n & 63);
    const std::uint32_t word = n >> 6;
    for (std::uint32_t w = 0; w < N; ++w)
        set.words[w] |= word == w ? bit : 0;
}

// Lowest number in [from, to) that a holds and b does not; -1 when there is none.
template <std::size_t N>
std::int32_t lowestIn(const WordSet<N> &a, const WordSet<N> &b, std::int32_t from, std::int32_t to)
{
    if (from >= to)
        return -1;
    std::int32_t w = from >> 6;
    const std::int32_t last = (to - 1) >> 6;
    std::uint64_t v = wordset::difference(a, b, w) & wordset::fromBit(from);
    for (;;) {
        if (w == last) {
            v &= wordset::upToBit(to - 1);
            return v != 0 ? w * 64 + std::countr_zero(v) : -1;
        }
        if (v != 0)
            return w * 64 + std::countr_zero(v);
        v = wordset::difference(a, b, ++w);
    }
}

// Highest number in [from, to) that a holds and b does not; -1 when there is none.
template <std::size_t N>
std::int32_t highestIn(const WordSet<N> &a, const WordSet<N> &b, std::int32_t from, std::int32_t to)
{
    if (from >= to)
        return -1;
    std::int32_t w = (to - 1) >> 6;
    const std::int32_t first = from >> 6;
    std::uint64_t v = wordset::difference(a, b, w) & wordset::upToBit(to - 1);
    for (;;) {
        if (w == first) {
            v &= wordset::fromBit(from);
            return v != 0 ? w * 64 + 63 - std::countl_zero(v) : -1;
        }
        if (v != 0)
            return w * 64 + 63 - std::countl_zero(v);
        v = wordset::difference(a, b, --w);
    }
}

// Lowest and highest number in [from, to) that the set holds; -1 when there is none.
template <std::size_t N>
std::int32_t lowestIn(const WordSet<N> &set, std::int32_t from, std::int32_t to)
{
    return lowestIn(set, WordSet<N>{}, from, to);
}
template <std::size_t N>
std::int32_t highestIn(const WordSet<N> &set, std::int32_t from, std::int32_t to)
{
    return highestIn(set, WordSet<N>{}, from, to);
}

} // namespace lacunex
