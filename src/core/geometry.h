#pragma once

#include <cstdint>

namespace lacunex {

// Size of the picture in pixels. Its border lines are x = 0, x = PictureWidth - 1,
// y = 0 and y = PictureHeight - 1; widths and heights are differences of coordinates.
inline constexpr std::int32_t PictureWidth = 1200;
inline constexpr std::int32_t PictureHeight = 800;

// Largest number of positions in a point set.
inline constexpr std::int32_t MaxPositions = 256;

// A point in picture or view coordinates.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// Whether a point is a pixel of the picture: where every position of a point set lies.
constexpr bool insidePicture(Point p)
{
    return p.x >= 0 && p.x < PictureWidth && p.y >= 0 && p.y < PictureHeight;
}

// A rectangle by its four sides.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

} // namespace lacunex
