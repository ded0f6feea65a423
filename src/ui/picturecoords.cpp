/*
 * Maps between picture coordinates and the coordinates of the area showing it, and finds the
 * position nearest a picture point. DestinationRect gives the rectangle that PictureToControl and
 * ControlToPicture scale through, so a point comes back where it started only if both get the same
 * rectangle.
 */
#include "picturecoords.h"

#include <limits>

namespace {

// The product is formed in 64 bits so that it cannot overflow, and the quotient truncates toward
// zero.
std::int32_t ScaleDiv(std::int64_t value, std::int64_t mul, std::int64_t div)
{
    return static_cast<std::int32_t>(value * mul / div);
}

} // namespace

TRect DestinationRect(std::int32_t cw, std::int32_t ch)
{
    std::int32_t w = PicWidth;
    std::int32_t h = PicHeight;
    if (cw < PicWidth || ch < PicHeight) {
        w = cw;
        // For a 1200 x 800 picture in a 1000 x 500 area: h = 800 * 1000 / 1200 = 666, which is
        // over 500, so h becomes 500 and w = 1200 * 500 / 800 = 750.
        h = ScaleDiv(PicHeight, cw, PicWidth);
        if (h > ch) {
            h = ch;
            w = ScaleDiv(PicWidth, ch, PicHeight);
        }
    }
    TRect r;
    r.Left = (cw - w) / 2;
    r.Top = (ch - h) / 2;
    r.Right = r.Left + w;
    r.Bottom = r.Top + h;
    return r;
}

TPoint PictureToControl(const TRect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.Right - dest.Left;
    const std::int32_t dh = dest.Bottom - dest.Top;
    TPoint p;
    p.X = dest.Left + (dw == PicWidth ? x : ScaleDiv(x, dw, PicWidth));
    p.Y = dest.Top + (dh == PicHeight ? y : ScaleDiv(y, dh, PicHeight));
    return p;
}

TPoint ControlToPicture(const TRect &dest, std::int32_t x, std::int32_t y)
{
    const std::int32_t dw = dest.Right - dest.Left;
    const std::int32_t dh = dest.Bottom - dest.Top;
    // An empty picture area shows nothing: every point lies outside.
    if (dw <= 0 || dh <= 0)
        return {-1, 0};
    TPoint p;
    p.X = dw == PicWidth ? x - dest.Left : ScaleDiv(x - dest.Left, PicWidth, dw);
    if (p.X < 0 || p.X >= PicWidth)
        p.X = -1;
    // The Y test also writes X, because X alone marks a point outside.
    p.Y = dh == PicHeight ? y - dest.Top : ScaleDiv(y - dest.Top, PicHeight, dh);
    if (p.Y < 0 || p.Y >= PicHeight)
        p.X = -1;
    return p;
}

std::int32_t NearestPosition(TPoint picturePoint)
{
    std::int32_t found = -1;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t i = 0; i < PosNb; ++i) {
        const std::int64_t dx = static_cast<std::int64_t>(picturePoint.X) - Positions[i].X;
        const std::int64_t dy = static_cast<std::int64_t>(picturePoint.Y) - Positions[i].Y;
        const std::int64_t d = dx * dx + dy * dy;
        // A strict comparison keeps the lowest index when distances are equal.
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}
