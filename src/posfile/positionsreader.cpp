#include "positionsreader.h"

#include <algorithm>
#include <cstddef>

namespace lacunex::posfile {

namespace {

// Byte that ends the data of a text file (Ctrl-Z).
constexpr char EndOfData = '\x1a';
// Value of a text that does not convert.
constexpr std::int32_t NotConverted = -1;
// Largest magnitude a signed 32-bit value can have (that of its minimum).
constexpr std::int64_t MagnitudeLimit = std::int64_t{1} << 31;
// Bases the prefixes select.
constexpr std::int32_t Base2 = 2;
constexpr std::int32_t Base8 = 8;
constexpr std::int32_t Base16 = 16;
// Value of the letter digits 'a' / 'A'.
constexpr std::int32_t FirstLetterDigit = 10;
// Value returned for a byte that is a digit in no base.
constexpr std::int32_t NoDigit = 99;

// Value of a digit byte in base 16 or below, or NoDigit.
std::int32_t digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + FirstLetterDigit;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + FirstLetterDigit;
    return NoDigit;
}

} // namespace

void NumberScanner::put(char c)
{
    switch (stage_) {
    case Stage::Blanks:
        if (c == ' ' || c == '\t')
            return;
        if (c == '+' || c == '-') {
            negative_ = c == '-';
            stage_ = Stage::Sign;
            return;
        }
        putFirst(c);
        return;
    case Stage::Sign:
        putFirst(c);
        return;
    case Stage::Zero:
        if (c == 'x' || c == 'X') {
            base_ = Base16;
            stage_ = Stage::Prefix;
            return;
        }
        putDigit(c);
        return;
    case Stage::Prefix:
    case Stage::Digits:
        putDigit(c);
        return;
    case Stage::Invalid:
        return;
    }
}

void NumberScanner::putFirst(char c)
{
    switch (c) {
    case '$':
    case 'x':
    case 'X':
        base_ = Base16;
        stage_ = Stage::Prefix;
        return;
    case '%':
        base_ = Base2;
        stage_ = Stage::Prefix;
        return;
    case '&':
        base_ = Base8;
        stage_ = Stage::Prefix;
        return;
    case '0':
        stage_ = Stage::Zero;
        return;
    default:
        putDigit(c);
        return;
    }
}

void NumberScanner::putDigit(char c)
{
    const std::int32_t digit = digitValue(c);
    if (digit >= base_) {
        stage_ = Stage::Invalid;
        return;
    }
    // Growth stops just past the limit: the value is already known not to fit.
    magnitude_ = std::min(magnitude_ * base_ + digit, MagnitudeLimit + 1);
    stage_ = Stage::Digits;
}

std::int32_t NumberScanner::value(std::int32_t fallback) const
{
    if (stage_ != Stage::Zero && stage_ != Stage::Digits)
        return fallback;
    const std::int64_t value = negative_ ? -magnitude_ : magnitude_;
    if (value < -MagnitudeLimit || value >= MagnitudeLimit)
        return fallback;
    return static_cast<std::int32_t>(value);
}

bool PositionsReader::feed(std::string_view chunk)
{
    for (const char c : chunk) {
        if (done_)
            return false;
        if (c == EndOfData) {
            finish();
            return false;
        }
        if (c == '\n' && afterCR_) {
            afterCR_ = false;
            continue;
        }
        afterCR_ = c == '\r';
        if (c == '\r' || c == '\n')
            endLine();
        else
            putLineByte(c);
    }
    return !done_;
}

void PositionsReader::finish()
{
    if (!done_ && lineStarted_)
        endLine();
    done_ = true;
}

void PositionsReader::putLineByte(char c)
{
    if (c == ';') {
        if (semicolons_ == 0) {
            firstX_ = field_.value(NotConverted);
            semicolonFirst_ = !lineStarted_;
        }
        // Two are enough to know that the X text holds a ";" and cannot convert.
        semicolons_ = std::min(semicolons_ + 1, 2);
        field_.reset();
    } else {
        field_.put(c);
    }
    lineStarted_ = true;
}

void PositionsReader::endLine()
{
    // No ";", or a lone ";" at the start: the line ends the reading.
    if (semicolons_ == 0 || (semicolons_ == 1 && semicolonFirst_)) {
        done_ = true;
        return;
    }
    const std::int32_t x = semicolons_ == 1 ? firstX_ : NotConverted;
    const std::int32_t y = field_.value(NotConverted);
    Position &entry = result_.positions[static_cast<std::size_t>(result_.count)];
    entry.x = x;
    entry.y = y;
    entry.number = static_cast<std::uint8_t>(result_.count);
    // Only a position inside the picture may enter the point set.
    if (insidePicture({x, y})) {
        ++result_.count;
        if (result_.count == MaxPositions)
            done_ = true;
    }
    field_.reset();
    firstX_ = NotConverted;
    semicolons_ = 0;
    lineStarted_ = false;
    semicolonFirst_ = false;
}

} // namespace lacunex::posfile
