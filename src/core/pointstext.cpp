/*
 * Turns text into points, one line at a time: each line is cut out with memchr, a CR before its LF
 * is dropped, and blank lines are skipped. Only the first non-blank line may be taken as a header.
 * readLine splits a line into two readNumber calls around one separator, and readNumber wraps
 * std::from_chars. Reading stops at the first error and records its line; running out of memory
 * empties the points.
 */
#include "pointstext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <system_error>

namespace lacunex::realsearch {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

const char *skipBlanks(const char *at, const char *end)
{
    while (at < end && isBlank(*at))
        ++at;
    return at;
}

// Reads one number at `at`; on success moves `at` past it.
PointsTextError readNumber(const char *&at, const char *end, double &value)
{
    const char *start = at;
    // from_chars rejects a leading '+', so it is stepped over; "+-3" keeps its '+' and fails as
    // NotTwoNumbers rather than reading -3.
    if (start < end && *start == '+' && start + 1 < end && *(start + 1) != '-')
        ++start;
    const std::from_chars_result read = std::from_chars(start, end, value);
    // Checked first, so "1e999" reports OutOfRange rather than NotTwoNumbers.
    if (read.ec == std::errc::result_out_of_range)
        return PointsTextError::OutOfRange;
    if (read.ec != std::errc{})
        return PointsTextError::NotTwoNumbers;
    at = read.ptr;
    // from_chars accepts "inf" and "nan", so finiteness needs its own check.
    if (!std::isfinite(value))
        return PointsTextError::NotFinite;
    return PointsTextError::None;
}

// Reads a line's two numbers.
PointsTextError readLine(const char *at, const char *end, RealPoint &point)
{
    at = skipBlanks(at, end);
    if (const PointsTextError error = readNumber(at, end, point.x); error != PointsTextError::None)
        return error;
    // With neither blanks nor a separator after the first number, `at` stays here: "1-2" is
    // rejected, while "1 2" and "1,2" pass.
    const char *afterFirst = at;
    at = skipBlanks(at, end);
    if (at < end && (*at == ',' || *at == ';'))
        at = skipBlanks(at + 1, end);
    else if (at == afterFirst)
        return PointsTextError::NotTwoNumbers;
    if (const PointsTextError error = readNumber(at, end, point.y); error != PointsTextError::None)
        return error;
    // Anything but blanks after the second number, such as a third number, fails the line.
    return skipBlanks(at, end) == end ? PointsTextError::None : PointsTextError::NotTwoNumbers;
}

// Whether the line begins with something that reads as a number.
bool beginsWithNumber(const char *at, const char *end)
{
    at = skipBlanks(at, end);
    double ignored = 0;
    if (at < end && *at == '+')
        ++at;
    const std::from_chars_result read = std::from_chars(at, end, ignored);
    // Only invalid_argument means no number, so an out-of-range first line like "1e999 0" is read
    // as data and fails, rather than being skipped as a header.
    return read.ec != std::errc::invalid_argument;
}

bool outside(const RealPoint &p, const RealBox &box)
{
    // The box is closed: a point exactly on an edge is inside.
    return p.x < box.xmin || p.x > box.xmax || p.y < box.ymin || p.y > box.ymax;
}

} // namespace

PointsTextReading readPointsText(std::string_view text, const std::optional<RealBox> &box,
                                 bool leaveOutsideOut)
{
    PointsTextReading reading;
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    const char *at = text.data();
    const char *const end = at + text.size();
    // Counts every line, blank and header lines included, so errorLine matches the text's own
    // numbering from 1.
    std::int64_t line = 0;
    bool firstContentLine = true;
    try {
        // About 12 bytes a line or more: reserving for that avoids most regrowing.
        reading.points.reserve(text.size() / 16);
        while (at < end) {
            ++line;
            const char *lineEnd = static_cast<const char *>(
                std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            const char *next = lineEnd == nullptr ? end : lineEnd + 1;
            if (lineEnd == nullptr)
                lineEnd = end;
            // Handles CR LF endings; a lone CR elsewhere stays in the line and fails it.
            if (lineEnd > at && *(lineEnd - 1) == '\r')
                --lineEnd;
            const char *content = skipBlanks(at, lineEnd);
            if (content == lineEnd) {
                at = next;
                continue;
            }
            // Only the first non-blank line can be a header; a later line that is not a number is
            // an error.
            if (firstContentLine) {
                firstContentLine = false;
                if (!beginsWithNumber(content, lineEnd)) {
                    reading.header = true;
                    at = next;
                    continue;
                }
            }
            RealPoint point;
            const PointsTextError error = readLine(content, lineEnd, point);
            if (error == PointsTextError::None && box && outside(point, *box)) {
                if (!leaveOutsideOut) {
                    reading.error = PointsTextError::OutsideBox;
                    reading.errorLine = line;
                    return reading;
                }
                ++reading.leftOutside;
            } else if (error != PointsTextError::None) {
                reading.error = error;
                reading.errorLine = line;
                return reading;
            } else {
                reading.points.push_back(point);
            }
            at = next;
        }
    } catch (const std::bad_alloc &) {
        // Drops the points read so far, so that with OutOfMemory the caller gets no partial set.
        reading.points = {};
        reading.error = PointsTextError::OutOfMemory;
        reading.errorLine = line;
    }
    return reading;
}

} // namespace lacunex::realsearch
