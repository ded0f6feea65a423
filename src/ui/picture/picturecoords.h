#pragma once

#include "geometry.h"

#include <cstdint>

namespace lacunex {

// The grey band an enlarged picture keeps on its tighter side. A view with less room than
// that around the picture shows it at its own size, one to one.
inline constexpr std::int32_t EnlargedPictureMargin = 10;

// Where a view of the given client size shows the picture: centred, shrunk
// proportionally when the view is smaller, enlarged proportionally to the largest size
// that leaves the margin when the view is larger.
Rect destinationRect(std::int32_t viewWidth, std::int32_t viewHeight);

// A picture point in view coordinates, for the picture shown in `dest`; on an enlarged
// picture the first view pixel inside the picture pixel.
Point pictureToView(const Rect &dest, std::int32_t x, std::int32_t y);

// A view point in picture coordinates; x is -1 when the point lies outside the picture.
Point viewToPicture(const Rect &dest, std::int32_t x, std::int32_t y);

// A view point in picture coordinates, brought inside the picture when it lies beyond it
// (for dragging a position to the picture's edges).
Point viewToPictureClamped(const Rect &dest, std::int32_t x, std::int32_t y);

} // namespace lacunex
