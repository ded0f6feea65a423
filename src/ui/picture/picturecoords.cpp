#include "picturecoords.h"

#include <algorithm>

namespace lacunex {

namespace {

// value * mul / div in 64 bits, truncated toward zero.
std::int32_t scaleDiv(std::int64_t value, std::int64_t mul, std::int64_t div)
{
    return static_cast<std::int32_t>(value * mul / div);
}

} // namespace

Rect destinationRect(std::int32_t viewWidth, std::int32_t viewHeight)
{
    std::int32_t w = PictureWidth;
    std::int32_t h = PictureHeight;
    // The largest proportional size inside the given room, the width or the height full.
    const auto fit = [&w, &h](std::int32_t roomWidth, std::int32_t roomHeight) {
        w = roomWidth;
        h = scaleDiv(PictureHeight, roomWidth, PictureWidth);
        if (h > roomHeight) {
            h = roomHeight;
            w = scaleDiv(PictureWidth, roomHeight, PictureHeight);
        }
    };
    const std::int32_t roomWidth = viewWidth - 2 * EnlargedPictureMargin;
    const std::int32_t roomHeight = viewHeight - 2 * EnlargedPictureMargin;
    if (viewWidth < PictureWidth || viewHeight < PictureHeight)
        fit(viewWidth, viewHeight);
    else if (roomWidth > PictureWidth && roomHeight > PictureHeight)
        fit(roomWidth, roomHeight);
    const std::int32_t left = (viewWidth - w) / 2;
    const std::int32_t top = (viewHeight - h) / 2;
    return {left, top, left + w, top + h};
}

Point pictureToView(const Rect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.right - dest.left;
    const std::int32_t dh = dest.bottom - dest.top;
    // At full size a coordinate is only shifted. Enlarged, a picture pixel covers several
    // view pixels: the first whose left or top edge lies in it, so that viewToPicture
    // gives the same picture point back.
    const auto axis = [](std::int32_t v, std::int32_t shown, std::int32_t own) {
        if (shown == own)
            return v;
        if (shown > own)
            return scaleDiv(std::int64_t{v} * shown + own - 1, 1, own);
        return scaleDiv(v, shown, own);
    };
    return {dest.left + axis(x, dw, PictureWidth), dest.top + axis(y, dh, PictureHeight)};
}

Point viewToPicture(const Rect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.right - dest.left;
    const std::int32_t dh = dest.bottom - dest.top;
    // An empty view shows nothing: every point lies outside.
    if (dw <= 0 || dh <= 0)
        return {-1, 0};
    // Left of or above the picture: outside, before a division could round it inside.
    if (x < dest.left || y < dest.top)
        return {-1, 0};
    Point p;
    p.x = dw == PictureWidth ? x - dest.left : scaleDiv(x - dest.left, PictureWidth, dw);
    if (p.x < 0 || p.x >= PictureWidth)
        p.x = -1;
    p.y = dh == PictureHeight ? y - dest.top : scaleDiv(y - dest.top, PictureHeight, dh);
    // Callers test x only: a point outside in either direction gives x = -1.
    if (p.y < 0 || p.y >= PictureHeight)
        p.x = -1;
    return p;
}

Point viewToPictureClamped(const Rect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.right - dest.left;
    const std::int32_t dh = dest.bottom - dest.top;
    if (dw <= 0 || dh <= 0)
        return {0, 0};
    const std::int32_t px =
        dw == PictureWidth ? x - dest.left : scaleDiv(x - dest.left, PictureWidth, dw);
    const std::int32_t py =
        dh == PictureHeight ? y - dest.top : scaleDiv(y - dest.top, PictureHeight, dh);
    return {std::clamp(px, 0, PictureWidth - 1), std::clamp(py, 0, PictureHeight - 1)};
}

} // namespace lacunex
