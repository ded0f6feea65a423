#pragma once

#include "pointset.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The positions file: a point set with the last search's result written as text, and
// point sets read back from text.
//
// Written lines are "Num;X;Y" per position, then "R0;left;top" and "R1;right;bottom" of
// the best rectangle, each ending in CR LF. Read lines are "X;Y": the line is split at its
// last ";", both texts are converted by StrToIntDef with -1 as default, and the line is
// accepted only when the position lies inside the picture (0 <= X < PicWidth,
// 0 <= Y < PicHeight). A line beyond the picture, or with a value that does not fit in
// 32 bits, is dropped like a line with a negative value, so the point set never holds a
// position the searches cannot use. Dropped lines do not count: Num runs 0, 1, 2 over the
// accepted lines only.
namespace posfile {

// Positions read from a file: the read buffer and the number of accepted lines.
struct TReadResult {
    std::array<TPosition, MaxPositions> Buffer{};
    std::int32_t Count = 0;
};

// Text of a saved file: "Num;X;Y" per position in array order, then "R0;BestX;BestY" and
// "R1;BestX+BestW;BestY+BestH" (sums in 64-bit), every line ending in CR LF.
std::string FormatPositions(const TPositionArray &positions, std::int32_t posNb, std::int32_t bestX,
                            std::int32_t bestY, std::int32_t bestW, std::int32_t bestH);

// Converts a number text the way the reader does; `fallback` for anything it does not accept.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

// Reads positions from bytes exactly as from a file (line ends CR LF/LF/CR, byte 26 ends
// the data, at most 256 accepted).
TReadResult ParsePositions(std::string_view bytes);

// Reads the named file; false with the system's error text in `error` when it cannot be
// opened or read.
bool ReadPositionsFile(const std::string &path, TReadResult &result, std::string &error);

// Replaces (or creates) the named file with `content` so that a failure leaves any existing
// file byte for byte as it was and no temporary file behind; false with the system's error
// text in `error`.
bool WriteFileSafely(const std::string &path, std::string_view content, std::string &error);

// Proposed save name from a local date and time: "2024-03-05-14h07.csv".
std::string ProposedFileName(const std::tm &local);

} // namespace posfile
