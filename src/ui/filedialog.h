#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// A file dialog with the settings the window gives it. Execute shows it through a
// replaceable chooser, so tests can answer without a real dialog.
class TFileDialog {
public:
    enum class TKind { Open, Save };

    TFileDialog(TKind kind, QString title, QString defaultExt);

    TKind Kind;
    QString Title;
    QString DefaultExt; // appended, with its dot, to a typed name without an extension
    QString FileName;   // proposed before Execute, the chosen file after it

    // Shows the dialog; true when a file was chosen, which FileName then holds.
    bool Execute(QWidget *parent);

    // Returns the chosen path, or nothing when cancelled; the real dialog by default.
    std::function<std::optional<QString>(const TFileDialog &, QWidget *)> Chooser;
};
