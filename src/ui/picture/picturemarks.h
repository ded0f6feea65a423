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
// Clear pixels kept between a label and any position's number, so that "300" beside
// number 3 never reads "3300".
inline constexpr int LabelGap = 2;

} // namespace marks

// The top-left corner of a position's number at x, y in a font of `numberPoints`: right of
// and below the mark, or left of it and above it as asked, the further the larger the font.
QPoint numberPlace(int x, int y, bool numberLeft, bool numberAbove,
                   int numberPoints = marks::TextPoints);

// A position's red mark at x, y and its yellow number in a font of `numberPoints` (larger
// on paper, where the picture is small), placed as numberPlace says. Leaves the brush solid.
void drawPositionMark(Canvas &canvas, int x, int y, int number, bool numberLeft, bool numberAbove,
                      int numberPoints = marks::TextPoints);

// Where a label goes: the first of the candidate places (its top-left corners, in order of
// preference) where its ink, `ink` when placed at (0, 0), covers none of the `taken` boxes;
// the first place when every one covers something.
QPoint firstFreePlace(const std::vector<QPoint> &candidates, const QRect &ink,
                      const std::vector<QRect> &taken);

} // namespace lacunex
