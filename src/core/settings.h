#pragma once

#include <cstdint>

namespace lacunex {

// Settings at start-up and their limits, shared by the window and the command line.
inline constexpr std::int32_t StartCount = 20;
inline constexpr std::int32_t MinCount = 2; // least a new random set can have
inline constexpr std::int32_t StartMinHeight = 20;
inline constexpr std::int32_t LowestMinHeight = 4;
inline constexpr std::int32_t HighestMinHeight = 255;

} // namespace lacunex
