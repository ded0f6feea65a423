#pragma once

#include <QString>

#include <functional>

class QMimeData;
class QWidget;

namespace lacunex {

class FileChooser;
class Session;

// The window's positions files: "Ouvrir" (a chosen file, read with its progress shown),
// a dropped file, and "Sauvegarder" (the positions and the rectangle found).
class PositionsFiles {
public:
    // Runs a command that replaces the point set, as an edit that can be undone, named by
    // `text`; false when the command replaced nothing.
    using SetReplacer = std::function<bool(const QString &text, const std::function<bool()> &)>;

    PositionsFiles(Session &session, FileChooser &chooser, SetReplacer replaceSet,
                   std::function<void()> saved, QWidget *window);

    // "Ouvrir": chooses a file and loads it.
    void openChosen();
    // Loads a positions file as "Ouvrir" does once that file is chosen.
    void open(const QString &fileName);
    // "Sauvegarder": searches first when the answer is not on screen; true once saved.
    bool save();
    // Whether a drag carries one local file that can be opened now.
    bool acceptsDrop(const QMimeData *data) const;
    // Opens the file a drop carries; false when it carries none that can be opened now.
    bool drop(const QMimeData *data);

private:
    void showError(const QString &fileName, const std::string &error) const;

    Session &session_;
    FileChooser &chooser_;
    SetReplacer replaceSet_;
    std::function<void()> saved_;
    QWidget *window_;
};

} // namespace lacunex
