#pragma once

#include "pointset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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
    // What the reading left out, to be said: lines that would have given positions after
    // the first MaxPositions; the line (from 1) that ended the reading while more text
    // followed it, 0 when none, and whether it was empty; lines with a ";" that gave no
    // position inside the picture.
    std::int32_t leftOutBeyondLimit = 0;
    std::int64_t stopLine = 0;
    bool stopLineEmpty = false;
    std::int32_t skippedLines = 0;
    // The line (from 1) where a text that began as a saved file left that layout, 0 when
    // it never began as one or kept it.
    std::int64_t savedLayoutLeftAt = 0;

    // The accepted positions, numbered 0, 1, 2 in the order they were read, or as written
    // in a saved file.
    std::span<const Position> accepted() const
    {
        return {positions.data(), static_cast<std::size_t>(count)};
    }
};

// Converts a number text given one byte at a time, so that a text of any length is
// converted without being kept. Accepted: blanks and tabs, an optional "+" or "-", an
// optional base prefix ("$", "x", "X", "0x", "0X": 16; "%": 2; "&": 8), then one or more
// digits of that base up to the end. The value must fit in a signed 32-bit integer.
class NumberScanner {
public:
    // Takes the next byte of the text.
    void put(char c);
    // Value of the text taken so far, or `fallback` when it does not convert.
    std::int32_t value(std::int32_t fallback) const;
    // Whether the text taken so far converts.
    bool converts() const;
    // Starts a new, empty text.
    void reset() { *this = NumberScanner{}; }

private:
    // Where in the text the scanner is.
    enum class Stage : std::uint8_t {
        Blanks,  // only blanks and tabs so far
        Sign,    // just after "+" or "-"
        Zero,    // a lone "0" after the sign: a decimal zero, or the start of "0x"
        Prefix,  // a base prefix, no digit yet
        Digits,  // one or more digits
        Invalid, // the text cannot convert any more
    };

    // Handles the byte that follows the blanks and the sign.
    void putFirst(char c);
    // Adds one digit of the current base, or makes the text invalid.
    void putDigit(char c);

    Stage stage_ = Stage::Blanks;
    bool negative_ = false;
    std::int32_t base_ = 10;
    std::int64_t magnitude_ = 0; // absolute value; stops growing once too large
};

// Recognises, line by line, the layout that saving writes, and that layout after small
// hand edits: non-empty lines that are all "Num;X;Y" with positions inside the picture,
// optionally followed by an "R0;left;top" and an "R1;right;bottom" line, and nothing
// after them. Lines of blanks and blanks after a number are ignored. Positions keep the
// numbers they are written with when those are distinct (0 .. 255); otherwise they are
// numbered 0, 1, 2 in the file's order. Numbers convert as the reader's do.
class SavedLayoutReader {
public:
    // Takes one byte of the current line (not a line end).
    void putLineByte(char c);
    // Handles the end of the current line.
    void endLine();
    // Whether everything so far has the layout, with at least one position.
    bool complete() const;
    // Whether the text so far cannot have the layout any more.
    bool broken() const { return stage_ == Stage::Broken; }
    // The positions read, with their numbers; meaningful once complete() holds.
    ReadResult result() const;
    // The line (from 1) that broke the layout after at least one position line, or 0.
    std::int64_t leftLayoutAt() const { return leftLayoutAt_; }

private:
    // Where in the layout the reading is.
    enum class Stage : std::uint8_t {
        Positions,   // position lines, or the "R0" line next
        AfterFirst,  // after the "R0" line: the "R1" line next
        AfterSecond, // after the "R1" line: nothing may follow
        Broken,      // the text does not have the layout
    };
    // What the first field of the current line spells so far.
    enum class Label : std::uint8_t { Empty, R, R0, R1, Other };

    // Handles a complete line of three fields.
    void endPositionLine(std::int32_t number, std::int32_t x, std::int32_t y);

    ReadResult result_;
    std::array<bool, MaxPositions> numberSeen_{};
    bool numbersDistinct_ = true; // every number so far is distinct and in 0 .. 255
    std::array<NumberScanner, 3> fields_{};
    std::array<bool, 3> fieldEnded_{}; // a blank followed the field's number
    std::int32_t field_ = 0;           // index of the current field, up to 3 for too many
    bool lineBlank_ = true;            // the current line holds only blanks so far
    Label label_ = Label::Empty;
    Stage stage_ = Stage::Positions;
    std::int64_t lines_ = 0;
    std::int64_t leftLayoutAt_ = 0;
};

// Reads positions from bytes given in chunks of any size, with the same result as from
// the whole text at once. A UTF-8 byte-order mark at the start is skipped. A text that has, as a
// whole, the layout saving writes gives its positions with the numbers it holds (see
// SavedLayoutReader); any other text is read line by line as follows. Lines end at CR LF, LF or CR;
// byte 26 ends the data. Reading ends at a line without a usable ";" (none, or only one and first
// in the line), once MaxPositions lines were accepted, or at byte 26; a last line without a line
// end counts. Every line that is converted lands in positions[Count], so a dropped line is
// overwritten by the next one. Memory stays constant whatever the length of a line.
class PositionsReader {
public:
    // Reads the next chunk; false once reading has ended and further bytes are ignored.
    bool feed(std::string_view chunk);
    // Ends the input: reads a last line that has no line end.
    void finish();
    // Whether reading has ended.
    bool done() const { return done_; }
    // Positions read so far.
    const ReadResult &result() const { return result_; }

private:
    // Takes one byte of the current line (not a line end).
    void putLineByte(char c);
    // Handles the end of the current line, for both readings.
    void endLine();
    // Handles the end of the current line as an "X;Y" line.
    void endPlainLine();
    // Starts a new "X;Y" line.
    void resetPlainLine();
    // Takes one byte of the text after the byte-order mark.
    void putByte(char c);

    ReadResult result_;
    SavedLayoutReader saved_;
    std::int32_t markBytes_ = 0;   // bytes of a byte-order mark matched at the start so far
    bool pastStart_ = false;       // the start was looked at for a byte-order mark
    NumberScanner field_;          // text after the line's last ";" so far
    std::int32_t firstX_ = -1;     // value of the text before the line's first ";"
    std::int32_t semicolons_ = 0;  // ";" seen in the line, counted up to 2
    bool lineStarted_ = false;     // a byte of the current line has been read
    bool semicolonFirst_ = false;  // the line's first ";" is its first byte
    bool afterCR_ = false;         // the previous byte was a CR, so an LF now is its pair
    bool lineOpen_ = false;        // the current line has a byte, for either reading
    bool plainDone_ = false;       // the "X;Y" reading has ended
    std::int64_t lines_ = 0;       // lines ended so far
    std::int64_t pendingStop_ = 0; // a line that ended the reading, said once text follows
    bool pendingStopEmpty_ = false;
    bool done_ = false;
};

} // namespace lacunex::posfile
