#pragma once

// Sizes of the marks and labels drawn on the picture, and the mark of one position:
// shared by the picture's painter and the help's legend, which shows the same marks.

#include <QPoint>
#include <QRect>

#include <vector>

namespace lacunex {

class Canvas;

namespace marks {

inline constexpr int TextPoints = 14;
inline constexpr int MarkRadius = 4;
inline constexpr int NumberNear = 6; // number right of / below its mark
inline constexpr int NumberFar = 24; // number left of / above its mark
inline constexpr int HighlightRadius = 8;
inline constexpr int PickRadius = 12;
inline constexpr int LabelInset = 4; // result labels inside the frame
inline constexpr int LabelHalfHeight = 12;
inline constexpr int RightLabelInset = 48;
inline constexpr int BottomLabelInset = 28;

} // namespace marks

// A position's red mark at x, y and its yellow number, right of and below the mark, or
// left of it and above it as asked. Leaves the brush solid.
void drawPositionMark(Canvas &canvas, int x, int y, int number, bool numberLeft, bool numberAbove);

// Where a label goes: the first of the candidate places (its top-left corners, in order of
// preference) where its ink, `ink` when placed at (0, 0), covers none of the `taken` boxes;
// the first place when every one covers something.
QPoint firstFreePlace(const std::vector<QPoint> &candidates, const QRect &ink,
                      const std::vector<QRect> &taken);

} // namespace lacunex
