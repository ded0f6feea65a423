#pragma once

#include "pointset.h"
#include "search.h"
#include "systemfile.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

// The positions file: a point set with the last search's result written as text, and
// point sets read back from text.
//
// Written lines are "Num;X;Y" per position, then "R0;left;top" and "R1;right;bottom" of
// the best rectangle, each ending in CR LF. A text that has this layout as a whole is read
// back as the positions it holds, with their numbers. Otherwise read lines are "X;Y": the line is
// split at its last ";", both texts are converted by parseInteger with -1 as default, and the line
// is accepted only when the position lies inside the picture (0 <= X < PictureWidth, 0 <= Y <
// PictureHeight). A line beyond the picture, or with a value that does not fit in 32 bits, is
// dropped like a line with a negative value, so the point set never holds a position the searches
// cannot use. Dropped lines do not count: Num runs 0, 1, 2 over the accepted lines only.
namespace lacunex::posfile {

// Positions read from a file: the read buffer and the number of accepted lines.
struct ReadResult {
    std::array<Position, MaxPositions> positions{};
    std::int32_t count = 0;
    // The text was a saved file: the positions keep the numbers written in it.
    bool savedLayout = false;
    // A saved file whose numbers repeat or lie beyond 0 .. 255: its positions were
    // numbered again in the file's order.
    bool renumbered = false;

    // The accepted positions, numbered 0, 1, 2 in the order they were read, or as written
    // in a saved file.
    std::span<const Position> accepted() const
    {
        return {positions.data(), static_cast<std::size_t>(count)};
    }
};

// Text of a saved file: "Num;X;Y" per position in array order, then "R0;left;top" and
// "R1;right;bottom" of the best rectangle (sums in 64-bit), every line ending in CR LF.
std::string formatPositions(const PointSet &positions, const BestRect &best);

// Converts a number text the way the reader does; `fallback` for anything it does not accept.
std::int32_t parseInteger(std::string_view text, std::int32_t fallback);

// Reads positions from bytes exactly as from a file (line ends CR LF/LF/CR, byte 26 ends
// the data, at most 256 accepted).
ReadResult parsePositions(std::string_view bytes);

// Reads the file named by these bytes (see systemFileName); false with the cause in
// `error` when it is not a regular file or cannot be opened or read.
bool readPositionsFile(const std::string &path, ReadResult &result, std::string &error);

// Replaces (or creates) the file named by these bytes with `content` so that a failure
// leaves any existing file byte for byte as it was and no temporary file behind; false with
// the system's error text in `error`. An existing device or named pipe is written into as
// a shell redirection would, never replaced (see writeIntoSpecialFile for `waitForRoom`);
// through a symbolic link the file it names is replaced and the link stays.
bool writeFileSafely(const std::string &path, std::string_view content, std::string &error,
                     const WaitForRoom &waitForRoom = {});

// Proposed save name from a local date and time: "2024-03-05-14h07.csv".
std::string proposedFileName(const std::tm &local);

} // namespace lacunex::posfile
