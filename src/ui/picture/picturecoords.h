#pragma once

#include "geometry.h"

#include <cstdint>

namespace lacunex {

// Where a view of the given client size shows the picture: centred, shrunk
// proportionally when the view is smaller, never enlarged.
Rect destinationRect(std::int32_t viewWidth, std::int32_t viewHeight);

// A picture point in view coordinates, for the picture shown in `dest`.
Point pictureToView(const Rect &dest, std::int32_t x, std::int32_t y);

// A view point in picture coordinates; x is -1 when the point lies outside the picture.
Point viewToPicture(const Rect &dest, std::int32_t x, std::int32_t y);

// A view point in picture coordinates, brought inside the picture when it lies beyond it
// (for dragging a position to the picture's edges).
Point viewToPictureClamped(const Rect &dest, std::int32_t x, std::int32_t y);

} // namespace lacunex
