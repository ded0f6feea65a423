#pragma once

#include "pointset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lesson file: a prepared set of positions with what a teacher adds to it, as text a
// person can read and edit.
//
//     Lacunex lesson 1
//     title: Le rectangle qui touche le bord
//     min-height: 20
//     exercise: every-decision
//     variant-per-student: on
//     seed: 20261218
//     bookmark: 3
//     note: Première ligne des notes.
//     note: Deuxième ligne ; les lignes vides s'écrivent « note: » seul.
//     position: 0;300;400
//     position: 1;520;480
//
// The first line names the format and its version and is never a line of a positions
// file. Every other line is "key: value" (UTF-8, lines end in CR LF when written, LF or
// CR LF when read). title, min-height, exercise, variant-per-student and seed appear once
// each; bookmark, note and position as often as needed, in the order they are kept. Blanks
// around a value are ignored, except after "note: ", where the line stands as written.
namespace lacunex::posfile {

// The first line's words before the version, and the version this program writes.
inline constexpr std::string_view LessonSignature = "Lacunex lesson";
inline constexpr std::int32_t LessonVersion = 1;

// The exercise a lesson asks for.
enum class LessonExercise : std::uint8_t {
    RightSide,     // the warm-up: where each examined rectangle stops on the right
    EveryDecision, // every decision of the sweep: height tests, right sides, verdicts, parts
};

// A lesson as the window keeps it.
struct Lesson {
    std::string title;              // one line
    std::vector<std::string> notes; // the teacher's notes, line by line
    std::int32_t minHeight = 20;
    LessonExercise exercise = LessonExercise::RightSide;
    std::vector<std::int32_t> bookmarks; // demonstration steps: examined rectangle numbers k >= 1
    bool variantPerStudent = false;
    std::uint64_t seed = 0;
    std::vector<Position> positions; // with their numbers, in the file's order
    friend bool operator==(const Lesson &, const Lesson &) = default;
};

// Why a lesson is refused.
enum class LessonProblem : std::uint8_t {
    None,
    NotALesson,       // the first line is not the signature and a version
    UnknownVersion,   // a version this program does not read
    BadLine,          // a line that is not "key: value"
    UnknownField,     // a key this version does not know
    RepeatedField,    // a key that may appear once appears again
    BadNumber,        // a number that is not a decimal in its field's range
    BadValue,         // a value that is not one of its field's words
    BadText,          // text that is not UTF-8, or holds control characters
    RepeatedPosition, // a position number given twice
    TooManyPositions, // more than MaxPositions positions
    MissingField,     // a required key never appears (field names it)
    TooLarge,         // more bytes than a lesson can hold
};

// A refusal: what, on which line (1 = the first; 0 when no line is at fault: a missing
// field, a file too large), and the key of that line or the one missing.
struct LessonError {
    LessonProblem problem = LessonProblem::None;
    std::int32_t line = 0;
    std::string field;
    // For UnknownVersion: the version found.
    std::string version;
};

// Bytes a lesson file may hold at most; a larger file is refused before it is read whole.
inline constexpr std::size_t MaxLessonBytes = std::size_t{1} << 20;

// The text of a lesson. A title or note holding line ends or control characters has
// them written as blanks, so that it reads back as one line.
std::string formatLesson(const Lesson &lesson);

// Whether bytes begin as a lesson does: an optional UTF-8 byte-order mark, then the
// signature and a blank. Enough bytes to decide are the signature's length plus four.
bool startsLikeLesson(std::string_view bytes);

// Reads a lesson; nothing when it is refused, with why in `error`.
std::optional<Lesson> parseLesson(std::string_view bytes, LessonError &error);

} // namespace lacunex::posfile
