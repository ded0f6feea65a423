#pragma once

#include "resultfile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The class table: what a class's result files say together, question by question.
namespace lacunex::posfile {

// One row: a question (or, when the students' sets differ, a kind of question), how
// many students answered it wrong and how many answered it.
struct ClassRow {
    std::optional<std::int32_t> question; // nothing for a row per kind of question
    std::string kind;
    std::int32_t missed = 0;
    std::int32_t students = 0;
    friend bool operator==(const ClassRow &, const ClassRow &) = default;
};

// The rows over results of one lesson: one per question number in increasing order
// when every student had the same set; with a variant per student, where question k
// differs from student to student, one per kind of question in the order first met,
// `missed` counting the students who answered a question of that kind wrong and
// `students` those who answered one.
std::vector<ClassRow> classRows(const std::vector<StudentResult> &results);

// The index of the first result whose lesson (its fingerprint) differs from the first
// one's; nothing when they all belong to the same lesson.
std::optional<std::size_t> firstForeignResult(const std::vector<StudentResult> &results);

// "question,kind,missed,students" and the rows, as CSV lines ending in LF.
std::string formatClassRows(const std::vector<ClassRow> &rows);
// "student,right,answered,questions,hinted,interrupted" and one line per student.
std::string formatClassSummary(const std::vector<StudentResult> &results);

} // namespace lacunex::posfile
