#pragma once

#include "pointset.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A variant per student: a set of positions made from a lesson's seed and a student's
// name, the same on every machine and with every compiler, since only the integer
// operations below make it (never the platform's rand or a standard distribution).
namespace lacunex {

// FNV-1a, 64 bits: from 14695981039346656037, each byte is XORed in, then the value is
// multiplied by 1099511628211 (modulo 2^64).
std::uint64_t fnv1a64(std::string_view bytes);

// SplitMix64: the state grows by 0x9E3779B97F4A7C15 per value, and each value is the
// state mixed by z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9, z = (z ^ (z >> 27)) *
// 0x94D049BB133111EB, z ^ (z >> 31).
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();

private:
    std::uint64_t state_;
};

// The student's set: the name's UTF-8 bytes without blanks (spaces, tabs) at either end
// are hashed with fnv1a64, the generator is seeded with lessonSeed XOR that hash, and each
// position takes x = next() mod PictureWidth, then y = next() mod PictureHeight; a
// position equal to one drawn before is drawn again. The positions are numbered 0, 1, 2 …
// in the order drawn; `count` is clamped to 0 .. MaxPositions.
std::vector<Position> variantPositions(std::uint64_t lessonSeed, std::string_view studentName,
                                       std::int32_t count);

} // namespace lacunex
