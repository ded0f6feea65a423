/*
 * Builds the help window, the complexity window and the picture's exports when they are asked for,
 * behind the WindowParts interface that onDemandParts hands out as a single static instance. The
 * complexity window is wired to the caller's links as it is made: its pointSetChosen signal goes
 * to openPointSet and its dialog commands go to runDialogCommand. Export commands go through
 * PictureExportsCommands, which owns one PictureExports and turns each main-window command into
 * one of its calls.
 */
#include "ondemandparts.h"

#include "exports/pictureexports.h"
#include "help/helpwindow.h"
#include "lab/complexitywindow.h"

#include <QObject>

namespace lacunex {

namespace {

// The picture's exports behind the commands the main window gives.
class PictureExportsCommands final : public PictureExportCommands {
public:
    PictureExportsCommands(const Session &session, PictureView &view,
                           const PictureExportLinks &links, QWidget *window)
        : exports_(session, view, links.chooseFile, links.askOptions, window)
    {
        // The links' exerciseKept flag is handed on before the object is returned, so it holds for
        // every later export.
        exports_.setRecordAfresh(links.exerciseKept);
    }

    void copy() override { exports_.copy(); }
    void exportPicture() override { exports_.exportPicture(); }
    void exportAnimation() override { exports_.exportAnimation(); }
    void exportHandout(keys::Command which) override
    {
        // ExportHandout gives the handout; any other command gives the exercise sheet, with the
        // answers only for ExportAnswerKey.
        if (which == keys::Command::ExportHandout)
            exports_.exportHandout();
        else
            exports_.exportExerciseSheet(which == keys::Command::ExportAnswerKey);
    }

private:
    PictureExports exports_;
};

class OnDemandParts final : public WindowParts {
public:
    QWidget *createHelpWindow(QWidget *parent) const override { return new HelpWindow(parent); }

    QWidget *createComplexityWindow(const ComplexityWindowLinks &links,
                                    QWidget *parent) const override
    {
        auto *window = new ComplexityWindow(links.chooseFile, parent);
        // The window itself is the connection's context object, so the connection ends when the
        // window is deleted.
        QObject::connect(window, &ComplexityWindow::pointSetChosen, window, links.openPointSet);
        window->setDialogCommandRunner(links.runDialogCommand);
        return window;
    }

    void measureIfNothingMeasured(QWidget *complexityWindow) const override
    {
        // The widget must come from createComplexityWindow, since the static_cast does not check
        // its type.
        auto *window = static_cast<ComplexityWindow *>(complexityWindow);
        if (window->measurements().empty() && !window->measuring())
            window->startMeasuring();
    }

    std::unique_ptr<PictureExportCommands> createPictureExports(const Session &session,
                                                                PictureView &view,
                                                                const PictureExportLinks &links,
                                                                QWidget *window) const override
    {
        return std::make_unique<PictureExportsCommands>(session, view, links, window);
    }
};

} // namespace

const WindowParts &onDemandParts()
{
    static const OnDemandParts parts;
    return parts;
}

} // namespace lacunex
