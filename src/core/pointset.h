#pragma once

#include "geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lacunex {

// One position of the point set, in picture pixels.
struct Position {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t number = 0; // drawn beside the position and written to files
    friend bool operator==(const Position &, const Position &) = default;
};

// The positions of a point set framed by two sentinels: entries 0 .. count() - 1 are the
// real positions, entry -1 stands for the picture's left border and entry count() for
// its right border. The searches walk the sorted entries and stop at the sentinels.
class PointSet {
public:
    static constexpr std::int32_t FirstIndex = -1;
    static constexpr std::int32_t LastIndex = MaxPositions;

    // Number of real positions, 0 to MaxPositions.
    std::int32_t count() const { return count_; }
    // Sets the number of real positions; entries keep what they hold.
    void setCount(std::int32_t count) { count_ = count; }

    // Entries -1 to MaxPositions.
    Position &operator[](std::int32_t i) { return entries_[slot(i)]; }
    const Position &operator[](std::int32_t i) const { return entries_[slot(i)]; }

    // Sorts the real positions by x, then y (see sortRange).
    void sort() { sortRange(0, count_ - 1); }
    // Sorts entries first .. last by (x, y) with a quicksort that takes the last entry as
    // pivot and puts keys equal to it on its right. It is not stable: sorting a sorted
    // set again can exchange positions with equal keys, and so their numbers.
    void sortRange(std::int32_t first, std::int32_t last);

    // Puts the left sentinel at (0, bottom row) and the right one, entry count(), at
    // (right column, bottom row).
    void placeSentinels();

    // Index of the real position nearest to the picture point, the lowest index among
    // equally near ones; -1 when there is none.
    std::int32_t nearest(Point picturePoint) const;

private:
    static std::size_t slot(std::int32_t i) { return static_cast<std::size_t>(i - FirstIndex); }

    std::array<Position, LastIndex - FirstIndex + 1> entries_{};
    std::int32_t count_ = 0;
};

// A set of the given positions (at most MaxPositions) ready for the searches: sorted, with
// its sentinels placed.
PointSet preparedPointSet(std::span<const Position> positions);
// The same for bare points, numbered 0, 1, 2 ... in the order given.
PointSet preparedPointSet(std::span<const Point> points);

} // namespace lacunex
