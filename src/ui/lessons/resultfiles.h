#pragma once

#include "exercise.h"
#include "lessonfile.h"
#include "resultfile.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace lacunex {

class ExerciseRun;
class FileChooser;

// The exercise's result as a file (Ctrl+Shift+R "Enregistrer le résultat…"): follows the
// exercise as it is answered, keeps the last one once it ended (also after another
// command took the window), and writes it as a result file, asking the student's name
// when it is not known yet and before replacing another student's file.
class ResultFiles : public QObject {
    Q_OBJECT

public:
    // `lesson` gives the lesson opened when an exercise starts (nothing for a plain set).
    ResultFiles(const ExerciseRun &run, FileChooser &chooser,
                std::function<const std::optional<posfile::Lesson> &()> lesson, QWidget *window,
                QObject *parent = nullptr);

    // The student the next exercise belongs to, with the seed of the variant made for
    // them (nothing when everyone has the lesson's set).
    void setStudent(const QString &name, std::optional<std::uint64_t> variantSeed);
    const QString &student() const { return student_; }
    // Whether an exercise ended (finished or stopped) and its result can be written.
    bool resultReady() const;
    // The ended exercise's result for the student known now.
    posfile::StudentResult result() const;
    // Ctrl+Shift+R; true once written.
    bool save();

private:
    // The exercise changed: a new one starts afresh; an answer is added to the rows.
    void follow();

    const ExerciseRun &run_;
    FileChooser &chooser_;
    std::function<const std::optional<posfile::Lesson> &()> lesson_;
    QWidget *window_;
    QString student_;
    std::optional<std::uint64_t> variantSeed_;

    // What is kept of the last exercise: its lesson, set, answers and score.
    std::optional<posfile::Lesson> exerciseLesson_;
    std::vector<Position> positions_;
    std::int32_t minHeight_ = 0;
    std::int32_t questionCount_ = 0;
    std::vector<posfile::ResultRow> rows_;
    ExerciseScore score_;
    bool ended_ = false;
    bool following_ = false;
};

} // namespace lacunex
