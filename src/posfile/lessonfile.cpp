#include "lessonfile.h"

#include "decimaltext.h"
#include "settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace lacunex::posfile {

namespace {

// Written at every line end; the parser accepts both LF and CRLF.
constexpr std::string_view LineEnd = "\r\n";
// A UTF-8 byte order mark is skipped on reading and never written.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ExerciseRightSide = "right-side";
constexpr std::string_view ExerciseEveryDecision = "every-decision";
constexpr std::string_view On = "on";
constexpr std::string_view Off = "off";

// The keys of version 1.
constexpr std::string_view TitleKey = "title";
constexpr std::string_view MinHeightKey = "min-height";
constexpr std::string_view ExerciseKey = "exercise";
constexpr std::string_view VariantKey = "variant-per-student";
constexpr std::string_view SeedKey = "seed";
constexpr std::string_view BookmarkKey = "bookmark";
constexpr std::string_view NoteKey = "note";
constexpr std::string_view PositionKey = "position";
// Keys that appear exactly once, in the order they are written.
constexpr std::array<std::string_view, 5> SingleKeys = {TitleKey, MinHeightKey, ExerciseKey,
                                                        VariantKey, SeedKey};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text with control characters (line ends included) as blanks.
std::string oneLine(std::string_view text)
{
    // Turning control characters into spaces keeps a title or note on one line when written, so a
    // note "a\nb" is written as "a b" and reads back that way.
    std::string line(text);
    for (char &c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    return line;
}

void appendField(std::string &text, std::string_view key, std::string_view value)
{
    text += key;
    text += ':';
    // An empty value gives "key:" with no trailing space; the parser trims, so an empty title
    // comes back empty.
    if (!value.empty()) {
        text += ' ';
        text += value;
    }
    text += LineEnd;
}

// Whether the text is valid UTF-8 without control characters other than the tab.
bool isCleanText(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // The tab is the only control character allowed; a CR left inside a line is refused
            // here.
            if ((lead < 0x20 && lead != '\t') || lead == 0x7F)
                return false;
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        // The lead byte ranges leave out 0xC0, 0xC1 and 0xF5 and above: those bytes can only start
        // overlong forms or values beyond U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is refused.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            // Each continuation byte adds six bits. For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        constexpr std::array<std::uint32_t, 5> Smallest = {0, 0, 0x80, 0x800, 0x10000};
        // Smallest is indexed by length, so E0 80 80, which decodes to 0, is refused for being
        // below 0x800.
        if (code < Smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// Reads the lines after the first one into a lesson.
class LessonParser {
public:
    std::optional<Lesson> parse(std::string_view bytes, LessonError &error);

private:
    // Handles one line; false once it is refused.
    bool line(std::string_view text);
    bool field(std::string_view key, std::string_view value, std::string_view raw);
    bool position(std::string_view value);
    // Always returns false, so callers can return fail(...). It records the line being handled.
    bool fail(LessonProblem problem, std::string_view field = {})
    {
        error_.problem = problem;
        error_.line = lineNumber_;
        error_.field = std::string(field);
        return false;
    }

    Lesson lesson_;
    LessonError error_;
    std::int32_t lineNumber_ = 1;
    // Indexed like SingleKeys; used to refuse repeats and to report missing keys.
    std::array<bool, SingleKeys.size()> seen_{};
    // Indexed by position number, which decimal() keeps within 0 .. MaxPositions - 1.
    std::array<bool, MaxPositions> numberSeen_{};
};

std::optional<Lesson> LessonParser::parse(std::string_view bytes, LessonError &error)
{
    if (bytes.size() > MaxLessonBytes) {
        error = {LessonProblem::TooLarge, 0, {}, {}};
        return std::nullopt;
    }
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    bool first = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        // When no LF is found, the rest is the last line. A final LF leaves nothing, so no empty
        // extra line is counted.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        if (first) {
            first = false;
            // The signature must be followed by a space; a line holding only the signature is not
            // a lesson.
            if (!text.starts_with(LessonSignature) || text.size() <= LessonSignature.size() ||
                text[LessonSignature.size()] != ' ') {
                fail(LessonProblem::NotALesson);
                error = error_;
                return std::nullopt;
            }
            // The version is compared as text with the decimal form of LessonVersion, so a leading
            // zero or a suffix makes it an unknown version.
            const std::string_view version = trimmed(text.substr(LessonSignature.size()));
            if (version != std::to_string(LessonVersion)) {
                fail(LessonProblem::UnknownVersion);
                // Made one line because it is shown inside the error sentence.
                error_.version = oneLine(version);
                error = error_;
                return std::nullopt;
            }
        } else if (!line(text)) {
            error = error_;
            return std::nullopt;
        }
        ++lineNumber_;
    }
    // Empty input, or input holding only a byte order mark, never reaches the signature check.
    if (first) {
        fail(LessonProblem::NotALesson);
        error = error_;
        return std::nullopt;
    }
    lineNumber_ = 0;
    // Only the first missing key is reported, in SingleKeys order.
    for (std::size_t i = 0; i < SingleKeys.size(); ++i) {
        if (!seen_[i]) {
            fail(LessonProblem::MissingField, SingleKeys[i]);
            error = error_;
            return std::nullopt;
        }
    }
    if (lesson_.positions.empty()) {
        fail(LessonProblem::MissingField, PositionKey);
        error = error_;
        return std::nullopt;
    }
    error = {};
    return lesson_;
}

bool LessonParser::line(std::string_view text)
{
    // Blank lines make a hand-edited lesson easier to read.
    if (trimmed(text).empty())
        return true;
    // Only the first colon splits the line, so "note: a: b" gives the note "a: b".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return fail(LessonProblem::BadLine);
    const std::string_view key = trimmed(text.substr(0, colon));
    std::string_view raw = text.substr(colon + 1);
    // Only one space after the colon is dropped from raw, so a note keeps any further indentation
    // and its trailing blanks.
    if (raw.starts_with(' '))
        raw.remove_prefix(1);
    // The whole line is checked, key included. The key is named in the error only when it is clean
    // itself, so bad bytes never reach the message.
    if (!isCleanText(text))
        return fail(LessonProblem::BadText, isCleanText(key) ? key : std::string_view{});
    return field(key, trimmed(raw), raw);
}

bool LessonParser::field(std::string_view key, std::string_view value, std::string_view raw)
{
    // Notes and bookmarks may repeat, so they are handled before the single keys; a bookmark must
    // be at least 1.
    if (key == NoteKey) {
        lesson_.notes.emplace_back(raw);
        return true;
    }
    if (key == BookmarkKey) {
        const auto step = decimal<std::int32_t>(value, 1, std::numeric_limits<std::int32_t>::max());
        if (!step)
            return fail(LessonProblem::BadNumber, key);
        lesson_.bookmarks.push_back(*step);
        return true;
    }
    if (key == PositionKey)
        return position(value);

    // A key is unknown only once it is neither repeatable nor one of SingleKeys.
    const auto single = std::find(SingleKeys.begin(), SingleKeys.end(), key);
    if (single == SingleKeys.end())
        return fail(LessonProblem::UnknownField, key);
    bool &seen = seen_[static_cast<std::size_t>(single - SingleKeys.begin())];
    if (seen)
        return fail(LessonProblem::RepeatedField, key);
    seen = true;
    if (key == TitleKey) {
        lesson_.title = std::string(value);
    } else if (key == MinHeightKey) {
        const auto height = decimal<std::int32_t>(value, LowestMinHeight, HighestMinHeight);
        if (!height)
            return fail(LessonProblem::BadNumber, key);
        lesson_.minHeight = *height;
    } else if (key == ExerciseKey) {
        // Values are matched exactly, case included.
        if (value != ExerciseRightSide && value != ExerciseEveryDecision)
            return fail(LessonProblem::BadValue, key);
        lesson_.exercise =
            value == ExerciseRightSide ? LessonExercise::RightSide : LessonExercise::EveryDecision;
    } else if (key == VariantKey) {
        if (value != On && value != Off)
            return fail(LessonProblem::BadValue, key);
        lesson_.variantPerStudent = value == On;
    } else {
        // The full uint64 range is allowed; decimal() refuses values that overflow through
        // from_chars.
        const auto seed =
            decimal<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
        if (!seed)
            return fail(LessonProblem::BadNumber, key);
        lesson_.seed = *seed;
    }
    return true;
}

bool LessonParser::position(std::string_view value)
{
    std::array<std::string_view, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t separator = value.find(';');
        // The first two parts must end in ';' and the last must not. "1;2" fails at its second
        // part and "1;2;3;4" at its third.
        if ((separator == std::string_view::npos) != (i == parts.size() - 1))
            return fail(LessonProblem::BadNumber, PositionKey);
        parts[i] = trimmed(value.substr(0, separator));
        value.remove_prefix(separator == std::string_view::npos ? value.size() : separator + 1);
    }
    const auto number = decimal<std::int32_t>(parts[0], 0, MaxPositions - 1);
    const auto x = decimal<std::int32_t>(parts[1], 0, PictureWidth - 1);
    const auto y = decimal<std::int32_t>(parts[2], 0, PictureHeight - 1);
    if (!number || !x || !y)
        return fail(LessonProblem::BadNumber, PositionKey);
    // Checked before the repeat test, so a position beyond the limit is reported as too many
    // positions.
    if (lesson_.positions.size() == MaxPositions)
        return fail(LessonProblem::TooManyPositions, PositionKey);
    bool &seen = numberSeen_[static_cast<std::size_t>(*number)];
    if (seen)
        return fail(LessonProblem::RepeatedPosition, PositionKey);
    seen = true;
    // Positions are kept in file order, not sorted by number.
    lesson_.positions.push_back({*x, *y, static_cast<std::uint8_t>(*number)});
    return true;
}

} // namespace

std::string formatLesson(const Lesson &lesson)
{
    std::string text;
    text += LessonSignature;
    text += ' ';
    text += std::to_string(LessonVersion);
    text += LineEnd;
    // Trimmed here because the parser trims the value it reads back.
    appendField(text, TitleKey, trimmed(oneLine(lesson.title)));
    appendField(text, MinHeightKey, std::to_string(lesson.minHeight));
    appendField(text, ExerciseKey,
                lesson.exercise == LessonExercise::RightSide ? ExerciseRightSide
                                                             : ExerciseEveryDecision);
    appendField(text, VariantKey, lesson.variantPerStudent ? On : Off);
    appendField(text, SeedKey, std::to_string(lesson.seed));
    for (const std::int32_t step : lesson.bookmarks)
        appendField(text, BookmarkKey, std::to_string(step));
    for (const std::string &note : lesson.notes)
        appendField(text, NoteKey, oneLine(note));
    for (const Position &p : lesson.positions)
        appendField(text, PositionKey,
                    std::to_string(static_cast<unsigned>(p.number)) + ';' + std::to_string(p.x) +
                        ';' + std::to_string(p.y));
    return text;
}

bool startsLikeLesson(std::string_view bytes)
{
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    // Checks only the signature and the space after it; the version is checked only by
    // parseLesson.
    return bytes.starts_with(LessonSignature) && bytes.size() > LessonSignature.size() &&
           bytes[LessonSignature.size()] == ' ';
}

std::optional<Lesson> parseLesson(std::string_view bytes, LessonError &error)
{
    // A new parser for each call, since it keeps the lesson, the seen flags and the line number as
    // state.
    return LessonParser().parse(bytes, error);
}

} // namespace lacunex::posfile
