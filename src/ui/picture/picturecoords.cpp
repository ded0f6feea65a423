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
    if (viewWidth < PictureWidth || viewHeight < PictureHeight) {
        w = viewWidth;
        h = scaleDiv(PictureHeight, viewWidth, PictureWidth);
        if (h > viewHeight) {
            h = viewHeight;
            w = scaleDiv(PictureWidth, viewHeight, PictureHeight);
        }
    }
    const std::int32_t left = (viewWidth - w) / 2;
    const std::int32_t top = (viewHeight - h) / 2;
    return {left, top, left + w, top + h};
}

Point pictureToView(const Rect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.right - dest.left;
    const std::int32_t dh = dest.bottom - dest.top;
    // At full size a coordinate is only shifted.
    return {dest.left + (dw == PictureWidth ? x : scaleDiv(x, dw, PictureWidth)),
            dest.top + (dh == PictureHeight ? y : scaleDiv(y, dh, PictureHeight))};
}

Point viewToPicture(const Rect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.right - dest.left;
    const std::int32_t dh = dest.bottom - dest.top;
    // An empty view shows nothing: every point lies outside.
    if (dw <= 0 || dh <= 0)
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
