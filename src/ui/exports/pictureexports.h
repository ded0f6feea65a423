#pragma once

#include "demoplayer.h"
#include "exporter.h"
#include "exportoptions.h"
#include "gifanimation.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace lacunex {

class PictureView;
class Session;

// The main window's exports of its picture with what is drawn on it: the clipboard, a PNG
// or SVG file, the demonstration's recorded steps as an animated GIF and as a PDF handout.
class PictureExports {
public:
    // The animation's and the handout's options are asked with `askOptions`; an export
    // without its asker takes the options last chosen.
    PictureExports(const Session &session, PictureView &view, Exporter::Chooser choose,
                   ExportOptionsAskers askOptions, QWidget *window);

    // Whether the set on screen is to be demonstrated afresh when no steps are recorded
    // (an exercise dropped them); otherwise that says there is nothing to export.
    void setRecordAfresh(std::function<bool()> recordAfresh)
    {
        recordAfresh_ = std::move(recordAfresh);
    }

    // Copies the picture to the clipboard (Ctrl+C).
    void copy();
    // Saves the picture to a PNG or SVG file (Ctrl+E).
    void exportPicture();
    // Saves the demonstration's recorded steps as an animated GIF (Ctrl+Shift+E).
    void exportAnimation();
    // Saves the demonstration's recorded steps as a PDF handout (Ctrl+Shift+P), with the
    // decisions that led to each examined rectangle when its options say so.
    void exportHandout();
    // Saves the exercise on the set on screen at its "Hauteur mini" as a PDF: the sheet
    // the students fill in, or its answer key.
    void exportExerciseSheet(bool withAnswers);

private:
    // The steps an export shows: the demonstration's recorded ones, or when none are kept
    // (an exercise dropped them, or none ran), the set on screen demonstrated afresh
    // without showing it, with its totals.
    struct Recording {
        std::vector<DemoFrame> frames;
        DecisionTrace decisions; // the decisions the frames index
        std::optional<DemoTotals> totals;
        bool afresh = false;
    };
    Recording recording() const;
    // The frames of the recorded steps, then the best rectangle found; no frames when
    // nothing is recorded.
    AnimationFrames recordedDemonstration(const Recording &recording,
                                          const AnimationOptions &options) const;
    // What the last frame or the handout says when the recorded steps did not end on the
    // answer; empty when they did.
    QString unfinishedCaption() const;
    // Whether there are steps to export; says so when there are none.
    bool demonstrationRecorded(const Recording &recording) const;

    const Session &session_;
    PictureView &view_;
    QWidget *window_;
    ExportOptionsAskers askOptions_;
    std::function<bool()> recordAfresh_;
    Exporter exporter_;
};

} // namespace lacunex
