#pragma once

// Files and dialogs: the file dialogs, positions files opened, saved and dropped.

#include "filedialog.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace lacunex {

// Shows the program's file dialogs: one at a time, each starting in the folder the last
// one chose, also after a restart.
class FileChooser {
public:
    // Shows one dialog over a window: the real one, or a test's answer.
    using Dialog =
        std::function<std::optional<QString>(const FileDialogSettings &settings, QWidget *parent)>;

    FileChooser(Dialog dialog, QWidget *parent);

    // The chosen path; nothing when cancelled or while another dialog is open or a file
    // is being read.
    std::optional<QString> choose(const FileDialogSettings &settings);
    // Whether a dialog is open or a file is being read: the file actions wait.
    bool busy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }

private:
    Dialog dialog_;
    QWidget *parent_;
    bool busy_ = false;
};

} // namespace lacunex
