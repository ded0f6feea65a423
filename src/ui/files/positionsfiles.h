#pragma once

#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace lacunex {

class FileChooser;
class Session;

namespace posfile {
struct Lesson;
}

// The window's positions files: "Ouvrir" (a chosen file, read with its progress shown),
// a dropped file, and "Sauvegarder" (the positions and the rectangle found). "Ouvrir" and
// a drop open lessons too: their positions become the set like a positions file's.
class PositionsFiles {
public:
    // Runs a command that replaces the point set, as an edit that can be undone, named by
    // `text`; false when the command replaced nothing.
    using SetReplacer = std::function<bool(const QString &text, const std::function<bool()> &)>;

    // `mayReplace` asks, when the set holds edits not saved, whether it may be replaced
    // (saving it first if so chosen); `saved` is called once the set is saved.
    PositionsFiles(Session &session, FileChooser &chooser, SetReplacer replaceSet,
                   std::function<bool()> mayReplace, std::function<void()> saved, QWidget *window);

    // Called once an opened file's positions are the set: with the lesson it held, or
    // nothing for a positions file.
    using LessonOpened = std::function<void(const std::optional<posfile::Lesson> &)>;
    void setLessonOpened(LessonOpened lessonOpened) { lessonOpened_ = std::move(lessonOpened); }

    // "Ouvrir": asks about edits not saved, then for a file, and loads it.
    void openChosen();
    // Loads a positions file as "Ouvrir" does once that file is chosen, asking first about
    // edits not saved.
    void open(const QString &fileName);
    // "Sauvegarder": nothing during a demonstration; otherwise as saveAnswer.
    bool save();
    // Saves the answer for the set on screen, searching first when it is not shown (which
    // stops a running demonstration); true once saved.
    bool saveAnswer();
    // Whether a drag carries one local file that can be opened now.
    bool acceptsDrop(const QMimeData *data) const;
    // The one local file a drop carries that can be opened now, or an empty text.
    QString droppedFile(const QMimeData *data) const;

private:
    // Reads a positions file with its progress shown and makes its positions the set.
    void load(const QString &fileName);
    void showError(const QString &fileName, const std::string &error) const;

    Session &session_;
    FileChooser &chooser_;
    SetReplacer replaceSet_;
    std::function<bool()> mayReplace_;
    std::function<void()> saved_;
    LessonOpened lessonOpened_;
    QWidget *window_;
};

} // namespace lacunex
