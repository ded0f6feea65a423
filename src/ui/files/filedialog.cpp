/*
 * Builds and runs a modal Qt file dialog from a FileDialogSettings and returns its first selected
 * path; separately, withDefaultSuffix adds a suffix to a chosen path. The start folder comes from
 * settings.folder, but for a save dialog an absolute proposed name replaces it.
 */
#include "filedialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace lacunex {

std::optional<QString> showFileDialog(const FileDialogSettings &settings, QWidget *parent)
{
    QFileDialog dialog(parent, settings.title);
    if (!settings.folder.isEmpty())
        dialog.setDirectory(settings.folder);
    if (settings.kind == FileDialogSettings::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The option is the inverse of confirmOverwrite, so with the default false a save dialog
        // replaces an existing file silently.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmOverwrite);
        // The dialog adds the suffix itself, so that it asks about the name it returns.
        if (settings.confirmOverwrite && settings.defaultSuffix.startsWith(QLatin1Char('.')))
            dialog.setDefaultSuffix(settings.defaultSuffix.mid(1));
        if (!settings.proposedName.isEmpty()) {
            const QFileInfo proposed(settings.proposedName);
            // A proposed "/home/u/a.csv" moves the dialog to "/home/u"; a bare "a.csv" keeps the
            // folder set above.
            if (proposed.isAbsolute())
                dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    // Cancelling, or accepting with nothing selected, gives nullopt; of several selected files
    // only the first is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString withDefaultSuffix(const QString &chosen, const QString &defaultSuffix)
{
    const QFileInfo info(chosen);
    // With ".csv", a missing "notes" becomes "notes.csv", while "notes.txt" or an existing "notes"
    // is returned unchanged.
    if (!defaultSuffix.isEmpty() && info.suffix().isEmpty() && !info.exists())
        return chosen + defaultSuffix;
    return chosen;
}

} // namespace lacunex
