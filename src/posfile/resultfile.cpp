/*
 * Writes a student's result as CSV text and reads it back, refusing any text not in that shape.
 * formatResult writes the signature line, one "name,value" line per Field in FieldNames order, a
 * blank line, the rows header, then one line per question. parseResult splits the text into lines
 * and fields with csvFields and checks the signature and version on the first line. Until the rows
 * header it fills a StudentResult through readField; after the header each line becomes a row
 * through readRow. Field and FieldNames share their indexes, and the seen flags refuse any field
 * that repeats or never appears.
 */
#include "resultfile.h"

#include "decimaltext.h"
#include "settings.h"
#include "variant.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <utility>

namespace lacunex::posfile {

namespace {

// Added after every written line, so written files end lines in CR LF; parseResult drops the CR
// when reading.
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Yes = "yes";
constexpr std::string_view No = "no";
// The answers that are not a position's number, by their value.
constexpr std::array<std::pair<std::int32_t, std::string_view>, 6> AnswerWords = {{
    {BorderAnswer, "border"},
    {YesAnswer, "yes"},
    {NoAnswer, "no"},
    {UpperPartAnswer, "upper"},
    {LowerPartAnswer, "lower"},
    {NoPartAnswer, "none"},
}};
// Matched as a whole line by parseResult, so the table is only found when its header is exactly
// this text.
constexpr std::string_view RowsHeader = "question,kind,answer,expected,right,hinted";

// The fields, in the order they are written; each appears once.
enum Field : std::size_t {
    // The values index both FieldNames and the seen flags in parseResult, so a new field needs its
    // name at the same index, and FieldCount must stay last since it sizes both arrays.
    Student,
    LessonTitle,
    Fingerprint,
    Date,
    MinHeight,
    VariantSeed,
    Positions,
    Right,
    Answered,
    Questions,
    Hinted,
    Interrupted,
    FieldCount,
};
constexpr std::array<std::string_view, FieldCount> FieldNames = {
    "student",   "lesson", "fingerprint", "date",      "min-height", "variant-seed",
    "positions", "right",  "answered",    "questions", "hinted",     "interrupted"};

// The value as a CSV field: quoted when it holds a comma, a quote or a line end.
std::string csvField(std::string_view value)
{
    // Line ends become blanks before any quoting, so a value always stays on one line; reading
    // gives back the blank, not the line end.
    std::string text(value);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // A value without a comma or a quote is written as it is; a"b,c becomes "a""b,c" with its
    // quote doubled.
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// A line's CSV fields; nothing when a quote is not closed.
std::optional<std::vector<std::string>> csvFields(std::string_view line)
{
    // Starts with one empty field, so an empty line gives one empty field and n commas outside
    // quotes give n + 1 fields.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one quote, a single quote ends the quoting and a
            // comma is kept as text; quoting can also begin mid-field, so a"b,c"d reads as one
            // field ab,cd.
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // One quote left open refuses the whole line; parseResult then reports it as not a result, a
    // bad field or a bad row, depending on where the line lies.
    if (quoted)
        return std::nullopt;
    return fields;
}

// Only the exact lowercase words are accepted; "Yes" or " yes" give nothing.
std::optional<bool> yesNo(std::string_view text)
{
    if (text == Yes)
        return true;
    if (text == No)
        return false;
    return std::nullopt;
}

// Answer codes with a word in AnswerWords are written as that word and any other value as its
// decimal number, so BorderAnswer gives "border" and 7 gives "7".
std::string answerText(std::int32_t answer)
{
    for (const auto &[value, word] : AnswerWords)
        if (value == answer)
            return std::string(word);
    return std::to_string(answer);
}

// The words are tried first; any other text is read as a number passed to decimal with the range 0
// .. MaxPositions - 1.
std::optional<std::int32_t> answerValue(std::string_view text)
{
    for (const auto &[value, word] : AnswerWords)
        if (word == text)
            return value;
    return decimal<std::int32_t>(text, 0, MaxPositions - 1);
}

// "number;x;y" separated by blanks.
std::optional<std::vector<Position>> positionsValue(std::string_view text)
{
    // Splits on single blanks and skips empty items, so doubled, leading or trailing blanks do no
    // harm: "0;1;2  3;4;5 " gives two positions.
    std::vector<Position> positions;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view item = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (item.empty())
            continue;
        const std::size_t first = item.find(';');
        // The second ";" is looked for after the first, and everything after it is y's text.
        const std::size_t second = item.find(';', first == std::string_view::npos ? 0 : first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            return std::nullopt;
        const auto number = decimal<std::int32_t>(item.substr(0, first), 0, MaxPositions - 1);
        const auto x =
            decimal<std::int32_t>(item.substr(first + 1, second - first - 1), 0, PictureWidth - 1);
        const auto y = decimal<std::int32_t>(item.substr(second + 1), 0, PictureHeight - 1);
        // One bad item, or an item beyond MaxPositions, refuses the whole value; no position is
        // dropped on its own.
        if (!number || !x || !y || positions.size() == MaxPositions)
            return std::nullopt;
        positions.push_back({*x, *y, static_cast<std::uint8_t>(*number)});
    }
    return positions;
}

// Exactly 16 lowercase hexadecimal digits, as fingerprintText writes them; from_chars alone would
// also take uppercase digits, so the all_of check refuses "4F1C0A93D2E7B856".
std::optional<std::uint64_t> hexadecimal(std::string_view text)
{
    if (text.size() != 16)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (status != std::errc() || end != text.data() + text.size() ||
        !std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        return std::nullopt;
    return value;
}

// Reads one field's value into the result; false when it is not what it may hold.
bool readField(Field field, std::string_view value, StudentResult &result)
{
    constexpr std::int32_t MostQuestions = std::numeric_limits<std::int32_t>::max();
    // Stores the value only when it converts, leaving the counter as it was when it is refused.
    const auto count = [&](std::int32_t &into) {
        const auto n = decimal<std::int32_t>(value, 0, MostQuestions);
        if (n)
            into = *n;
        return n.has_value();
    };
    switch (field) {
    case Student:
        result.student = std::string(value);
        return !value.empty();
    case LessonTitle:
        result.lesson = std::string(value);
        return true;
    // A refused value may still leave something in result, but parseResult stops at the first
    // false, so that value is never returned.
    case Fingerprint: {
        const auto f = hexadecimal(value);
        result.fingerprint = f.value_or(0);
        return f.has_value();
    }
    case Date:
        result.date = std::string(value);
        return true;
    case MinHeight: {
        const auto h = decimal<std::int32_t>(value, LowestMinHeight, HighestMinHeight);
        result.minHeight = h.value_or(0);
        return h.has_value();
    }
    case VariantSeed: {
        // An empty seed is allowed and leaves variantSeed unset, which is how a set written out as
        // positions is marked.
        if (value.empty())
            return true;
        const auto seed =
            decimal<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
        result.variantSeed = seed;
        return seed.has_value();
    }
    case Positions: {
        auto positions = positionsValue(value);
        if (positions)
            result.positions = std::move(*positions);
        return positions.has_value();
    }
    case Right:
        return count(result.right);
    case Answered:
        return count(result.answered);
    case Questions:
        return count(result.questions);
    case Hinted:
        return count(result.hinted);
    case Interrupted: {
        const auto on = yesNo(value);
        result.interrupted = on.value_or(false);
        return on.has_value();
    }
    // Reached only with FieldCount, which parseResult never passes since its fields come from
    // FieldNames indexes.
    default:
        return false;
    }
}

std::optional<ResultRow> readRow(const std::vector<std::string> &fields)
{
    // A row must have six fields and a non-empty kind; the kind's word is not checked against a
    // list, and the question number starts at 1.
    if (fields.size() != 6 || fields[1].empty())
        return std::nullopt;
    const auto question =
        decimal<std::int32_t>(fields[0], 1, std::numeric_limits<std::int32_t>::max());
    const auto answer = answerValue(fields[2]);
    const auto expected = answerValue(fields[3]);
    const auto right = yesNo(fields[4]);
    const auto hinted = yesNo(fields[5]);
    if (!question || !answer || !expected || !right || !hinted)
        return std::nullopt;
    return ResultRow{*question, fields[1], *answer, *expected, *right, *hinted};
}

} // namespace

std::uint64_t lessonFingerprint(const Lesson &lesson)
{
    // Works on a copy, so the caller's lesson keeps its title, notes and bookmarks.
    Lesson exercise = lesson;
    exercise.title.clear();
    exercise.notes.clear();
    exercise.bookmarks.clear();
    return fnv1a64(formatLesson(exercise));
}

std::string fingerprintText(std::uint64_t fingerprint)
{
    std::array<char, 16> digits{};
    // Fills from the last digit backwards, 4 bits at a time, so the text is always 16 digits with
    // leading zeros: 0x1F gives 000000000000001f.
    for (std::size_t i = digits.size(); i-- > 0; fingerprint >>= 4)
        digits[i] = "0123456789abcdef"[fingerprint & 0xFu];
    return {digits.begin(), digits.end()};
}

std::string formatResult(const StudentResult &result)
{
    std::string text;
    const auto line = [&text](std::string_view a, std::string_view b) {
        text += a;
        text += ',';
        text += b;
        text += LineEnd;
    };
    // The signature and version line that parseResult requires as the text's first line.
    line(ResultSignature, std::to_string(ResultVersion));
    std::string positions;
    for (const Position &p : result.positions) {
        if (!positions.empty())
            positions += ' ';
        // The number is cast to unsigned so that a byte-sized value prints as digits, not as a
        // character.
        positions += std::to_string(static_cast<unsigned>(p.number)) + ';' + std::to_string(p.x) +
                     ';' + std::to_string(p.y);
    }
    // The values follow Field order so that the loop below pairs each with FieldNames[i]; only the
    // free-text fields go through csvField, since the others hold only digits, letters, ";" and
    // blanks.
    const std::array<std::string, FieldCount> values = {
        csvField(result.student),
        csvField(result.lesson),
        fingerprintText(result.fingerprint),
        csvField(result.date),
        std::to_string(result.minHeight),
        result.variantSeed ? std::to_string(*result.variantSeed) : std::string(),
        positions,
        std::to_string(result.right),
        std::to_string(result.answered),
        std::to_string(result.questions),
        std::to_string(result.hinted),
        std::string(result.interrupted ? Yes : No)};
    for (std::size_t i = 0; i < FieldCount; ++i)
        line(FieldNames[i], values[i]);
    // A blank line, then the header, opens the table; parseResult skips blank lines and switches
    // to rows at the header.
    text += LineEnd;
    text += RowsHeader;
    text += LineEnd;
    for (const ResultRow &row : result.rows) {
        text += std::to_string(row.question) + ',' + csvField(row.kind) + ',' +
                answerText(row.answer) + ',' + answerText(row.expected) + ',' +
                std::string(row.right ? Yes : No) + ',' + std::string(row.hinted ? Yes : No);
        text += LineEnd;
    }
    return text;
}

std::optional<StudentResult> parseResult(std::string_view bytes, ResultError &error)
{
    error = {};
    if (bytes.size() > MaxResultBytes) {
        error.problem = ResultProblem::TooLarge;
        return std::nullopt;
    }
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    StudentResult result;
    std::array<bool, FieldCount> seen{};
    bool inRows = false;
    std::int32_t lineNumber = 0;
    // Records the line being read, so each refusal names it; lineNumber is set to 0 before the
    // final checks, which are about the whole file.
    const auto fail = [&](ResultProblem problem, std::string_view field = {}) {
        error = {problem, lineNumber, std::string(field)};
        return std::nullopt;
    };
    while (!bytes.empty()) {
        ++lineNumber;
        // Lines are split at LF only and a trailing CR is dropped, so CR LF and LF endings both
        // read the same.
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        const auto fields = csvFields(text);
        // The version is compared as text with the written number, so only "1" itself is accepted
        // and "01" is reported as an unknown version.
        if (lineNumber == 1) {
            if (!fields || fields->size() != 2 || (*fields)[0] != ResultSignature)
                return fail(ResultProblem::NotAResult);
            if ((*fields)[1] != std::to_string(ResultVersion))
                return fail(ResultProblem::UnknownVersion, (*fields)[1]);
            continue;
        }
        // Blank lines after the first are skipped anywhere, among the fields as among the rows.
        if (text.empty())
            continue;
        // The header switches to rows only once; a second header line is then read as a row and
        // refused, since "question" is not a number.
        if (!inRows && text == RowsHeader) {
            inRows = true;
            continue;
        }
        if (inRows) {
            const auto row = fields ? readRow(*fields) : std::nullopt;
            if (!row)
                return fail(ResultProblem::BadRow);
            result.rows.push_back(*row);
            continue;
        }
        // A field line with a quote left open, or without exactly two fields, is refused without
        // naming a field.
        if (!fields || fields->size() != 2)
            return fail(ResultProblem::BadField);
        const auto name = std::find(FieldNames.begin(), FieldNames.end(), (*fields)[0]);
        if (name == FieldNames.end())
            return fail(ResultProblem::BadField, (*fields)[0]);
        const auto field = static_cast<Field>(name - FieldNames.begin());
        // A repeated field is refused before its value is read, so the value from its first line
        // stays in result.
        if (seen[field] || !readField(field, (*fields)[1], result))
            return fail(ResultProblem::BadField, *name);
        seen[field] = true;
    }
    // An empty text, or one holding only a byte-order mark, never reaches its first line and is
    // reported as not a result.
    if (lineNumber == 0)
        return fail(ResultProblem::NotAResult);
    lineNumber = 0;
    for (std::size_t i = 0; i < FieldCount; ++i)
        if (!seen[i])
            return fail(ResultProblem::MissingField, FieldNames[i]);
    // Even with every field present, the rows header must appear; no rows after it is accepted.
    if (!inRows)
        return fail(ResultProblem::MissingField, "question");
    return result;
}

} // namespace lacunex::posfile
