#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>

#include <functional>

class QSplitter;
class QWidget;

namespace lacunex {

class ControlBar;
class PictureView;

// Where the picture and the teaching windows stand: full screen (F11), where the
// "Explications" panel stands inside the window beside the picture, in a splitter that
// keeps the teacher's share of the width; outside it, the panel and the lab open beside
// the window when the screen has room.
class TeachingLayout : public QObject {
    Q_OBJECT

public:
    // `panel` and `lab` give the child windows once made (nullptr before).
    TeachingLayout(QWidget &window, ControlBar &bar, PictureView &view,
                   std::function<QWidget *()> panel, std::function<QWidget *()> lab);

    // Places the bar along the window's bottom and the picture area above it: the
    // splitter in full screen, else the picture.
    void placeControls();
    // F11: full screen or back to the size before.
    void toggleFullScreen();
    // Makes the panel a part of the window, beside the picture in the splitter; nothing
    // outside full screen, while the panel was never opened or already in it.
    void embedPanel();
    // Shows the panel: in the splitter with its share, or in its own window beside the
    // main one.
    void showPanel();
    // Shows the lab in its own window beside the main one.
    void showBeside(QWidget *child);
    // Sets the splitter's sizes from the panel's remembered share of its width.
    void applyPanelShare();

private:
    // Gives the panel back its own window, where it was, shown as it was in the window.
    void releasePanel();
    // Moves a child window beside the main one when it would cover it and the screen has
    // room on either side; nothing in full screen.
    void keepBeside(QWidget *child);

    QWidget &window_;
    ControlBar &bar_;
    PictureView &view_;
    std::function<QWidget *()> panel_;
    std::function<QWidget *()> lab_;
    // The window's largest size, lifted in full screen, and its place and size before.
    QSize maximumBeforeFullScreen_;
    QByteArray geometryBeforeFullScreen_;
    // In full screen: the picture and the panel side by side; nullptr outside it.
    QSplitter *splitter_ = nullptr;
    // The panel's own window's place and size before it went into the window.
    QByteArray panelGeometry_;
};

} // namespace lacunex
