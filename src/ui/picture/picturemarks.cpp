#include "picturemarks.h"

#include "canvas.h"
#include "colors.h"

#include <QString>

#include <algorithm>

namespace lacunex {

void drawPositionMark(Canvas &canvas, int x, int y, int number, bool numberLeft, bool numberAbove)
{
    using namespace marks;
    canvas.setPenColor(colors::Red);
    canvas.setBrushColor(colors::Red);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.ellipse(x - MarkRadius, y - MarkRadius, x + MarkRadius, y + MarkRadius);
    canvas.setFont(TextPoints, colors::Yellow);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.textOut(x + (numberLeft ? -NumberFar : NumberNear),
                   y + (numberAbove ? -NumberFar : NumberNear), QString::number(number));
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
    return candidates.empty() ? QPoint() : candidates.front();
}

} // namespace lacunex
