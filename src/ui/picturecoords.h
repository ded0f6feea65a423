#pragma once

#include "pointset.h"

#include <cstdint>

// Where the picture area shows the picture: centred, shrunk proportionally when the
// area is smaller, never enlarged. cw and ch are the area's client size.
TRect DestinationRect(std::int32_t cw, std::int32_t ch);

// A picture point in control coordinates, for the picture shown in `dest`.
TPoint PictureToControl(const TRect &dest, std::int32_t x, std::int32_t y);

// A control point in picture coordinates; X is -1 when the point lies outside the picture.
TPoint ControlToPicture(const TRect &dest, std::int32_t x, std::int32_t y);

// Index of the position nearest to the picture point among Positions[0 .. PosNb - 1],
// the lowest index on ties; -1 when there is none.
std::int32_t NearestPosition(TPoint picturePoint);
