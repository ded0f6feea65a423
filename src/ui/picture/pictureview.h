#pragma once

// The picture: its view, painter, canvas, coordinates and marks.

#include "geometry.h"
#include "picturepainter.h"
#include "pointset.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QPainter;
class QTransform;

namespace lacunex {

class Exercise;
class Session;

// The picture area: shows the session's picture centred at the largest size that fits,
// shrunk or enlarged proportionally, then its painter draws the overlay of the session's
// mode: in view coordinates up to the picture's own size, in picture coordinates scaled
// with the picture beyond it, so that an enlarged picture's marks and labels grow with
// it. The shown copy of the picture is kept until the picture, the view's size or the
// screen's density changes, so that repainting four times a second costs little: at one
// device pixel per logical pixel the 1200 x 800 bitmap itself or a smooth shrunk copy of
// it; enlarged or on a high-density screen the picture drawn anew at the device's
// resolution, never an enlarged bitmap. It also keeps
// the selection marker: the picked position's view point, which follows the picture when
// the view's size changes.
//
// The view takes the keyboard focus by Tab (never by a click, so that nothing changes for
// the mouse) and then shows a frame round the picture and a keyboard selection: the
// arrows move it to the nearest position in their direction, Enter chooses it, Escape or
// Tab leaves the picture. The window's editing keys (Shift+arrows, Insert, Delete) act on
// the selected position and put the selection back on it after the edit.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(const Session &session, QWidget *parent = nullptr);

    // Makes the black, bordered bitmap the picture is drawn into.
    void preparePicture();
    // Draws the picture anew from the session's positions; repaints once.
    void redrawPicture();
    // Puts the marker on the picked position (the bottom-left corner while none is).
    void updateMarker();
    // Puts the marker where it stands before anything was picked, off the picture.
    void resetMarker();
    // Takes the current size as the one already known: only a change from it is
    // reported through `resized` (the size set before the window first shows is not).
    void acceptCurrentSize() { knownSize_ = size(); }

    // Where the picture is shown at the view's current size.
    Rect destination() const;
    Point pictureToView(std::int32_t x, std::int32_t y) const;
    // x is -1 for a point outside the picture.
    Point viewToPicture(std::int32_t x, std::int32_t y) const;
    // The nearest picture point, for points outside the picture too.
    Point viewToPictureClamped(std::int32_t x, std::int32_t y) const;

    // The picture at its own size, 1200 x 800 logical pixels at the given device pixel
    // ratio, with what the last paint drew over it (the overlay, the caption, the marker)
    // and nothing of the view around it; the view's own drawing state is left alone.
    QImage pictureImage(qreal ratio);
    // The same in shapes and texts, drawn with a painter on a vector device (an SVG) in
    // picture coordinates.
    void paintPictureShapes(QPainter &painter);

    // Marks the positions bounding the shown rectangle, while the explanation panel is
    // open; the picture is drawn as always otherwise.
    void setBoundingMarks(bool on);

    // Shows an exercise's marks in place of the session's overlay while it runs; nullptr
    // gives the overlay back.
    void setExercise(const Exercise *exercise);

    // The position the keyboard selection is on (an index in the session's set), -1 for
    // none.
    std::int32_t keySelection() const { return keySelection_; }
    void setKeySelection(std::int32_t index);
    // Moves the keyboard selection to the nearest position in the direction (dx, dy), one
    // of them 0 and the other ±1; from nothing, to the picked position or else the first.
    void moveKeySelection(int dx, int dy);

    const QImage &picture() const { return picture_; }
    Point marker() const { return marker_; }
    const Session &session() const { return session_; }

signals:
    // A mouse button went down at a view point.
    void clicked(Qt::MouseButton button, QPoint viewPoint);
    // The pointer moved with the left button held.
    void dragged(QPoint viewPoint);
    // The left button went up.
    void released(QPoint viewPoint);
    // The left button was double-clicked.
    void doubleClicked(QPoint viewPoint);
    // The view's size changed.
    void resized();
    // A paint has just shown the session's state.
    void painted();
    // Enter chose the position under the keyboard selection.
    void selectionChosen(std::int32_t index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The focus frame round the picture and the keyboard selection's ring.
    void paintKeyboardMarks(QPainter &painter);
    // Draws the overlay in the coordinates of `dest` (the view's, or the picture's under
    // a scaling painter), carrying the kept pen position over from the last paint's.
    void drawOverlayIn(QPainter &painter, const Rect &dest, Point marker, int viewWidth);
    // Whether the picture shown in `dest` is larger than its own size.
    static bool isEnlarged(const Rect &dest);
    // Picture coordinates onto the view's, for the picture shown in `dest`.
    static QTransform pictureTransform(const Rect &dest);
    // Draws the picture into its place at the painter's device pixel ratio.
    void paintPicture(QPainter &painter);
    // The picture as shown in `pixels` device pixels on a device of the given ratio.
    QImage makeShown(QSize pixels, qreal ratio);

    const Session &session_;
    PicturePainter painter_;
    QImage picture_;
    PointSet pictured_; // the positions the picture shows
    QImage shown_;      // the picture at its shown size and density; made again when stale
    QSize knownSize_;   // the size last reported
    Point marker_;
    Point pictureMarker_; // the marker's place in picture coordinates
    Rect overlayDest_;    // where the last paint's overlay placed the picture
    std::int32_t keySelection_ = -1;
};

} // namespace lacunex
