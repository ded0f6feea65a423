#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace lacunex {

// How the window sets up one of its two file dialogs.
struct FileDialogSettings {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    QString title;
    QString defaultSuffix; // added, with its dot, to a typed name of a missing file
    QString proposedName;  // the name the dialog starts with; empty for none
    QString folder;        // the folder it starts in; empty for the current one
    // A save dialog asks before replacing an existing file (the exports do, "Sauvegarder"
    // does not).
    bool confirmOverwrite = false;
};

// Shows a real file dialog; the chosen path, or nothing when it was cancelled. A save
// dialog replaces an existing file without asking unless told to confirm; an open dialog
// returns a typed name of a missing file as it stands, so that opening it reports the
// error.
std::optional<QString> showFileDialog(const FileDialogSettings &settings, QWidget *parent);

// The chosen path with the default suffix added when it names a missing file and has
// no suffix of its own.
QString withDefaultSuffix(const QString &chosen, const QString &defaultSuffix);

} // namespace lacunex
