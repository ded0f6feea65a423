// Saving the set on screen as a lesson, and keeping the lesson opened.
#include "lessonfiles.h"

#include "filechooser.h"
#include "filemessages.h"
#include "filewriting.h"
#include "lessondialog.h"
#include "session.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <string>
#include <utility>

namespace lacunex {

namespace {

// Title of every message box raised while saving a lesson.
const QString MessageTitle = QStringLiteral("Lacunex");

// The lesson the dialog's answers and the set on screen make, keeping what an opened
// lesson had that the dialog does not ask (bookmarks, exercise, seed).
posfile::Lesson lessonFrom(const LessonDialog &dialog, const Session &session,
                           const std::optional<posfile::Lesson> &opened,
                           const std::vector<std::int32_t> &bookmarks,
                           posfile::LessonExercise exercise)
{
    // Starting from the opened lesson keeps the fields the dialog does not ask; the others are
    // overwritten below.
    posfile::Lesson lesson = opened.value_or(posfile::Lesson{});
    lesson.bookmarks = bookmarks;
    // A new lesson gets a fresh random 64-bit seed; saving an opened one again keeps its seed.
    if (!opened)
        lesson.seed = QRandomGenerator::global()->generate64();
    lesson.title = dialog.title().toStdString();
    lesson.notes.clear();
    const QString notes = dialog.notes();
    // Notes of only whitespace store no lines; otherwise every line, blank ones included, is kept,
    // so "a\n\nb" gives three.
    if (!notes.trimmed().isEmpty())
        for (const QString &line : notes.split(QLatin1Char('\n')))
            lesson.notes.push_back(line.toStdString());
    lesson.variantPerStudent = dialog.variantPerStudent();
    lesson.exercise = exercise;
    lesson.minHeight = session.minHeight();
    lesson.positions.clear();
    const PointSet &points = session.points();
    // Positions are copied in the session's index order, 0 to count() - 1.
    for (std::int32_t i = 0; i < points.count(); ++i)
        lesson.positions.push_back(points[i]);
    return lesson;
}

} // namespace

// Session and chooser are held by reference and must outlive this object.
LessonFiles::LessonFiles(Session &session, FileChooser &chooser, std::function<void()> saved,
                         std::function<void(std::int32_t)> showMinHeight, QWidget *window)
    : session_(session), chooser_(chooser), saved_(std::move(saved)),
      showMinHeight_(std::move(showMinHeight)), window_(window)
{
}

QString LessonFiles::suffix()
{
    return QStringLiteral(".lxlesson");
}

void LessonFiles::opened(const std::optional<posfile::Lesson> &lesson)
{
    // A positions file (nothing) clears the lesson and the window's title; showMinHeight_ runs
    // only for a lesson.
    setLesson(lesson);
    if (lesson)
        showMinHeight_(lesson->minHeight);
}

void LessonFiles::setLesson(const std::optional<posfile::Lesson> &lesson)
{
    lesson_ = lesson;
    bookmarks_ = lesson ? lesson->bookmarks : std::vector<std::int32_t>{};
    // Sorted and without duplicates, which addBookmark's binary search needs: [5, 2, 5] becomes
    // [2, 5].
    std::sort(bookmarks_.begin(), bookmarks_.end());
    bookmarks_.erase(std::unique(bookmarks_.begin(), bookmarks_.end()), bookmarks_.end());
    // The title marks a set edited since it was last saved, opened or made.
    const QString title = lesson ? QString::fromStdString(lesson->title) : QString();
    // Qt shows "[*]" only while the window is marked modified, so the edit mark needs no new
    // title.
    window_->setWindowTitle(title.isEmpty() ? QStringLiteral("Lacunex[*]")
                                            : title + QStringLiteral(" — Lacunex[*]"));
}

bool LessonFiles::addBookmark(std::int32_t step)
{
    const auto place = std::lower_bound(bookmarks_.begin(), bookmarks_.end(), step);
    // Steps below 1 are refused; with [2, 5], step 3 goes between them and step 5 returns false.
    if (step < 1 || (place != bookmarks_.end() && *place == step))
        return false;
    bookmarks_.insert(place, step);
    return true;
}

bool LessonFiles::save(posfile::LessonExercise exercise)
{
    // Nothing is asked while a dialog is open or a file is read, or when the set on screen is
    // empty.
    if (chooser_.busy() || session_.count() == 0)
        return false;
    LessonDialog dialog(window_);
    // Saving again pre-fills the dialog from the shown lesson, its note lines rejoined with "\n"
    // as notes() returns them.
    if (lesson_) {
        dialog.setTitle(QString::fromStdString(lesson_->title));
        QStringList notes;
        for (const std::string &line : lesson_->notes)
            notes << QString::fromStdString(line);
        dialog.setNotes(notes.join(QLatin1Char('\n')));
        dialog.setVariantPerStudent(lesson_->variantPerStudent);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Fields in order: kind, title, suffix, proposed name "lecon.lxlesson" with the stem
    // translated, no folder (the chooser supplies the last one), and confirmOverwrite.
    const FileDialogSettings settings{
        FileDialogSettings::Kind::Save,
        QCoreApplication::translate("LessonFiles", "Enregistrer la leçon"),
        suffix(),
        QCoreApplication::translate("LessonFiles", "lecon") + suffix(),
        QString(),
        true};
    // Nothing when cancelled or when the chooser is busy; either leaves the lesson unchanged.
    const std::optional<QString> chosen = chooser_.choose(settings);
    if (!chosen)
        return false;
    // A typed "demo" naming a missing file becomes "demo.lxlesson".
    const QString fileName = withDefaultSuffix(*chosen, settings.defaultSuffix);
    const posfile::Lesson lesson = lessonFrom(dialog, session_, lesson_, bookmarks_, exercise);
    const std::optional<std::string> systemName =
        systemNameOrReport(window_, MessageTitle, fileName);
    // An unrepresentable name was already reported.
    if (!systemName)
        return false;
    std::string error;
    if (!writeFileFromWindow(*systemName, fileName, posfile::formatLesson(lesson), window_,
                             error)) {
        showFileError(window_, MessageTitle, fileName, error);
        return false;
    }
    // Only after a successful write does the written lesson become the shown one, resetting the
    // title and bookmarks to its own.
    setLesson(lesson);
    saved_();
    return true;
}

} // namespace lacunex
