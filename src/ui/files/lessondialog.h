#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace lacunex {

// The small dialog that "Enregistrer la leçon…" shows first: the lesson's title, the
// teacher's notes and whether each student gets a variant of the set.
class LessonDialog : public QDialog {
    Q_OBJECT

public:
    explicit LessonDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setNotes(const QString &notes);
    void setVariantPerStudent(bool on);
    QString title() const;
    // The notes, their lines separated by "\n".
    QString notes() const;
    bool variantPerStudent() const;

private:
    QLineEdit *title_ = nullptr;
    QPlainTextEdit *notes_ = nullptr;
    QCheckBox *variants_ = nullptr;
};

} // namespace lacunex
