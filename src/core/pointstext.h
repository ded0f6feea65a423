#pragma once

#include "emptyrectinbox.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Points as text: two decimal numbers a line, as "--points" reads them.
namespace lacunex::realsearch {

// Why reading stopped.
enum class PointsTextError {
    None,
    NotTwoNumbers, // the line is not two numbers with one separator between them
    NotFinite,     // a number is NaN or infinite
    OutOfRange,    // a number is too large (or too small) for a double
    OutsideBox,    // the point lies outside the given box
    OutOfMemory,   // no memory left for the points
};

// What reading found: the points, or the first error and its line (counted from 1).
struct PointsTextReading {
    std::vector<RealPoint> points;
    PointsTextError error = PointsTextError::None;
    std::int64_t errorLine = 0;
    bool header = false;          // the first line was a header and was skipped
    std::int64_t leftOutside = 0; // points outside the box that were left out
};

// Reads the text line by line. A line holds two numbers (std::from_chars's general form:
// "12", "-0.5", "1e-3", ".5"; an optional "+"), separated by a comma, a semicolon, a tab or
// spaces, with blanks allowed around them. Lines end at LF or CR LF; lines of blanks are
// skipped; a UTF-8 byte-order mark at the start is skipped. The first line that is not
// blank is a header, and skipped, when it does not begin with a number. With a box, a
// point outside the closed box is an error, or is left out and counted when
// `leaveOutsideOut` holds.
PointsTextReading readPointsText(std::string_view text, const std::optional<RealBox> &box,
                                 bool leaveOutsideOut);

} // namespace lacunex::realsearch
