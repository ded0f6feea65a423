/*
 * Draws the marks of one sweep decision from canvas primitives: a filled band for a given-up
 * interval, a double frame for a kept part, and hatching with a frame for a dropped part.
 * drawDecisionMarks turns the event's picture coordinates into view boxes through pictureToView.
 * It then chooses by the event's kind which parts to frame or hatch, and rings D when its index
 * names a position. Each helper leaves the colours it set on the canvas state.
 */
#include "decisionmarks.h"

#include "canvas.h"
#include "colors.h"
#include "decisiontrace.h"
#include "picturecoords.h"
#include "picturemarks.h"
#include "pointset.h"

namespace lacunex {

using namespace colors;

void drawGivenUpBand(Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setBrushColor(BandBlue);
    canvas.setPenColor(PartBlue);
    canvas.rectangle(x1, y1, x2, y2);
}

void drawDroppedPart(Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.setPenColor(HatchGrey);
    // The hatching comes first so that the grey frame drawn next covers the line ends at the
    // border.
    canvas.hatch(x1, y1, x2, y2, marks::DroppedHatchStep);
    canvas.setBrushColor(HatchGrey);
    canvas.frameRect(x1, y1, x2, y2);
}

void drawKeptPart(Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.setBrushColor(PartBlue);
    canvas.frameRect(x1, y1, x2, y2);
    canvas.frameRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

void drawDecisionMarks(Canvas &canvas, const PointSet &points, const DecisionEvent &event,
                       const Rect &dest)
{
    // A view box from x to the right border between two rows of the picture, 1 pixel in
    // from its top, as the examined rectangles are drawn.
    const auto box = [&](std::int32_t x, std::int32_t top, std::int32_t bottom) {
        // The box starts one row below the picture row top and reaches the picture's last column.
        const Point a = pictureToView(dest, x, top + 1);
        const Point b = pictureToView(dest, PictureWidth - 1, bottom);
        return Rect{a.x, a.y, b.x, b.y};
    };
    const YInterval &interval = event.interval;
    const Rect whole = box(event.leftX + 2, interval.top, interval.bottom);
    // A given-up interval shows only the band, with no parts and no ring at D.
    if (event.kind == DecisionKind::GivenUp) {
        drawGivenUpBand(canvas, whole.left, whole.top, whole.right, whole.bottom);
        return;
    }
    const bool hasRight = event.rightIndex >= 0;
    const bool rightIsPosition = hasRight && event.rightIndex < points.count();
    // The upper part runs from the interval's top to D's row and the lower part from D's row to
    // the bottom; both start one column right of D.
    const Rect upper = box(event.rightX + 1, interval.top, event.rightY);
    const Rect lower = box(event.rightX + 1, event.rightY, interval.bottom);
    const auto kept = [&](const Rect &r) {
        drawKeptPart(canvas, r.left, r.top, r.right, r.bottom);
    };
    const auto dropped = [&](const Rect &r) {
        drawDroppedPart(canvas, r.left, r.top, r.right, r.bottom);
    };
    // UpperFirst frames only the upper part and UpperOnly also hatches the lower one, while
    // PartDone hatches only the lower part; any kind not listed frames the whole interval from G.
    switch (event.kind) {
    case DecisionKind::UpperFirst:
    case DecisionKind::UpperOnly:
        kept(upper);
        if (event.kind == DecisionKind::UpperOnly)
            dropped(lower);
        break;
    case DecisionKind::LowerNext:
        kept(lower);
        break;
    case DecisionKind::LowerOnly:
        kept(lower);
        dropped(upper);
        break;
    case DecisionKind::NeitherPart:
        dropped(upper);
        dropped(lower);
        break;
    case DecisionKind::PartDone:
        dropped(lower);
        break;
    default:
        kept(whole);
        break;
    }
    // A rightIndex that is non-negative but past the positions still places the parts at D, but no
    // ring is drawn.
    if (rightIsPosition) {
        const Point d = pictureToView(dest, event.rightX, event.rightY);
        canvas.setPenColor(PartBlue);
        canvas.setBrushStyle(BrushStyle::Clear);
        canvas.ellipse(d.x - marks::PickRadius, d.y - marks::PickRadius, d.x + marks::PickRadius,
                       d.y + marks::PickRadius);
    }
}

} // namespace lacunex
