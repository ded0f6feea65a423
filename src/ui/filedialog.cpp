#include "filedialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

std::optional<QString> RunQtDialog(const TFileDialog &d, QWidget *parent)
{
    QFileDialog dialog(parent, d.Title);
    if (d.Kind == TFileDialog::TKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Replacing an existing file is not confirmed.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!d.FileName.isEmpty()) {
            const QFileInfo proposed(d.FileName);
            if (proposed.isAbsolute())
                dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is returned; opening it then reports the error.
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

TFileDialog::TFileDialog(TKind kind, QString title, QString defaultExt)
    : Kind(kind), Title(std::move(title)), DefaultExt(std::move(defaultExt)), Chooser(RunQtDialog)
{
}

bool TFileDialog::Execute(QWidget *parent)
{
    std::optional<QString> chosen = Chooser(*this, parent);
    if (!chosen || chosen->isEmpty())
        return false;
    // Only a typed name of a file that does not exist gets the default extension.
    const QFileInfo info(*chosen);
    if (!DefaultExt.isEmpty() && info.suffix().isEmpty() && !info.exists())
        *chosen += DefaultExt;
    FileName = *chosen;
    return true;
}
