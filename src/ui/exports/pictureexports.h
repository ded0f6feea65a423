#pragma once

#include "exporter.h"
#include "gifanimation.h"

class QWidget;

namespace lacunex {

class PictureView;
class Session;

// The main window's exports of its picture with what is drawn on it: the clipboard, a PNG
// or SVG file, and the demonstration's recorded steps as an animated GIF.
class PictureExports {
public:
    PictureExports(const Session &session, PictureView &view, Exporter::Chooser choose,
                   QWidget *window);

    // Copies the picture to the clipboard (Ctrl+C).
    void copy();
    // Saves the picture to a PNG or SVG file (Ctrl+E).
    void exportPicture();
    // Saves the demonstration's recorded steps as an animated GIF (Ctrl+Shift+E).
    void exportAnimation();

private:
    // The frames of the demonstration's recorded steps, then the best rectangle found;
    // no frames when nothing is recorded.
    AnimationFrames recordedDemonstration() const;

    const Session &session_;
    PictureView &view_;
    QWidget *window_;
    Exporter exporter_;
};

} // namespace lacunex
