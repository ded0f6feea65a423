/*
 * Gathers students' result files into a tool window and shows, per question, how many students
 * missed it and how many answered it. Each chosen file is read and parsed with
 * `posfile::parseResult`. A result is kept only if its fingerprint matches the first result kept;
 * every other file becomes one sentence in `skipped_`. `showTable` rebuilds the whole table and
 * both labels from `results_` after each change. Choosing a row emits `questionChosen` with the
 * number in that row's first column.
 */
#include "classwindow.h"

#include "classtable.h"
#include "resulterrortext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lacunex {

namespace {

// Starting size only, applied once by `resize` in the constructor; the user can still resize the
// window.
constexpr int WindowWidth = 520;
constexpr int WindowHeight = 480;

// A table cell that sorts numbers as numbers.
QTableWidgetItem *numberItem(std::int32_t value)
{
    // The value is stored as an int under `DisplayRole`, not as text, so the cell holds a number
    // and the row-choosing lambda can read it back with `toInt`.
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// A read-only text cell; with empty text it marks a row that has no question number, which the
// row-choosing lambda ignores.
QTableWidgetItem *textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// `chooseFiles_` is called on each click of "Ajouter", and its list goes straight to `addResults`,
// so an empty list (nothing chosen) only redraws.
ClassWindow::ClassWindow(std::function<QStringList()> chooseFiles, QWidget *parent)
    : QWidget(parent, Qt::Tool), chooseFiles_(std::move(chooseFiles))
{
    setObjectName(QStringLiteral("classWindow"));
    setWindowTitle(tr("Classe"));
    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("classCounts"));
    counts_->setWordWrap(true);
    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("classProblems"));
    problems_->setWordWrap(true);
    problems_->setTextFormat(Qt::PlainText);
    // Four columns, filled by `showTable` in this order: question number, kind, missed count,
    // answered count.
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("classTable"));
    table_->setAccessibleName(tr("Questions les plus manquées"));
    table_->setHorizontalHeaderLabels(
        {tr("Question"), tr("Type"), tr("Manquée par"), tr("Répondue par")});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Works from whichever cell was hit by looking up column 0 of the same row, so clicking the
    // kind or a count chooses the question too.
    const auto choose = [this](const QTableWidgetItem *item) {
        const QTableWidgetItem *question = table_->item(item->row(), 0);
        if (question != nullptr && !question->text().isEmpty())
            emit questionChosen(question->data(Qt::DisplayRole).toInt());
    };
    connect(table_, &QTableWidget::itemClicked, this, choose);
    connect(table_, &QTableWidget::itemActivated, this, choose);
    auto *add = new QPushButton(tr("&Ajouter des résultats…"), this);
    add->setObjectName(QStringLiteral("classAdd"));
    connect(add, &QPushButton::clicked, this, [this] { addResults(chooseFiles_()); });
    auto *clear = new QPushButton(tr("&Vider"), this);
    // Clearing also drops the problem sentences, and because the lesson check compares against
    // `results_.front()`, the next file accepted sets the class's lesson anew.
    connect(clear, &QPushButton::clicked, this, [this] {
        results_.clear();
        skipped_.clear();
        showTable();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(clear);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(counts_);
    layout->addWidget(table_, 1);
    layout->addWidget(problems_);
    resize(WindowWidth, WindowHeight);
    // With no results yet, this shows the prompt text and hides the empty problems label.
    showTable();
}

void ClassWindow::addResults(const QStringList &fileNames)
{
    for (const QString &fileName : fileNames) {
        const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).fileName());
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            skipped_ << tr("%1 : %2 — fichier ignoré.").arg(shown, file.errorString());
            continue;
        }
        // At most one byte past `posfile::MaxResultBytes` is read, so a larger file reaches
        // `parseResult` longer than the limit rather than cut down to it.
        const QByteArray bytes = file.read(static_cast<qint64>(posfile::MaxResultBytes) + 1);
        posfile::ResultError error;
        auto result = posfile::parseResult(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
        if (!result) {
            skipped_ << tr("%1 : %2 — fichier ignoré.").arg(shown, posfile::resultErrorText(error));
            continue;
        }
        // The first result kept fixes the lesson. With files A (lesson X), B (lesson Y) and C
        // (lesson X) added in that order, A and C are counted and B is refused. If the first file
        // of a batch is damaged, the next valid one fixes the lesson.
        if (!results_.empty() && result->fingerprint != results_.front().fingerprint) {
            skipped_ << tr("%1 : résultat d'une autre leçon (« %2 ») que celle de la classe "
                           "(« %3 ») — refusé.")
                            .arg(shown, QString::fromStdString(result->lesson),
                                 QString::fromStdString(results_.front().lesson));
            continue;
        }
        results_.push_back(std::move(*result));
    }
    showTable();
}

void ClassWindow::showTable()
{
    // Rows are recomputed from every result on each call. If `classRows` gives missed counts 2, 5,
    // 2, the table shows 5, 2, 2, and the two 2s keep the order `classRows` gave them.
    std::vector<posfile::ClassRow> rows = posfile::classRows(results_);
    // The questions most missed first; among equals, in their order.
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const posfile::ClassRow &a, const posfile::ClassRow &b) { return a.missed > b.missed; });
    // `setItem` below replaces any item left from the previous call, and `setRowCount` drops the
    // rows beyond the new count.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < table_->rowCount(); ++i) {
        const posfile::ClassRow &row = rows[static_cast<std::size_t>(i)];
        // `row.question` is optional; a row without a number gets an empty cell, which cannot be
        // chosen.
        table_->setItem(i, 0, row.question ? numberItem(*row.question) : textItem(QString()));
        table_->setItem(i, 1, textItem(QString::fromStdString(row.kind)));
        table_->setItem(i, 2, numberItem(row.missed));
        table_->setItem(i, 3, numberItem(row.students));
    }
    if (results_.empty())
        counts_->setText(tr("Aucun résultat : « Ajouter des résultats… » en ouvre plusieurs à la "
                            "fois."));
    else
        counts_->setText(tr("Leçon « %1 » — résultats comptés : %2.")
                             .arg(QString::fromStdString(results_.front().lesson))
                             .arg(results_.size()));
    // One line per skipped or refused file; the label is hidden when there are none, so it takes
    // no room.
    problems_->setText(skipped_.join(QLatin1Char('\n')));
    problems_->setVisible(!skipped_.isEmpty());
}

} // namespace lacunex
