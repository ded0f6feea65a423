#include "positionsfile.h"

#include "positionsreader.h"

#include <algorithm>
#include <cstddef>

namespace lacunex::posfile {

namespace {

// Every written line ends with CR LF, whatever the system's own line end.
constexpr std::string_view LineEnd = "\r\n";
// Field separator.
constexpr char Separator = ';';
// std::tm counts years from 1900 and months from 0.
constexpr int TmYearBase = 1900;
constexpr int TmMonthBase = 1;
// Digits of the year and of the other fields of a proposed name.
constexpr std::size_t YearDigits = 4;
constexpr std::size_t FieldDigits = 2;

// Appends one written line: the fields separated by ";", then the line end.
void appendLine(std::string &text, std::string_view first, std::int64_t second, std::int64_t third)
{
    text += first;
    text += Separator;
    text += std::to_string(second);
    text += Separator;
    text += std::to_string(third);
    text += LineEnd;
}

// Appends a non-negative value with leading zeros up to `width` digits.
void appendPadded(std::string &text, int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    if (digits.size() < width)
        text.append(width - digits.size(), '0');
    text += digits;
}

} // namespace

std::string formatPositions(const PointSet &positions, const BestRect &best)
{
    std::string text;
    // Only real positions are written, never the sentinels around them.
    const std::int32_t count = std::clamp(positions.count(), 0, MaxPositions);
    for (std::int32_t i = 0; i < count; ++i) {
        const Position &p = positions[i];
        appendLine(text, std::to_string(static_cast<unsigned>(p.number)), p.x, p.y);
    }
    appendLine(text, "R0", best.x, best.y);
    appendLine(text, "R1", std::int64_t{best.x} + best.width, std::int64_t{best.y} + best.height);
    return text;
}

ReadResult parsePositions(std::string_view bytes)
{
    PositionsReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.result();
}

std::string proposedFileName(const std::tm &local)
{
    std::string name;
    appendPadded(name, local.tm_year + TmYearBase, YearDigits);
    name += '-';
    appendPadded(name, local.tm_mon + TmMonthBase, FieldDigits);
    name += '-';
    appendPadded(name, local.tm_mday, FieldDigits);
    name += '-';
    appendPadded(name, local.tm_hour, FieldDigits);
    name += 'h';
    appendPadded(name, local.tm_min, FieldDigits);
    name += ".csv";
    return name;
}

} // namespace lacunex::posfile
