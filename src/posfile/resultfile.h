#pragma once

#include "lessonfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A student's result of an exercise, as a UTF-8 CSV file a spreadsheet opens: first the
// result's fields, one "name,value" row each, then a blank line and the table of the
// questions under its own header.
//
//     lacunex-result,1
//     student,Zoé Martin
//     lesson,Le rectangle qui touche le bord
//     fingerprint,4f1c0a93d2e7b856
//     date,2026-12-18T14:05:09Z
//     min-height,20
//     variant-seed,11400714819323198485
//     positions,
//     right,3
//     answered,4
//     questions,9
//     hinted,1
//     interrupted,yes
//
//     question,kind,answer,expected,right,hinted
//     1,right-side,7,7,yes,no
//     2,right-side,border,3,no,yes
//
// The set: with a variant per student, "variant-seed" is the seed the student's set was
// drawn from (the lesson's seed XOR the FNV-1a hash of the name, see variant.h) and
// "positions" is empty; otherwise "variant-seed" is empty and "positions" holds the set
// as "number;x;y" separated by blanks. An answer and the right answer are a position's
// number, or "border" for the picture's right border. Fields holding a comma, a quote or
// a line end are quoted, their quotes doubled (a line end written as a blank). Lines end in CR LF
// when written, LF or CR LF when read.
namespace lacunex::posfile {

inline constexpr std::string_view ResultSignature = "lacunex-result";
inline constexpr std::int32_t ResultVersion = 1;
// The answers that are not a position's number, with the word the file writes: the
// picture's right border ("border") for where a rectangle stops; yes or no ("yes",
// "no") for a height test or a new best; the part the sweep goes on with at D ("upper",
// "lower", "none").
inline constexpr std::int32_t BorderAnswer = -1;
inline constexpr std::int32_t YesAnswer = -2;
inline constexpr std::int32_t NoAnswer = -3;
inline constexpr std::int32_t UpperPartAnswer = -4;
inline constexpr std::int32_t LowerPartAnswer = -5;
inline constexpr std::int32_t NoPartAnswer = -6;

// One answered question.
struct ResultRow {
    std::int32_t question = 0;
    // The kind of question, as its word: "right-side", "height-test", "new-best" or
    // "part-choice".
    std::string kind;
    std::int32_t answer = 0;   // a position's number, or one of the answers above
    std::int32_t expected = 0; // the same
    bool right = false;
    bool hinted = false;
    friend bool operator==(const ResultRow &, const ResultRow &) = default;
};

struct StudentResult {
    std::string student;
    std::string lesson; // the lesson's title; empty for a set that is not a lesson
    std::uint64_t fingerprint = 0;
    std::string date; // UTC, ISO 8601
    std::int32_t minHeight = 0;
    std::optional<std::uint64_t> variantSeed; // with a variant per student
    std::vector<Position> positions;          // without one
    std::int32_t right = 0;
    std::int32_t answered = 0;
    std::int32_t questions = 0;
    std::int32_t hinted = 0;
    bool interrupted = false;
    std::vector<ResultRow> rows;
    friend bool operator==(const StudentResult &, const StudentResult &) = default;
};

// The lesson's fingerprint: FNV-1a (64 bits) of the lesson's text as formatLesson writes
// it with its title, notes and bookmarks left out, so that it names the exercise the
// lesson asks for (positions, minimum height, exercise, variants and seed) and a title or
// a note mended later does not set apart the results of one class. Written as 16
// lowercase hexadecimal digits.
std::uint64_t lessonFingerprint(const Lesson &lesson);
std::string fingerprintText(std::uint64_t fingerprint);

std::string formatResult(const StudentResult &result);

// Why a result file is refused.
enum class ResultProblem : std::uint8_t {
    None,
    NotAResult,     // the first line is not "lacunex-result" and a version
    UnknownVersion, // a version this program does not read
    BadField,       // a field's value is not what it may hold (field names it)
    MissingField,   // a field never appears (field names it)
    BadRow,         // a question's row is not six values of their kinds
    TooLarge,       // more bytes than a result can hold
};

// A refusal: what, on which line (1 = the first; 0 when no line is at fault), and the
// field at fault.
struct ResultError {
    ResultProblem problem = ResultProblem::None;
    std::int32_t line = 0;
    std::string field;
};

// Bytes a result file may hold at most.
inline constexpr std::size_t MaxResultBytes = std::size_t{1} << 22;

// Reads a result file; nothing when it is refused, with why in `error`.
std::optional<StudentResult> parseResult(std::string_view bytes, ResultError &error);

} // namespace lacunex::posfile
