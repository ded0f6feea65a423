// The variant generator: its two documented functions against their published values, and
// fixed sets for fixed names and seeds, which any machine must make again.
#include "variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using lacunex::Position;

// Pins both primitives to fixed outputs, so a change in either fails here before the sets built on
// them change.
TEST(VariantGenerator, HashAndGeneratorGiveTheirPublishedValues)
{
    EXPECT_EQ(lacunex::fnv1a64(""), 0xCBF29CE484222325ULL);
    EXPECT_EQ(lacunex::fnv1a64("a"), 0xAF63DC4C8601EC8CULL);
    EXPECT_EQ(lacunex::fnv1a64("Zoé Lefèvre"), 0x34F9B85E6BBB7891ULL);
    // Each next() call advances the generator's state, so the two checks test the first two
    // outputs in order from seed 0.
    lacunex::SplitMix64 generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ULL);
}

TEST(VariantGenerator, MakesTheSameSetForTheSameNameAndSeed)
{
    struct Case {
        std::uint64_t seed;
        const char *name;
        std::vector<Position> expected;
    };
    // The second case shows that leading and trailing whitespace around a name gives the same set
    // as the bare name.
    const std::vector<Case> cases = {
        {20261218, "Alice", {{785, 226, 0}, {437, 622, 1}, {1126, 457, 2}, {151, 281, 3}}},
        {20261218, "  Alice\t", {{785, 226, 0}, {437, 622, 1}, {1126, 457, 2}, {151, 281, 3}}},
        {20261218, "Zoé Lefèvre", {{507, 223, 0}, {773, 51, 1}, {732, 549, 2}, {278, 576, 3}}},
        {0, "", {{1008, 22, 0}, {635, 402, 1}, {821, 751, 2}, {192, 631, 3}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lacunex::variantPositions(c.seed, c.name, 4), c.expected) << c.name;
}

TEST(VariantGenerator, GivesOtherNamesAndSeedsOtherSetsOfDistinctPositions)
{
    const auto alice = lacunex::variantPositions(7, "Alice", 256);
    // Names differing only in letter case must give different sets, as must neighbouring seeds.
    EXPECT_NE(alice, lacunex::variantPositions(7, "alice", 256));
    EXPECT_NE(alice, lacunex::variantPositions(8, "Alice", 256));
    ASSERT_EQ(alice.size(), 256u);
    // Collecting (x, y) pairs in a set and matching its size to the output's size shows that no
    // two positions coincide.
    std::set<std::pair<int, int>> distinct;
    for (std::size_t i = 0; i < alice.size(); ++i) {
        // Each position's number equals its index in the returned vector.
        EXPECT_EQ(alice[i].number, i);
        EXPECT_TRUE(alice[i].x >= 0 && alice[i].x < lacunex::PictureWidth);
        EXPECT_TRUE(alice[i].y >= 0 && alice[i].y < lacunex::PictureHeight);
        distinct.insert({alice[i].x, alice[i].y});
    }
    EXPECT_EQ(distinct.size(), alice.size());
    // A shorter set is the start of the longer one; the count is clamped.
    EXPECT_TRUE(std::equal(alice.begin(), alice.begin() + 20,
                           lacunex::variantPositions(7, "Alice", 20).begin()));
    // A negative count gives an empty set, and 1000 is cut down to 256.
    EXPECT_TRUE(lacunex::variantPositions(7, "Alice", -3).empty());
    EXPECT_EQ(lacunex::variantPositions(7, "Alice", 1000).size(), 256u);
}

} // namespace
