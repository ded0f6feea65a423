// Result files: the written text, a round trip, refused files; the class table over
// hand-made results, with and without a variant per student.
#include "classtable.h"
#include "resultfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lacunex::posfile;

StudentResult exampleResult()
{
    StudentResult r;
    r.student = "Zoé \"la rapide\", Martin";
    r.lesson = "Le bord, à droite";
    r.fingerprint = 0x4f1c0a93d2e7b856ULL;
    r.date = "2026-12-18T14:05:09Z";
    r.minHeight = 20;
    // Each position is written as its third member, then x, then y, with spaces between positions;
    // this is why the expected text reads "7;300;400 3;600;200".
    r.positions = {{300, 400, 7}, {600, 200, 3}};
    r.right = 1;
    r.answered = 2;
    r.questions = 5;
    r.hinted = 1;
    r.interrupted = true;
    // Each row reads question, kind, answer, expected, right, hinted; the rows cover plain numbers
    // and every named answer, so each one's written word is checked.
    r.rows = {{1, "right-side", 7, 7, true, false},
              {2, "right-side", BorderAnswer, 3, false, true},
              {3, "height-test", NoAnswer, YesAnswer, false, false},
              {4, "new-best", YesAnswer, YesAnswer, true, false},
              {5, "part-choice", UpperPartAnswer, LowerPartAnswer, false, false},
              {6, "part-choice", NoPartAnswer, NoPartAnswer, true, false}};
    return r;
}

TEST(ResultFile, WritesItsFieldsThenItsQuestionsAndReadsThemBack)
{
    const StudentResult result = exampleResult();
    const std::string text = formatResult(result);
    // Line ends are CRLF, and a field holding a comma or quote is quoted with its quotes doubled.
    // The unset variant seed is written empty, and a blank line separates the fields from the
    // question table.
    EXPECT_EQ(text, "lacunex-result,1\r\n"
                    "student,\"Zoé \"\"la rapide\"\", Martin\"\r\n"
                    "lesson,\"Le bord, à droite\"\r\n"
                    "fingerprint,4f1c0a93d2e7b856\r\n"
                    "date,2026-12-18T14:05:09Z\r\n"
                    "min-height,20\r\n"
                    "variant-seed,\r\n"
                    "positions,7;300;400 3;600;200\r\n"
                    "right,1\r\nanswered,2\r\nquestions,5\r\nhinted,1\r\ninterrupted,yes\r\n"
                    "\r\n"
                    "question,kind,answer,expected,right,hinted\r\n"
                    "1,right-side,7,7,yes,no\r\n"
                    "2,right-side,border,3,no,yes\r\n"
                    "3,height-test,no,yes,no,no\r\n"
                    "4,new-best,yes,yes,yes,no\r\n"
                    "5,part-choice,upper,lower,no,no\r\n"
                    "6,part-choice,none,none,yes,no\r\n");
    ResultError error;
    EXPECT_EQ(parseResult(text, error), result);

    // The second trip checks an empty positions field and the largest 64-bit seed, which must come
    // back unchanged.
    StudentResult variant = result;
    variant.positions.clear();
    variant.variantSeed = 18446744073709551615ULL;
    EXPECT_EQ(parseResult(formatResult(variant), error), variant);
}

TEST(ResultFile, RefusesDamagedFilesNamingTheLine)
{
    const std::string good = formatResult(exampleResult());
    // Only the first occurrence of from is replaced.
    const auto replaced = [&good](const std::string &from, const std::string &to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char *name;
        std::string text;
        ResultProblem problem;
        int line;
        std::string field;
    };
    const std::vector<Case> cases = {
        {"empty", "", ResultProblem::NotAResult, 0, ""},
        {"a positions file", "0;300;400\r\n", ResultProblem::NotAResult, 1, ""},
        {"newer version", replaced("lacunex-result,1", "lacunex-result,2"),
         ResultProblem::UnknownVersion, 1, "2"},
        {"bad fingerprint", replaced("4f1c0a93d2e7b856", "4f1c0a93"), ResultProblem::BadField, 4,
         "fingerprint"},
        {"unknown field", replaced("hinted,1", "hints,1"), ResultProblem::BadField, 12, "hints"},
        {"field twice", replaced("hinted,1", "right,1"), ResultProblem::BadField, 12, "right"},
        {"missing field", replaced("interrupted,yes\r\n", ""), ResultProblem::MissingField, 0,
         "interrupted"},
        {"no question table", good.substr(0, good.find("\r\nquestion,")),
         ResultProblem::MissingField, 0, "question"},
        {"short row", replaced("1,right-side,7,7,yes,no", "1,right-side,7,7,yes"),
         ResultProblem::BadRow, 16, ""},
        {"answer out of range", replaced("1,right-side,7,7", "1,right-side,256,7"),
         ResultProblem::BadRow, 16, ""},
        {"unclosed quote", replaced("\"Le bord, à droite\"", "\"Le bord"), ResultProblem::BadField,
         3, ""},
    };
    for (const Case &c : cases) {
        ResultError error;
        EXPECT_FALSE(parseResult(c.text, error)) << c.name;
        EXPECT_EQ(error.problem, c.problem) << c.name;
        EXPECT_EQ(error.line, c.line) << c.name;
        EXPECT_EQ(error.field, c.field) << c.name;
    }
}

// Built on exampleResult so every student shares one fingerprint; a variant gets seed 42.
StudentResult answers(const std::string &student, std::vector<ResultRow> rows, bool variant = false)
{
    StudentResult r = exampleResult();
    r.student = student;
    r.rows = std::move(rows);
    if (variant)
        r.variantSeed = 42;
    return r;
}

// With one shared set, classRows gives one row per question number: Q1 is missed by B of 3
// students, Q2 by A and B of 3, and Q3 by A and C of only 2, since B stopped before it.
TEST(ClassTable, CountsEachQuestionOrEachKindWhenSetsDiffer)
{
    const ResultRow right1{1, "right-side", 7, 7, true, false};
    const ResultRow wrong1{1, "right-side", 3, 7, false, false};
    const ResultRow right2{2, "right-side", 3, 3, true, true};
    const ResultRow wrong2{2, "right-side", BorderAnswer, 3, false, false};
    const ResultRow wrong3{3, "right-side", 3, BorderAnswer, false, false};

    // The same set: per question, a student stopped before question 3 not counted there.
    const std::vector<StudentResult> sameSet = {answers("A", {right1, wrong2, wrong3}),
                                                answers("B", {wrong1, wrong2}),
                                                answers("C", {right1, right2, wrong3})};
    EXPECT_EQ(formatClassRows(classRows(sameSet)), "question,kind,missed,students\n"
                                                   "1,right-side,1,3\n"
                                                   "2,right-side,2,3\n"
                                                   "3,right-side,2,2\n");

    // Variants: one row per kind, a student counted once however many he missed.
    const std::vector<StudentResult> variants = {answers("A", {right1, wrong2, wrong3}, true),
                                                 answers("B", {right1, right2}, true),
                                                 answers("C", {}, true)};
    EXPECT_EQ(formatClassRows(classRows(variants)), "question,kind,missed,students\n"
                                                    ",right-side,1,2\n");
    // No results give no rows.
    EXPECT_EQ(classRows({}), std::vector<ClassRow>{});
}

TEST(ClassTable, FindsAResultOfAnotherLessonAndSummarisesStudents)
{
    std::vector<StudentResult> results = {answers("A", {}), answers("B", {}), answers("C", {})};
    EXPECT_EQ(firstForeignResult(results), std::nullopt);
    // Flipping one bit of the last result's fingerprint makes it the first foreign one, and its
    // index 2 is returned.
    results[2].fingerprint ^= 1;
    EXPECT_EQ(firstForeignResult(results), 2U);
    // The class summary uses LF line ends, unlike a result file, and quotes the student the same
    // way.
    EXPECT_EQ(formatClassSummary({exampleResult()}),
              "student,right,answered,questions,hinted,interrupted\n"
              "\"Zoé \"\"la rapide\"\", Martin\",1,2,5,1,yes\n");
}

} // namespace
