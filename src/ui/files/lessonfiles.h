#pragma once

#include "lessonfile.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace lacunex {

class FileChooser;
class Session;

// The window's lesson: the one opened ("Ouvrir", a drop, the command line) or last saved,
// and "Enregistrer la leçon…", which asks for the title and notes, then for a file, and
// writes the set on screen with its "Hauteur mini" as a lesson.
class LessonFiles {
public:
    // `saved` is called once a lesson is written (it holds the set on screen);
    // `titleChanged` whenever the lesson's title changes (empty: no lesson).
    LessonFiles(Session &session, FileChooser &chooser, std::function<void()> saved,
                std::function<void(const QString &)> titleChanged, QWidget *window);

    // The lesson shown; nothing while the set is not one.
    const std::optional<posfile::Lesson> &lesson() const { return lesson_; }
    // A file was opened: the lesson it held, or nothing for a positions file.
    void setOpened(const std::optional<posfile::Lesson> &lesson);
    // "Enregistrer la leçon…"; true once written.
    bool save();

    // The suffix of lesson files, with its dot.
    static QString suffix();

private:
    Session &session_;
    FileChooser &chooser_;
    std::function<void()> saved_;
    std::function<void(const QString &)> titleChanged_;
    QWidget *window_;
    std::optional<posfile::Lesson> lesson_;
};

} // namespace lacunex
