#pragma once

#include "pointset.h"
#include "positionsreader.h"
#include "search.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The positions file: a point set with the last search's result written as text, and
// point sets read back from text.
//
// Written lines are "Num;X;Y" per position, then "R0;left;top" and "R1;right;bottom" of
// the best rectangle, each ending in CR LF. A text that has this layout as a whole is read
// back as the positions it holds, with their numbers. Otherwise read lines are "X;Y": the line is
// split at its last ";", both texts are converted as NumberScanner does, with -1 as default, and
// the line is accepted only when the position lies inside the picture (0 <= X < PictureWidth, 0 <=
// Y < PictureHeight). A line beyond the picture, or with a value that does not fit in 32 bits, is
// dropped like a line with a negative value, so the point set never holds a position the searches
// cannot use. Dropped lines do not count: Num runs 0, 1, 2 over the accepted lines only.
namespace lacunex::posfile {

// Text of a saved file: "Num;X;Y" per position in array order, then "R0;left;top" and
// "R1;right;bottom" of the best rectangle (sums in 64-bit), every line ending in CR LF.
std::string formatPositions(const PointSet &positions, const BestRect &best);

// Reads positions from bytes exactly as from a file (line ends CR LF/LF/CR, byte 26 ends
// the data, at most 256 accepted).
ReadResult parsePositions(std::string_view bytes);

// Proposed save name from a local date and time: "2024-03-05-14h07.csv".
std::string proposedFileName(const std::tm &local);

} // namespace lacunex::posfile
