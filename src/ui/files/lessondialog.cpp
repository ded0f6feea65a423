/*
 * Modal form asking for a lesson's title, multi-line notes and a per-student variant flag. Callers
 * fill it with the setters, run exec(), then read the getters; these read the widgets directly.
 */
#include "lessondialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lacunex {

namespace {

// Lines of notes the field shows without scrolling.
constexpr int NotesLinesShown = 8;

} // namespace

LessonDialog::LessonDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("lessonDialog"));
    setWindowTitle(tr("Enregistrer la leçon"));
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("lessonTitle"));
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("lessonNotes"));
    // Tab moves focus to the next field instead of inserting a tab into the notes.
    notes_->setTabChangesFocus(true);
    // At a line spacing of 16 pixels the field is at least 128 pixels tall.
    notes_->setMinimumHeight(notes_->fontMetrics().lineSpacing() * NotesLinesShown);
    variants_ = new QCheckBox(tr("Une variante par élève"), this);
    variants_->setObjectName(QStringLiteral("lessonVariants"));

    auto *form = new QFormLayout;
    // The "&" makes Alt+T and Alt+N move focus to these fields through the form's labels.
    form->addRow(tr("&Titre"), title_);
    form->addRow(tr("&Notes"), notes_);
    // An empty label puts the checkbox in the field column, aligned under the fields.
    form->addRow(QString(), variants_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK ends exec() with Accepted, Cancel with Rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void LessonDialog::setTitle(const QString &title)
{
    title_->setText(title);
}

void LessonDialog::setNotes(const QString &notes)
{
    notes_->setPlainText(notes);
}

void LessonDialog::setVariantPerStudent(bool on)
{
    variants_->setChecked(on);
}

QString LessonDialog::title() const
{
    // Ends are trimmed and inner runs of whitespace collapsed, so "  My   lesson " gives "My
    // lesson"; notes are returned unchanged.
    return title_->text().simplified();
}

QString LessonDialog::notes() const
{
    return notes_->toPlainText();
}

bool LessonDialog::variantPerStudent() const
{
    return variants_->isChecked();
}

} // namespace lacunex
