#include "filechooser.h"

#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace lacunex {

namespace {

// Where the settings keep the folder of the last file chosen in a dialog.
const QString LastFolderKey = QStringLiteral("dialogs/lastFolder");

} // namespace

FileChooser::FileChooser(Dialog dialog, QWidget *parent)
    : dialog_(std::move(dialog)), parent_(parent)
{
}

std::optional<QString> FileChooser::choose(const FileDialogSettings &settings)
{
    // A dialog's own event loop still delivers clicks and accelerators to the window:
    // while one is open, the file actions open no second one.
    if (busy_)
        return std::nullopt;
    FileDialogSettings shown = settings;
    QSettings stored;
    shown.folder = stored.value(LastFolderKey).toString();
    busy_ = true;
    const std::optional<QString> chosen = dialog_(shown, parent_);
    busy_ = false;
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    stored.setValue(LastFolderKey, QFileInfo(*chosen).absolutePath());
    return chosen;
}

} // namespace lacunex
