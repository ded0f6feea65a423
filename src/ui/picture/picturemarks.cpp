/*
 * Draws a position's mark and number and picks label places. numberPlace sets the number's corner,
 * pulling it further off when the font is larger, and drawPositionMark writes the number there
 * after the red disc. firstFreePlace tries places in the caller's order of preference.
 */
#include "picturemarks.h"

#include "canvas.h"
#include "colors.h"

#include <QString>

#include <algorithm>

namespace lacunex {

QPoint numberPlace(int x, int y, bool numberLeft, bool numberAbove, int numberPoints)
{
    using namespace marks;
    const auto scaled = [numberPoints](int offset) {
        // Rounds to the nearest pixel: at 28 points, NumberFar 24 gives (672 + 7) / 14 = 48.
        return (offset * numberPoints + TextPoints / 2) / TextPoints;
    };
    // Only the far offset scales, since text left of or above the mark must clear its whole
    // extent.
    return {x + (numberLeft ? -scaled(NumberFar) : NumberNear),
            y + (numberAbove ? -scaled(NumberFar) : NumberNear)};
}

void drawPositionMark(Canvas &canvas, int x, int y, int number, bool numberLeft, bool numberAbove,
                      int numberPoints)
{
    using namespace marks;
    canvas.setPenColor(colors::Red);
    canvas.setBrushColor(colors::Red);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.ellipse(x - MarkRadius, y - MarkRadius, x + MarkRadius, y + MarkRadius);
    canvas.setFont(numberPoints, colors::Yellow);
    canvas.setBrushStyle(BrushStyle::Clear);
    const QPoint place = numberPlace(x, y, numberLeft, numberAbove, numberPoints);
    canvas.textOut(place.x(), place.y(), QString::number(number));
    canvas.setBrushStyle(BrushStyle::Solid);
}

QPoint firstFreePlace(const std::vector<QPoint> &candidates, const QRect &ink,
                      const std::vector<QRect> &taken)
{
    for (const QPoint &place : candidates) {
        const QRect box = ink.translated(place);
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const QRect &t) { return t.intersects(box); }))
            return place;
    }
    // With no candidates at all the result is (0, 0).
    return candidates.empty() ? QPoint() : candidates.front();
}

} // namespace lacunex
