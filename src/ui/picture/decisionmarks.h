#pragma once

// The marks of one decision of the sweep on the picture, shared by the picture's painter
// and the help's legend.

#include "geometry.h"

namespace lacunex {

class Canvas;
class PointSet;
struct DecisionEvent;

namespace marks {
inline constexpr int DroppedHatchStep = 12; // pixels between a dropped part's hatch lines
} // namespace marks

// A given-up interval: a band filled from x1 to x2 between its top and bottom (view box).
void drawGivenUpBand(Canvas &canvas, int x1, int y1, int x2, int y2);
// A part dropped at D: hatched grey lines across the view box.
void drawDroppedPart(Canvas &canvas, int x1, int y1, int x2, int y2);
// The interval or part the sweep goes on with: a frame two pixels wide round the view box.
void drawKeptPart(Canvas &canvas, int x1, int y1, int x2, int y2);

// The decision over the picture shown in `dest`: the interval it is about from G to the
// right border (a given-up one as a band), D ringed when it is a position, and at D the
// part the sweep goes on with framed, a dropped one hatched (from D to the right border,
// where the part would have been swept).
void drawDecisionMarks(Canvas &canvas, const PointSet &points, const DecisionEvent &event,
                       const Rect &dest);

} // namespace lacunex
