#pragma once

#include "lessonfile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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
    // `showMinHeight` once a lesson is opened, with its "Hauteur mini". The window's
    // title names the lesson ("Title — Lacunex").
    LessonFiles(Session &session, FileChooser &chooser, std::function<void()> saved,
                std::function<void(std::int32_t)> showMinHeight, QWidget *window);

    // The lesson shown; nothing while the set is not one.
    const std::optional<posfile::Lesson> &lesson() const { return lesson_; }
    // A file was opened: the lesson it held, or nothing for a positions file.
    void opened(const std::optional<posfile::Lesson> &lesson);
    // "Enregistrer la leçon…", with the exercise F4 starts; true once written.
    bool save(posfile::LessonExercise exercise);
    // The bookmarked demonstration steps the next save writes: the opened lesson's, with
    // those B added since, in increasing order.
    const std::vector<std::int32_t> &bookmarks() const { return bookmarks_; }
    // B: the examined rectangle n° step is bookmarked; false when it already was.
    bool addBookmark(std::int32_t step);

    // The suffix of lesson files, with its dot.
    static QString suffix();

private:
    // The lesson shown now, and its title in the window's.
    void setLesson(const std::optional<posfile::Lesson> &lesson);

    Session &session_;
    FileChooser &chooser_;
    std::function<void()> saved_;
    std::function<void(std::int32_t)> showMinHeight_;
    QWidget *window_;
    std::optional<posfile::Lesson> lesson_;
    std::vector<std::int32_t> bookmarks_;
};

} // namespace lacunex
