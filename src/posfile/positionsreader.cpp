#include "positionsreader.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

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
// Fields of a line of a saved file: number, X, Y (or label, X, Y).
constexpr std::int32_t SavedFields = 3;
// The UTF-8 byte-order mark some editors write at the start of a text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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

bool NumberScanner::converts() const
{
    if (stage_ != Stage::Zero && stage_ != Stage::Digits)
        return false;
    const std::int64_t value = negative_ ? -magnitude_ : magnitude_;
    return value >= -MagnitudeLimit && value < MagnitudeLimit;
}

std::int32_t NumberScanner::value(std::int32_t fallback) const
{
    if (!converts())
        return fallback;
    return static_cast<std::int32_t>(negative_ ? -magnitude_ : magnitude_);
}

void SavedLayoutReader::putLineByte(char c)
{
    if (stage_ == Stage::Broken)
        return;
    const bool blank = c == ' ' || c == '\t';
    lineBlank_ = lineBlank_ && blank;
    if (c == ';') {
        field_ = std::min(field_ + 1, SavedFields);
        return;
    }
    if (field_ >= SavedFields)
        return;
    const auto index = static_cast<std::size_t>(field_);
    NumberScanner &field = fields_[index];
    // Blanks after a number end it; anything else after them spoils it.
    if (blank && (fieldEnded_[index] || field.converts())) {
        fieldEnded_[index] = true;
        return;
    }
    if (fieldEnded_[index]) {
        field.put(';');
        return;
    }
    if (field_ == 0) {
        switch (label_) {
        case Label::Empty:
            label_ = c == 'R' ? Label::R : Label::Other;
            break;
        case Label::R:
            label_ = c == '0' ? Label::R0 : (c == '1' ? Label::R1 : Label::Other);
            break;
        default:
            label_ = Label::Other;
            break;
        }
    }
    field.put(c);
}

void SavedLayoutReader::endLine()
{
    ++lines_;
    const bool wasBroken = stage_ == Stage::Broken;
    const bool threeFields = field_ == SavedFields - 1;
    const bool numbers = fields_[1].converts() && fields_[2].converts();
    if (stage_ == Stage::Broken || (lineBlank_ && field_ == 0)) {
        // Nothing to check any more, or a line of blanks.
    } else if (!threeFields || stage_ == Stage::AfterSecond) {
        stage_ = Stage::Broken;
    } else if (label_ == Label::R0) {
        const bool follows = stage_ == Stage::Positions && result_.count > 0;
        stage_ = follows && numbers ? Stage::AfterFirst : Stage::Broken;
    } else if (label_ == Label::R1) {
        stage_ = stage_ == Stage::AfterFirst && numbers ? Stage::AfterSecond : Stage::Broken;
    } else if (stage_ == Stage::Positions && fields_[0].converts()) {
        endPositionLine(fields_[0].value(NotConverted), fields_[1].value(NotConverted),
                        fields_[2].value(NotConverted));
    } else {
        stage_ = Stage::Broken;
    }
    if (!wasBroken && stage_ == Stage::Broken && result_.count > 0)
        leftLayoutAt_ = lines_;
    for (NumberScanner &field : fields_)
        field.reset();
    fieldEnded_ = {};
    field_ = 0;
    lineBlank_ = true;
    label_ = Label::Empty;
}

void SavedLayoutReader::endPositionLine(std::int32_t number, std::int32_t x, std::int32_t y)
{
    if (result_.count >= MaxPositions || !insidePicture({x, y})) {
        stage_ = Stage::Broken;
        return;
    }
    const bool inRange = number >= 0 && number < MaxPositions;
    if (!inRange || numberSeen_[static_cast<std::size_t>(number)])
        numbersDistinct_ = false;
    else
        numberSeen_[static_cast<std::size_t>(number)] = true;
    result_.positions[static_cast<std::size_t>(result_.count)] = {
        x, y, static_cast<std::uint8_t>(inRange ? number : 0)};
    ++result_.count;
}

bool SavedLayoutReader::complete() const
{
    // The result lines may be gone; one of them alone is not the layout.
    return (stage_ == Stage::Positions || stage_ == Stage::AfterSecond) && result_.count > 0;
}

ReadResult SavedLayoutReader::result() const
{
    ReadResult read = result_;
    read.savedLayout = true;
    if (!numbersDistinct_) {
        read.renumbered = true;
        for (std::int32_t i = 0; i < read.count; ++i)
            read.positions[static_cast<std::size_t>(i)].number = static_cast<std::uint8_t>(i);
    }
    return read;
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
        if (!pastStart_) {
            // A byte-order mark is skipped; bytes that only began like one are read.
            if (c == ByteOrderMark[static_cast<std::size_t>(markBytes_)]) {
                if (++markBytes_ == static_cast<std::int32_t>(ByteOrderMark.size()))
                    pastStart_ = true;
                continue;
            }
            pastStart_ = true;
            for (std::int32_t i = 0; i < markBytes_; ++i)
                putByte(ByteOrderMark[static_cast<std::size_t>(i)]);
        }
        putByte(c);
    }
    return !done_;
}

void PositionsReader::putByte(char c)
{
    if (c == '\n' && afterCR_) {
        afterCR_ = false;
        return;
    }
    afterCR_ = c == '\r';
    if (c == '\r' || c == '\n') {
        endLine();
        return;
    }
    lineOpen_ = true;
    // Text after the line that ended the reading: that line left something out.
    if (pendingStop_ > 0 && c != ' ' && c != '\t') {
        result_.stopLine = pendingStop_;
        result_.stopLineEmpty = pendingStopEmpty_;
        pendingStop_ = 0;
    }
    saved_.putLineByte(c);
    if (!plainDone_)
        putLineByte(c);
}

void PositionsReader::finish()
{
    if (done_)
        return;
    if (!pastStart_) {
        pastStart_ = true;
        for (std::int32_t i = 0; i < markBytes_; ++i)
            putByte(ByteOrderMark[static_cast<std::size_t>(i)]);
    }
    if (lineOpen_)
        endLine();
    if (done_)
        return;
    // Reading as a saved file needs the whole text, so it is decided only at its end.
    if (saved_.complete())
        result_ = saved_.result();
    else
        result_.savedLayoutLeftAt = saved_.leftLayoutAt();
    done_ = true;
}

void PositionsReader::endLine()
{
    lineOpen_ = false;
    ++lines_;
    saved_.endLine();
    if (!plainDone_)
        endPlainLine();
    // Once neither reading can take more, the rest of the text is not read; a line that
    // ended the reading waits to see whether any text follows it.
    if (plainDone_ && saved_.broken() && pendingStop_ == 0)
        finish();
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

void PositionsReader::endPlainLine()
{
    // No ";", or a lone ";" at the start: the line ends the reading.
    if (semicolons_ == 0 || (semicolons_ == 1 && semicolonFirst_)) {
        plainDone_ = true;
        if (result_.leftOutBeyondLimit == 0 && result_.count < MaxPositions) {
            pendingStop_ = lines_;
            pendingStopEmpty_ = !lineStarted_;
        }
        resetPlainLine();
        return;
    }
    const std::int32_t x = semicolons_ == 1 ? firstX_ : NotConverted;
    const std::int32_t y = field_.value(NotConverted);
    if (result_.count == MaxPositions) {
        // Past the limit the lines are only counted, to say how many were left out.
        if (insidePicture({x, y}))
            ++result_.leftOutBeyondLimit;
        resetPlainLine();
        return;
    }
    Position &entry = result_.positions[static_cast<std::size_t>(result_.count)];
    entry.x = x;
    entry.y = y;
    entry.number = static_cast<std::uint8_t>(result_.count);
    // Only a position inside the picture may enter the point set.
    if (insidePicture({x, y}))
        ++result_.count;
    else
        ++result_.skippedLines;
    resetPlainLine();
}

void PositionsReader::resetPlainLine()
{
    field_.reset();
    firstX_ = NotConverted;
    semicolons_ = 0;
    lineStarted_ = false;
    semicolonFirst_ = false;
}

} // namespace lacunex::posfile
