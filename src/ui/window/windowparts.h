#pragma once

// The parts of the program that the main window does not show when it opens: the help,
// the "Complexité" window and the picture's exports. They bring Qt Charts, OpenGL and
// giflib with them, so the program keeps them in a library of its own, loaded the first
// time one of them is asked for; test programs link them and say so with
// useWindowParts().

#include "exports/exportoptions.h"
#include "files/filedialog.h"
#include "keys/keytable.h"
#include "pointset.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace lacunex {

class PictureView;
class Session;

// Shows a file dialog; nothing when cancelled.
using FileDialogChooser = std::function<std::optional<QString>(const FileDialogSettings &)>;

// The main window's exports of its picture (Ctrl+C, Ctrl+E, Ctrl+Shift+E, Ctrl+Shift+P).
class PictureExportCommands {
public:
    virtual ~PictureExportCommands() = default;
    virtual void copy() = 0;
    virtual void exportPicture() = 0;
    virtual void exportAnimation() = 0;
    // Ctrl+Shift+P (ExportHandout): the demonstration's handout; Ctrl+Shift+F
    // (ExportExerciseSheet) and Ctrl+Shift+C (ExportAnswerKey): the exercise's sheet and
    // its answer key.
    virtual void exportHandout(keys::Command which) = 0;
};

// What the main window gives the "Complexité" window.
struct ComplexityWindowLinks {
    // Shows the file dialogs of the window's exports.
    FileDialogChooser chooseFile;
    // Runs a command that may open a dialog where a dialog may open.
    std::function<void(std::function<void()>)> runDialogCommand;
    // Opens the positions of a plotted set, as opening a positions file does.
    std::function<void(const std::vector<Position> &)> openPointSet;
};

// What the main window gives its picture's exports.
struct PictureExportLinks {
    FileDialogChooser chooseFile;
    // Asks for the animation's and the handout's options; nothing when cancelled.
    ExportOptionsAskers askOptions;
    // Whether an exercise is kept over the set on screen: its start dropped an earlier
    // demonstration's steps, so the animation and the handout record the set afresh.
    std::function<bool()> exerciseKept;
};

// Makes the parts that the main window opens on demand.
class WindowParts {
public:
    virtual ~WindowParts() = default;

    // The help window (F1), hidden.
    virtual QWidget *createHelpWindow(QWidget *parent) const = 0;
    // The "Complexité" window (F3), hidden and with nothing measured.
    virtual QWidget *createComplexityWindow(const ComplexityWindowLinks &links,
                                            QWidget *parent) const = 0;
    // Starts measuring in a "Complexité" window that has nothing measured and is not
    // measuring.
    virtual void measureIfNothingMeasured(QWidget *complexityWindow) const = 0;
    // The exports of the picture that `view` shows of `session`; messages over `window`.
    virtual std::unique_ptr<PictureExportCommands>
    createPictureExports(const Session &session, PictureView &view, const PictureExportLinks &links,
                         QWidget *window) const = 0;
};

// The picture's exports, made through windowParts() at their first use.
std::unique_ptr<PictureExportCommands> deferredPictureExports(const Session &session,
                                                              PictureView &view,
                                                              PictureExportLinks links,
                                                              QWidget *window);

// The parts the program links, for programs that link them (tests, benchmarks).
void useWindowParts(const WindowParts &parts);

// The parts: those given to useWindowParts(), or else those of the program's library,
// loaded at the first call. Null when the library cannot be loaded: a message over
// `parent` has then said so.
const WindowParts *windowParts(QWidget *parent);

} // namespace lacunex
