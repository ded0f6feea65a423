// Writing the exercise's result as a result file.
#include "resultfiles.h"

#include "explanations/exerciserun.h"
#include "files/filechooser.h"
#include "files/filedialog.h"
#include "files/filemessages.h"
#include "files/filewriting.h"
#include "systemfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <string>

namespace lacunex {

namespace {

const QString MessageTitle = QStringLiteral("Lacunex");

// The word a result file gives the kind of an exercise's question.
std::string questionKindWord(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::RightSide:
        return "right-side";
    case QuestionKind::HeightTest:
        return "height-test";
    case QuestionKind::NewBest:
        return "new-best";
    case QuestionKind::PartChoice:
        return "part-choice";
    }
    return "right-side";
}

// An answer as the result file names it: for where a rectangle stops, the position's
// number or the border (an index of the exercise's set, or its count); for the other
// kinds, yes or no, or the part the sweep goes on with.
std::int32_t answerValue(const Exercise &exercise, QuestionKind kind, std::int32_t answer)
{
    if (kind == QuestionKind::RightSide) {
        if (answer < 0 || answer >= exercise.points().count())
            return posfile::BorderAnswer;
        return exercise.points()[answer].number;
    }
    switch (static_cast<Choice>(answer)) {
    case Choice::Yes:
        return posfile::YesAnswer;
    case Choice::No:
        return posfile::NoAnswer;
    case Choice::UpperPart:
        return posfile::UpperPartAnswer;
    case Choice::LowerPart:
        return posfile::LowerPartAnswer;
    case Choice::NoPart:
        return posfile::NoPartAnswer;
    }
    return posfile::NoAnswer;
}

bool byNumber(const Position &a, const Position &b)
{
    return a.number < b.number;
}

// The student's name read back from an existing result file; nothing for another file.
std::optional<QString> studentOfFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(static_cast<qint64>(posfile::MaxResultBytes) + 1);
    posfile::ResultError error;
    const auto result = posfile::parseResult(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
    if (!result)
        return std::nullopt;
    return QString::fromStdString(result->student);
}

} // namespace

ResultFiles::ResultFiles(const ExerciseRun &run, FileChooser &chooser,
                         std::function<const std::optional<posfile::Lesson> &()> lesson,
                         QWidget *window, QObject *parent)
    : QObject(parent), run_(run), chooser_(chooser), lesson_(std::move(lesson)), window_(window)
{
    connect(&run_, &ExerciseRun::changed, this, &ResultFiles::follow);
}

void ResultFiles::setStudent(const QString &name, std::optional<std::uint64_t> variantSeed)
{
    student_ = name.simplified();
    variantSeed_ = variantSeed;
}

void ResultFiles::follow()
{
    const Exercise *exercise = run_.exercise();
    if (exercise == nullptr) {
        // Dismissed by another command ("Nouveau", "Chercher"…): a running exercise ends
        // there, interrupted, with the answers it had.
        if (following_ && !ended_) {
            ended_ = true;
            score_.interrupted = score_.answered < questionCount_;
        }
        following_ = false;
        return;
    }
    if (exercise->running() && exercise->lastGrade() == nullptr) {
        // A new exercise: its set, its lesson and no answers yet.
        following_ = true;
        positions_.clear();
        for (std::int32_t i = 0; i < exercise->points().count(); ++i)
            positions_.push_back(exercise->points()[i]);
        std::sort(positions_.begin(), positions_.end(), byNumber);
        minHeight_ = exercise->minHeight();
        // The lesson names the exercise only while the set is its own (or a student's
        // variant of it): once edited, the set stands on its own.
        exerciseLesson_ = lesson_();
        if (exerciseLesson_ && !exerciseLesson_->variantPerStudent) {
            std::vector<Position> lessonPositions = exerciseLesson_->positions;
            std::sort(lessonPositions.begin(), lessonPositions.end(), byNumber);
            if (lessonPositions != positions_ || exerciseLesson_->minHeight != minHeight_)
                exerciseLesson_.reset();
        }
        questionCount_ = exercise->questionCount();
        rows_.clear();
    }
    if (!following_)
        return;
    if (const AnswerGrade *grade = exercise->lastGrade();
        grade != nullptr && (rows_.empty() || rows_.back().question != grade->question)) {
        rows_.push_back({grade->question, questionKindWord(grade->kind),
                         answerValue(*exercise, grade->kind, grade->chosen),
                         answerValue(*exercise, grade->kind, grade->expected), grade->right(),
                         grade->hinted});
    }
    score_ = exercise->score();
    ended_ = !exercise->running();
}

bool ResultFiles::resultReady() const
{
    return ended_ && !positions_.empty();
}

posfile::StudentResult ResultFiles::result() const
{
    posfile::StudentResult result;
    result.student = student_.toStdString();
    result.date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    result.minHeight = minHeight_;
    if (exerciseLesson_) {
        result.lesson = exerciseLesson_->title;
        result.fingerprint = posfile::lessonFingerprint(*exerciseLesson_);
    } else {
        // A set that is no lesson is fingerprinted as a lesson of that set alone would be.
        posfile::Lesson plain;
        plain.minHeight = minHeight_;
        plain.positions = positions_;
        result.fingerprint = posfile::lessonFingerprint(plain);
    }
    if (exerciseLesson_ && exerciseLesson_->variantPerStudent && variantSeed_)
        result.variantSeed = variantSeed_;
    else
        result.positions = positions_;
    result.right = score_.right;
    result.answered = score_.answered;
    result.questions = questionCount_;
    result.hinted = score_.hinted;
    result.interrupted = score_.interrupted;
    result.rows = rows_;
    return result;
}

bool ResultFiles::save()
{
    if (chooser_.busy())
        return false;
    if (!resultReady()) {
        QMessageBox::information(window_, MessageTitle,
                                 tr("Aucun exercice terminé ou arrêté : le "
                                    "résultat s'enregistre après sa fin."));
        return false;
    }
    if (student_.isEmpty()) {
        QInputDialog ask(window_);
        ask.setObjectName(QStringLiteral("studentNameDialog"));
        ask.setWindowTitle(tr("Enregistrer le résultat"));
        ask.setLabelText(tr("Nom de l'élève :"));
        if (ask.exec() != QDialog::Accepted || ask.textValue().simplified().isEmpty())
            return false;
        student_ = ask.textValue().simplified();
    }
    QString proposed = student_;
    proposed.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    const FileDialogSettings settings{FileDialogSettings::Kind::Save,
                                      tr("Enregistrer le résultat"),
                                      QStringLiteral(".csv"),
                                      proposed + QStringLiteral(".csv"),
                                      QString(),
                                      true};
    const std::optional<QString> chosen = chooser_.choose(settings);
    if (!chosen)
        return false;
    const QString fileName = withDefaultSuffix(*chosen, settings.defaultSuffix);
    // Another student's result is replaced only when the user says so.
    if (const auto owner = studentOfFile(fileName); owner && *owner != student_) {
        QMessageBox box(
            QMessageBox::Warning, MessageTitle,
            tr("%1 tient le résultat de « %2 ».").arg(QFileInfo(fileName).fileName(), *owner),
            QMessageBox::Yes | QMessageBox::No, window_);
        box.setObjectName(QStringLiteral("otherStudentQuestion"));
        box.setInformativeText(tr("Le remplacer par celui de « %1 » ?").arg(student_));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    const std::optional<std::string> systemName =
        systemNameOrReport(window_, MessageTitle, fileName);
    if (!systemName)
        return false;
    std::string error;
    if (!writeFileFromWindow(*systemName, fileName, posfile::formatResult(result()), window_,
                             error)) {
        showFileError(window_, MessageTitle, fileName, error);
        return false;
    }
    return true;
}

} // namespace lacunex
