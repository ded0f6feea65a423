#pragma once

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;

namespace lacunex {

// The opened lesson in the "Explications" panel: the teacher's notes, then the bookmarked
// demonstration steps as a list; choosing one (a click, Enter) asks for that step. Hidden
// while the lesson has neither notes nor bookmarks.
class LessonPanel : public QWidget {
    Q_OBJECT

public:
    explicit LessonPanel(QWidget *parent = nullptr);

    // The notes, line by line, and the bookmarked steps (examined rectangle numbers).
    void setLesson(const QStringList &notes, const std::vector<std::int32_t> &bookmarks);

signals:
    // A bookmark was chosen: the examined rectangle n° step.
    void bookmarkChosen(std::int32_t step);

private:
    QLabel *notesHeading_ = nullptr;
    QLabel *notes_ = nullptr;
    QLabel *bookmarksHeading_ = nullptr;
    QListWidget *bookmarks_ = nullptr;
};

} // namespace lacunex
