#pragma once

#include <array>
#include <cstdint>

// One position of the point set, in picture pixels.
struct TPosition {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::uint8_t Num = 0; // number drawn beside the position and written to files
};

// A point in control or picture coordinates.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// A rectangle by its four sides.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};

// Largest number of real positions.
inline constexpr int MaxPositions = 256;

// The positions with their sentinels: indices -1 (left border) to 256.
class TPositionArray {
public:
    static constexpr int First = -1;
    static constexpr int Last = MaxPositions;

    TPosition &operator[](int i) { return storage_[Slot(i)]; }
    const TPosition &operator[](int i) const { return storage_[Slot(i)]; }

    // Sets every entry, sentinels included, to zero.
    void Clear() { storage_.fill(TPosition{}); }

private:
    static std::size_t Slot(int i) { return static_cast<std::size_t>(i - First); }
    std::array<TPosition, Last - First + 1> storage_{};
};

// Picture size in pixels; the border lines are X = 0, X = PicWidth - 1, Y = 0 and
// Y = PicHeight - 1.
inline constexpr std::int32_t PicWidth = 1200;
inline constexpr std::int32_t PicHeight = 800;

// The point set: Positions[0 .. PosNb - 1] sorted by X then Y, framed by the sentinels
// Positions[-1] and Positions[PosNb].
inline TPositionArray Positions;
inline std::int32_t PosNb = 0;
// Minimum height: only rectangles strictly taller than this are considered.
inline std::int32_t dYmin = 20;

// The picked position (-1: none) and its point in control coordinates.
inline std::int32_t SelIndex = -1;
inline TPoint SelPos{};

// The step a running demonstration shows: the examined rectangle, the pass's left
// position (-1 for the picture's left border) and whether the rectangle beat the best.
inline TRect DemoRect{};
inline std::int32_t DemoPos = -1;
inline bool DemoBetter = false;

// Sorts Positions[L .. R] by (X, Y): last entry as pivot, equal keys to its right.
void QuickSort(std::int32_t L, std::int32_t R);

// Sorts the real positions Positions[0 .. PosNb - 1].
void SortPositions();

// Puts every program-wide value back to its state before the window exists.
void ResetProgramState();
