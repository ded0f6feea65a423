/*
 * Builds the class table from a class's result files and writes it, and a per-student summary, as
 * CSV text. classRows chooses between two groupings. Without any variant seed, it makes one row
 * per question number. Otherwise it makes one row per kind of question, in the order the kinds are
 * first met. firstForeignResult compares fingerprints against the first result, so results from
 * another lesson can be found before the rows are built. The two format functions only write out
 * what they are given, using csvField for text fields.
 */
#include "classtable.h"

#include <algorithm>
#include <map>
#include <set>

namespace lacunex::posfile {

namespace {

// The value as a CSV field: quoted when it holds a comma or a quote.
std::string csvField(const std::string &value)
{
    if (value.find_first_of(",\"") == std::string::npos)
        return value;
    std::string quoted = "\"";
    for (const char c : value) {
        // Each quote is doubled inside the surrounding quotes: the value a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::optional<std::size_t> firstForeignResult(const std::vector<StudentResult> &results)
{
    // Starts at 1 because result 0 is the reference; an empty list or a single result gives
    // nothing.
    for (std::size_t i = 1; i < results.size(); ++i)
        if (results[i].fingerprint != results.front().fingerprint)
            return i;
    return std::nullopt;
}

std::vector<ClassRow> classRows(const std::vector<StudentResult> &results)
{
    // A single result with a variant seed switches the whole table to rows per kind.
    const bool variants = std::any_of(results.begin(), results.end(), [](const StudentResult &r) {
        return r.variantSeed.has_value();
    });
    std::vector<ClassRow> rows;
    if (!variants) {
        std::map<std::int32_t, ClassRow> byQuestion;
        for (const StudentResult &result : results) {
            for (const ResultRow &answer : result.rows) {
                // The map creates the row when a question is first seen and keeps the rows in
                // increasing question order for the copy below.
                ClassRow &row = byQuestion[answer.question];
                row.question = answer.question;
                row.kind = answer.kind;
                ++row.students;
                row.missed += answer.right ? 0 : 1;
            }
        }
        for (auto &[question, row] : byQuestion)
            rows.push_back(std::move(row));
        return rows;
    }
    for (const StudentResult &result : results) {
        // The kinds this student answered, and those answered wrong at least once.
        std::set<std::string> answered;
        std::set<std::string> missed;
        for (const ResultRow &answer : result.rows) {
            answered.insert(answer.kind);
            if (!answer.right)
                missed.insert(answer.kind);
            // This linear search keeps the rows in the order the kinds are first met, across all
            // students.
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const ClassRow &r) { return r.kind == answer.kind; }))
                rows.push_back({std::nullopt, answer.kind, 0, 0});
        }
        // Each row, including rows created by earlier students, gains at most 1 per student. Two
        // wrong answers of the same kind add 1 to missed and 1 to students.
        for (ClassRow &row : rows) {
            row.students += answered.count(row.kind) > 0 ? 1 : 0;
            row.missed += missed.count(row.kind) > 0 ? 1 : 0;
        }
    }
    return rows;
}

std::string formatClassRows(const std::vector<ClassRow> &rows)
{
    std::string text = "question,kind,missed,students\n";
    // Rows per kind have no question number and leave the first column empty, as in ",fork,2,5".
    for (const ClassRow &row : rows)
        text += (row.question ? std::to_string(*row.question) : std::string()) + ',' +
                csvField(row.kind) + ',' + std::to_string(row.missed) + ',' +
                std::to_string(row.students) + '\n';
    return text;
}

std::string formatClassSummary(const std::vector<StudentResult> &results)
{
    std::string text = "student,right,answered,questions,hinted,interrupted\n";
    for (const StudentResult &r : results)
        text += csvField(r.student) + ',' + std::to_string(r.right) + ',' +
                std::to_string(r.answered) + ',' + std::to_string(r.questions) + ',' +
                std::to_string(r.hinted) + ',' + (r.interrupted ? "yes" : "no") + '\n';
    return text;
}

} // namespace lacunex::posfile
