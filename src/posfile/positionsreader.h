#pragma once

#include "positionsfile.h"

#include <cstdint>
#include <string_view>

namespace lacunex::posfile {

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

// Reads positions from bytes given in chunks of any size, with the same result as from
// the whole text at once. Lines end at CR LF, LF or CR; byte 26 ends the data. Reading
// ends at a line without a usable ";" (none, or only one and first in the line), once
// MaxPositions lines were accepted, or at byte 26; a last line without a line end counts.
// Every line that is converted lands in positions[Count], so a dropped line is overwritten by
// the next one. Memory stays constant whatever the length of a line.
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
    // Handles the end of the current line.
    void endLine();

    ReadResult result_;
    NumberScanner field_;         // text after the line's last ";" so far
    std::int32_t firstX_ = -1;    // value of the text before the line's first ";"
    std::int32_t semicolons_ = 0; // ";" seen in the line, counted up to 2
    bool lineStarted_ = false;    // a byte of the current line has been read
    bool semicolonFirst_ = false; // the line's first ";" is its first byte
    bool afterCR_ = false;        // the previous byte was a CR, so an LF now is its pair
    bool done_ = false;
};

} // namespace lacunex::posfile
