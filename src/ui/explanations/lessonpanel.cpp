/*
 * Shows a lesson's notes and its bookmarked steps under their own headings, and reports the step
 * of the bookmark the user picks. setLesson replaces both parts at once. The notes become one
 * wrapped, selectable plain-text label. Each bookmark becomes a list row that carries its step
 * number. Each heading, the list and the panel itself are hidden when there is nothing for them to
 * show. A click or an activation of a row emits bookmarkChosen with the step stored in that row.
 */
#include "lessonpanel.h"

#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace lacunex {

namespace {

// Rows the bookmarks' list shows before it scrolls.
constexpr int BookmarkRowsShown = 4;
// Pixels a list row takes beyond its line of text.
constexpr int RowPadding = 6;

} // namespace

LessonPanel::LessonPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lessonPanel"));
    notesHeading_ = new QLabel(tr("<b>Notes de la leçon</b>"), this);
    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("lessonNotesText"));
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The &S mnemonic moves focus to the bookmarks' list through the setBuddy call below.
    bookmarksHeading_ = new QLabel(tr("<b>&Signets</b> (B marque le rectangle montré)"), this);
    bookmarks_ = new QListWidget(this);
    bookmarks_->setObjectName(QStringLiteral("lessonBookmarks"));
    bookmarks_->setAccessibleName(tr("Signets de la démonstration"));
    bookmarksHeading_->setBuddy(bookmarks_);
    // Click and activation share one handler, so the step comes from the item's UserRole data and
    // not from its localized text.
    const auto choose = [this](QListWidgetItem *item) {
        emit bookmarkChosen(item->data(Qt::UserRole).toInt());
    };
    connect(bookmarks_, &QListWidget::itemClicked, this, choose);
    connect(bookmarks_, &QListWidget::itemActivated, this, choose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(notesHeading_);
    layout->addWidget(notes_);
    layout->addWidget(bookmarksHeading_);
    layout->addWidget(bookmarks_);
    setLesson({}, {});
}

void LessonPanel::setLesson(const QStringList &notes, const std::vector<std::int32_t> &bookmarks)
{
    // Notes made only of blank lines count as none: the heading and label hide even though the
    // label keeps that text.
    const bool hasNotes = std::any_of(
        notes.begin(), notes.end(), [](const QString &line) { return !line.trimmed().isEmpty(); });
    notes_->setText(notes.join(QLatin1Char('\n')));
    notesHeading_->setVisible(hasNotes);
    notes_->setVisible(hasNotes);
    bookmarks_->clear();
    for (const std::int32_t step : bookmarks) {
        auto *item = new QListWidgetItem(tr("rectangle n° %1").arg(QLocale().toString(step)));
        item->setData(Qt::UserRole, step);
        bookmarks_->addItem(item);
    }
    // At most BookmarkRowsShown rows, and never fewer than one. For example, with 7 bookmarks the
    // height is 4 rows of line spacing plus RowPadding, plus both frame edges.
    const int rows = std::min(static_cast<int>(bookmarks.size()), BookmarkRowsShown);
    bookmarks_->setFixedHeight((bookmarks_->fontMetrics().lineSpacing() + RowPadding) *
                                   std::max(rows, 1) +
                               2 * bookmarks_->frameWidth());
    bookmarksHeading_->setVisible(!bookmarks.empty());
    bookmarks_->setVisible(!bookmarks.empty());
    setVisible(hasNotes || !bookmarks.empty());
}

} // namespace lacunex
