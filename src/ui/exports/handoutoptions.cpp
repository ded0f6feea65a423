/*
 * Keeps the handout's one choice, whether the decision steps are included, in the program's
 * settings, and asks for it in a modal dialog. storedHandoutOptions reads it back and gives false
 * before any choice. storeHandoutOptions writes it under the same key. askHandoutOptions starts
 * its check box from the proposed options and returns the box's state only when the dialog is
 * accepted.
 */
#include "handoutoptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace lacunex {

namespace {

// The one key both reading and writing use; renaming it would leave a value stored under the old
// key unread.
const QString DecisionsKey = QStringLiteral("handout/decisions");

} // namespace

HandoutOptions storedHandoutOptions()
{
    const QSettings stored;
    HandoutOptions options;
    options.decisions = stored.value(DecisionsKey, false).toBool();
    return options;
}

void storeHandoutOptions(const HandoutOptions &options)
{
    QSettings stored;
    stored.setValue(DecisionsKey, options.decisions);
}

std::optional<HandoutOptions> askHandoutOptions(const HandoutOptions &proposed, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("handoutOptions"));
    dialog.setWindowTitle(QCoreApplication::translate(
        "HandoutOptions", "Exporter le polycopié — avec ou sans les décisions du balayage"));
    // Parented to the dialog, so it is freed with it on return; its state is read at the end while
    // the dialog still exists.
    auto *decisions = new QCheckBox(
        QCoreApplication::translate("HandoutOptions",
                                    "Les décisions du balayage, étape par étape (comme Ctrl+→)"),
        &dialog);
    decisions->setObjectName(QStringLiteral("decisionSteps"));
    decisions->setChecked(proposed.decisions);
    // What the choice adds, said under it.
    auto *meaning = new QLabel(
        QCoreApplication::translate(
            "HandoutOptions",
            "Chaque rectangle examiné est suivi des décisions qui y mènent, dans les phrases du "
            "panneau « Explications » avec leur ligne de pseudo-code ; sa petite image montre "
            "les intervalles abandonnés en bandes, la partie gardée à D encadrée et la partie "
            "laissée hachurée. Sans cette case, quatre rectangles par page."),
        &dialog);
    meaning->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(decisions);
    layout->addWidget(meaning);
    layout->addWidget(buttons);
    // Cancel, Escape or closing the window all give a rejected dialog, so no options are returned.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return HandoutOptions{decisions->isChecked()};
}

} // namespace lacunex
