// Lesson files: the written text, a round trip, refused lessons, and reading one from disk
// beside positions files.
#include "lessonfile.h"
#include "positionsfilereader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using lacunex::MaxPositions;
using lacunex::Position;
using lacunex::posfile::formatLesson;
using lacunex::posfile::Lesson;
using lacunex::posfile::LessonError;
using lacunex::posfile::LessonProblem;
using lacunex::posfile::parseLesson;

// Builds a lesson that sets every field: notes with a semicolon, guillemets, a percent sign, an
// empty note and a note with leading blanks and a colon. The exercise is left at its default,
// which ExampleText expects to be written as right-side.
Lesson exampleLesson()
{
    Lesson lesson;
    lesson.title = "Le rectangle qui touche le bord";
    lesson.notes = {"Première ligne ; avec « guillemets » et 100 %.", "",
                    "  Retrait gardé: deux-points aussi"};
    lesson.minHeight = 37;
    lesson.bookmarks = {3, 7, 12};
    lesson.variantPerStudent = true;
    // 18446744073709551615 is 2^64 − 1, the largest 64-bit unsigned value, so the text must carry
    // the seed without rounding or sign trouble.
    lesson.seed = 18446744073709551615ULL;
    // Each Position is {x, y, number}, but the text writes number;x;y, so {300, 400, 2} becomes
    // "position: 2;300;400". 1199 and 799 are the largest coordinates the refusal cases below
    // still accept.
    lesson.positions = {{300, 400, 2}, {1199, 0, 0}, {0, 799, 255}};
    return lesson;
}

// The exact bytes formatLesson must give for exampleLesson(). Lines end in CRLF, and fields come
// in a fixed order whatever order the Lesson was filled in. The empty note is written as "note:"
// with nothing after the colon. Reading back the third note must remove only the one blank after
// "note:" and keep the two blanks of the note itself.
constexpr std::string_view ExampleText = "Lacunex lesson 1\r\n"
                                         "title: Le rectangle qui touche le bord\r\n"
                                         "min-height: 37\r\n"
                                         "exercise: right-side\r\n"
                                         "variant-per-student: on\r\n"
                                         "seed: 18446744073709551615\r\n"
                                         "bookmark: 3\r\n"
                                         "bookmark: 7\r\n"
                                         "bookmark: 12\r\n"
                                         "note: Première ligne ; avec « guillemets » et 100 %.\r\n"
                                         "note:\r\n"
                                         "note:   Retrait gardé: deux-points aussi\r\n"
                                         "position: 2;300;400\r\n"
                                         "position: 0;1199;0\r\n"
                                         "position: 255;0;799\r\n";

// Checks one text in both directions: writing must match byte for byte, and reading must give an
// equal Lesson. On success the error must be reset to None.
TEST(LessonFile, WritesTheExampleAndReadsItBack)
{
    const Lesson lesson = exampleLesson();
    EXPECT_EQ(formatLesson(lesson), ExampleText);
    LessonError error;
    const auto read = parseLesson(ExampleText, error);
    // The problem is printed as its number and its line, and only when the read fails.
    ASSERT_TRUE(read) << static_cast<int>(error.problem) << " line " << error.line;
    EXPECT_EQ(*read, lesson);
    EXPECT_EQ(error.problem, LessonProblem::None);
}

// With MaxPositions entries, x = 4i stays at or below 1020 and y = 799 − 3i stays at or above 34.
// The number 255 − i runs down to 0, so no number repeats. The empty title, zero seed and default
// variant flag must also survive the round trip.
TEST(LessonFile, RoundTripsAFullSetAndAnEmptyTitleWithVariantsOff)
{
    Lesson lesson;
    lesson.title = "";
    lesson.seed = 0;
    lesson.exercise = lacunex::posfile::LessonExercise::EveryDecision;
    for (int i = 0; i < MaxPositions; ++i)
        lesson.positions.push_back({i * 4, 799 - i * 3, static_cast<std::uint8_t>(255 - i)});
    LessonError error;
    const std::string text = formatLesson(lesson);
    // The CRLF on both sides makes sure "exercise: every-decision" is a whole line and not part of
    // another.
    EXPECT_NE(text.find("\r\nexercise: every-decision\r\n"), std::string::npos);
    const auto read = parseLesson(text, error);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, lesson);
}

// Each CR, LF or tab becomes one blank: "a\r\nb\tc" reads back as "a  b c", with two blanks for
// the CR and LF pair. This keeps every field on one line.
TEST(LessonFile, WritesLineEndsInsideATitleOrANoteAsBlanks)
{
    Lesson lesson = exampleLesson();
    lesson.title = "deux\nlignes";
    lesson.notes = {"a\r\nb\tc"};
    LessonError error;
    const auto read = parseLesson(formatLesson(lesson), error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, "deux lignes");
    EXPECT_EQ(read->notes, std::vector<std::string>{"a  b c"});
}

// The reader must skip a byte order mark before the header, accept LF line ends, skip a blank line
// and trim blanks around the field name and its value. Here the title "   Titre  " reads as
// "Titre". bookmark and note are missing, so both must be optional. "4 ; 10 ; 20" gives number 4,
// x 10, y 20.
TEST(LessonFile, ReadsLineFeedsABlankLinesAByteOrderMarkAndFieldsInAnyOrder)
{
    LessonError error;
    const auto read = parseLesson("\xEF\xBB\xBFLacunex lesson 1\n"
                                  "position: 4 ; 10 ; 20\n"
                                  "\n"
                                  "seed:7\n"
                                  "  variant-per-student :  off  \n"
                                  "exercise: right-side\n"
                                  "min-height: 4\n"
                                  "title:   Titre  \n",
                                  error);
    ASSERT_TRUE(read) << static_cast<int>(error.problem) << " line " << error.line;
    EXPECT_EQ(read->title, "Titre");
    EXPECT_EQ(read->minHeight, 4);
    EXPECT_EQ(read->seed, 7u);
    EXPECT_FALSE(read->variantPerStudent);
    EXPECT_EQ(read->positions, (std::vector<Position>{{10, 20, 4}}));
}

// Only the start of the text is judged. "Lacunex lesson " followed by any digit is enough, so
// version 9 passes here and is refused later by parseLesson. A byte order mark is skipped first.
// "lessons" and a cut-off header do not pass.
TEST(LessonFile, TellsALessonFromAPositionsFile)
{
    EXPECT_TRUE(lacunex::posfile::startsLikeLesson("Lacunex lesson 1\r\n"));
    EXPECT_TRUE(lacunex::posfile::startsLikeLesson("\xEF\xBB\xBFLacunex lesson 9"));
    EXPECT_FALSE(lacunex::posfile::startsLikeLesson("Lacunex lessons 1"));
    EXPECT_FALSE(lacunex::posfile::startsLikeLesson("0;300;400\r\n"));
    EXPECT_FALSE(lacunex::posfile::startsLikeLesson("Lacunex lesso"));
}

// The required lines, to which each bad case adds or from which it takes.
std::string lessonWith(std::string_view extra, std::string_view without = {})
{
    std::string text = "Lacunex lesson 1\n";
    for (std::string_view line : {"title: T\n", "min-height: 20\n", "exercise: right-side\n",
                                  "variant-per-student: off\n", "seed: 1\n", "position: 0;1;1\n"})
        if (without.empty() || !line.starts_with(without))
            text += line;
    text += extra;
    return text;
}

// One refusal case: the text to parse and the exact problem, line and field the error must report.
struct BadLesson {
    // Printed with each failed expectation, so the case can be found.
    const char *what;
    std::string text;
    LessonProblem problem;
    // 0 when the problem belongs to the whole text, such as a missing field or a text that is too
    // large.
    std::int32_t line;
    // The field name the error names, empty when the problem is not tied to a field.
    std::string field;
};

TEST(LessonFile, RefusesBadLessonsNamingTheLineAndTheField)
{
    std::string tooMany = lessonWith("");
    for (int i = 1; i <= MaxPositions; ++i)
        tooMany += "position: " + std::to_string(i % MaxPositions) + ";5;5\n";
    const std::vector<BadLesson> cases = {
        {"empty file", "", LessonProblem::NotALesson, 1, ""},
        {"other first line", "Lacunex lesson\n", LessonProblem::NotALesson, 1, ""},
        {"unknown version", "Lacunex lesson 2\ntitle: T\n", LessonProblem::UnknownVersion, 1, ""},
        {"version not a number", "Lacunex lesson 1.0\n", LessonProblem::UnknownVersion, 1, ""},
        {"line without colon", lessonWith("bookmark 3\n"), LessonProblem::BadLine, 8, ""},
        {"unknown field", lessonWith("colour: red\n"), LessonProblem::UnknownField, 8, "colour"},
        {"field twice", lessonWith("title: U\n"), LessonProblem::RepeatedField, 8, "title"},
        {"height too small", lessonWith("", "min-height") + "min-height: 3\n",
         LessonProblem::BadNumber, 7, "min-height"},
        {"height not a number", lessonWith("", "min-height") + "min-height: vingt\n",
         LessonProblem::BadNumber, 7, "min-height"},
        {"negative seed", lessonWith("", "seed") + "seed: -1\n", LessonProblem::BadNumber, 7,
         "seed"},
        {"seed beyond 64 bits", lessonWith("", "seed") + "seed: 18446744073709551616\n",
         LessonProblem::BadNumber, 7, "seed"},
        {"bookmark zero", lessonWith("bookmark: 0\n"), LessonProblem::BadNumber, 8, "bookmark"},
        {"position outside", lessonWith("position: 1;1200;5\n"), LessonProblem::BadNumber, 8,
         "position"},
        {"position number 256", lessonWith("position: 256;5;5\n"), LessonProblem::BadNumber, 8,
         "position"},
        {"position with two fields", lessonWith("position: 1;5\n"), LessonProblem::BadNumber, 8,
         "position"},
        {"position with four fields", lessonWith("position: 1;5;5;5\n"), LessonProblem::BadNumber,
         8, "position"},
        {"hexadecimal position", lessonWith("position: 1;$10;5\n"), LessonProblem::BadNumber, 8,
         "position"},
        {"position number twice", lessonWith("position: 0;9;9\n"), LessonProblem::RepeatedPosition,
         8, "position"},
        {"too many positions", tooMany, LessonProblem::TooManyPositions, 263, "position"},
        {"variant flag unknown", lessonWith("", "variant") + "variant-per-student: oui\n",
         LessonProblem::BadValue, 7, "variant-per-student"},
        {"exercise unknown", lessonWith("", "exercise") + "exercise: guess\n",
         LessonProblem::BadValue, 7, "exercise"},
        {"note not UTF-8", lessonWith("note: caf\xE9\n"), LessonProblem::BadText, 8, "note"},
        {"overlong UTF-8", lessonWith("note: \xC0\xAF\n"), LessonProblem::BadText, 8, "note"},
        {"control character", lessonWith("title: a\x01z\n", "title"), LessonProblem::BadText, 7,
         "title"},
        {"title missing", lessonWith("", "title"), LessonProblem::MissingField, 0, "title"},
        {"seed missing", lessonWith("", "seed"), LessonProblem::MissingField, 0, "seed"},
        {"no position", lessonWith("", "position"), LessonProblem::MissingField, 0, "position"},
        {"too large", lessonWith(std::string(lacunex::posfile::MaxLessonBytes, ' ')),
         LessonProblem::TooLarge, 0, ""},
    };
    // problem, line and field are all checked, so a right problem reported on a wrong line still
    // fails the case.
    for (const BadLesson &c : cases) {
        LessonError error;
        EXPECT_FALSE(parseLesson(c.text, error)) << c.what;
        EXPECT_EQ(error.problem, c.problem) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.field, c.field) << c.what;
    }
}

// A file on disk read as the window and the command line read it.
class LessonOnDisk : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in the buffer itself, which is why pattern.data() is passed and
    // pattern then holds the folder's name. A failed ASSERT in SetUp skips the test body.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "lacunex-lesson-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Removes the folder and everything written into it.
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the text and reads it back in pieces of `piece` bytes.
    void read(std::string_view text, lacunex::posfile::PositionsFileReader &reader,
              std::size_t piece)
    {
        // Every call writes the same path, so a later call overwrites the earlier file.
        const fs::path path = dir_ / "file";
        // The temporary stream is flushed and closed at the end of this statement, before the
        // reader opens the path. Binary mode keeps the CRLF bytes as written.
        std::ofstream(path, std::ios::binary) << text;
        std::string error;
        ASSERT_TRUE(reader.open(path.string(), error)) << error;
        // readSome takes at most `piece` bytes per call, so small pieces split the header and its
        // lines across calls.
        while (!reader.done())
            ASSERT_TRUE(reader.readSome(piece, error)) << error;
    }

    fs::path dir_;
};

// Pieces of 1 byte, 5 bytes and 64 KiB must all give the same lesson, from one byte at a time up
// to the whole file in one read.
TEST_F(LessonOnDisk, ReadsALessonWholeWithItsPositionsAsTheResult)
{
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 16}) {
        lacunex::posfile::PositionsFileReader reader;
        read(ExampleText, reader, piece);
        ASSERT_TRUE(reader.isLesson());
        ASSERT_TRUE(reader.lesson());
        EXPECT_EQ(*reader.lesson(), exampleLesson());
        // The lesson's positions become the reader's result in lesson order, and the result counts
        // as a saved layout.
        ASSERT_EQ(reader.result().count, 3);
        EXPECT_TRUE(reader.result().savedLayout);
        EXPECT_EQ(reader.result().positions[2], (Position{0, 799, 255}));
    }
}

TEST_F(LessonOnDisk, RefusesABadLessonWithoutPositionsAndReadsPositionsFilesAsBefore)
{
    lacunex::posfile::PositionsFileReader lesson;
    read("Lacunex lesson 3\r\nposition: 0;1;1\r\n", lesson, 4);
    EXPECT_TRUE(lesson.isLesson());
    EXPECT_FALSE(lesson.lesson());
    EXPECT_EQ(lesson.lessonError().problem, LessonProblem::UnknownVersion);
    EXPECT_EQ(lesson.result().count, 0);

    const std::vector<std::pair<std::string_view, int>> positionsFiles = {
        {"1;2\n", 1}, {"10;20\r\n30;40\r\n50;60", 3}, {"Lacunex lesso", 0}};
    for (const auto &[text, count] : positionsFiles) {
        lacunex::posfile::PositionsFileReader reader;
        // Pieces of 3 bytes: the choice between lesson and positions file must hold even when the
        // first piece is shorter than the header.
        read(text, reader, 3);
        EXPECT_FALSE(reader.isLesson()) << text;
        EXPECT_FALSE(reader.lesson());
        EXPECT_EQ(reader.result().count, count) << text;
    }
}

} // namespace
