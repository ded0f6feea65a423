/*
 * Builds a student's positions from a lesson seed and a name. The trimmed name is hashed with
 * fnv1a64, and that hash XOR the seed seeds a SplitMix64. Each pair of values it produces gives
 * one position, until enough distinct positions exist.
 */
#include "variant.h"

#include <algorithm>

namespace lacunex {

namespace {

constexpr std::uint64_t FnvOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t FnvPrime = 1099511628211ULL;
constexpr std::uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;

// Trims only spaces and tabs, so names that differ only in those outer blanks get the same set.
// Other whitespace, such as a newline, stays and changes the hash.
std::string_view withoutOuterBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::uint64_t fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = FnvOffsetBasis;
    for (const char c : bytes) {
        // The cast to unsigned char keeps bytes above 0x7F from sign-extending into the upper bits
        // when char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= FnvPrime;
    }
    return hash;
}

std::uint64_t SplitMix64::next()
{
    state_ += GoldenGamma;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::vector<Position> variantPositions(std::uint64_t lessonSeed, std::string_view studentName,
                                       std::int32_t count)
{
    const auto wanted = static_cast<std::size_t>(std::clamp(count, 0, MaxPositions));
    SplitMix64 generator(lessonSeed ^ fnv1a64(withoutOuterBlanks(studentName)));
    std::vector<Position> positions;
    positions.reserve(wanted);
    // A rejected duplicate still uses up its two values, so later positions depend on it too.
    while (positions.size() < wanted) {
        const auto x = static_cast<std::int32_t>(generator.next() % PictureWidth);
        const auto y = static_cast<std::int32_t>(generator.next() % PictureHeight);
        const bool drawnBefore =
            std::any_of(positions.begin(), positions.end(),
                        [&](const Position &p) { return p.x == x && p.y == y; });
        if (!drawnBefore)
            positions.push_back({x, y, static_cast<std::uint8_t>(positions.size())});
    }
    return positions;
}

} // namespace lacunex
