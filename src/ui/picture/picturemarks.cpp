#include "picturemarks.h"

#include "canvas.h"
#include "colors.h"

#include <QString>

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

} // namespace lacunex
