#pragma once

#include "canvas.h"
#include "geometry.h"
#include "picturemarks.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class QImage;
class QPainter;

namespace lacunex {

class DecisionTrace;
class Exercise;
class PointSet;
class Session;
enum class Mode;
struct BestRect;
struct DemoFrame;
struct DemoStep;
struct DecisionEvent;

// What the demonstration's caption says: "pause", "itération 12", "×2", after its end the
// recorded rectangle shown, or nothing at all while it runs at the normal speed.
QString demonstrationCaption(const Session &session);

// Draws the picture area's two layers from a session's state, which it only reads: the
// picture of the positions (a 1200 x 800 bitmap drawn when the set changes) and the
// overlay of the current mode (drawn over the shown picture at every paint, in view
// coordinates). It keeps the drawing state of both surfaces between uses; in particular
// the overlay's pen position, from which the walking highlight draws its trail to the
// next position.
class PicturePainter {
public:
    // The style of everything this painter draws from now on (the screen's by default).
    void setStyle(PictureStyle style);

    // The size of the positions' numbers drawPicture writes (larger for small pictures on
    // paper).
    void setNumberPoints(int points) { numberPoints_ = points; }

    // Makes `picture` a black 1200 x 800 bitmap inside a grey border.
    void preparePicture(QImage &picture);
    // Draws the picture anew: background and border, then a red mark and a yellow
    // number for every position.
    void drawPicture(QImage &picture, const PointSet &points);
    // The same drawing with any painter, in picture coordinates: scaled onto a bitmap of
    // a high-density screen, or into an SVG.
    void drawPicture(QPainter &painter, const PointSet &points);
    // Draws the overlay for the session's mode. `dest` is where the picture is shown,
    // `marker` the picked position's view point, `viewWidth` the view's width.
    void drawOverlay(QPainter &painter, const Session &session, const Rect &dest, Point marker,
                     int viewWidth);
    // Draws the overlay the given mode shows over the session's state, from a drawing
    // state of its own: the picture area in each mode, also in those the window passes
    // through only inside a command (idle while a set is made, the fast search's own).
    static void drawModeOverlay(QPainter &painter, Mode mode, const Session &session,
                                const Rect &dest, Point marker, int viewWidth);
    // Carries the kept pen position (the walking highlight's trail) from the coordinates
    // of a picture shown in `from` to those of one shown in `to`.
    void carryPen(const Rect &from, const Rect &to);
    // Draws the overlay again as the last drawOverlay did, from the drawing state that
    // paint started with, and leaves the kept state alone: for copies of the picture. The
    // last paint showed the picture in `shownDest`; the kept pen position (the walking
    // highlight's trail) is carried from there to `dest`.
    void drawOverlayAgain(QPainter &painter, const Session &session, const Rect &dest, Point marker,
                          int viewWidth, const Rect &shownDest) const;

    // One recorded step of a demonstration as the overlay shows it, with `best` the best
    // rectangle at that step and `caption` the demonstration's caption (empty: none).
    static void drawDemoStep(QPainter &painter, const DemoStep &step, const BestRect &best,
                             const PointSet &points, const QString &caption, const Rect &dest,
                             int viewWidth, PictureStyle style = PictureStyle::Screen);
    // The best rectangle as a finished search shows it, framed with its sides' coordinates;
    // given the positions, the coordinates are moved off their marks and numbers.
    static void drawResult(QPainter &painter, const BestRect &best, const Rect &dest,
                           PictureStyle style = PictureStyle::Screen);
    static void drawResult(QPainter &painter, const BestRect &best, const PointSet &points,
                           const Rect &dest, PictureStyle style = PictureStyle::Screen);
    // The best rectangle of a demonstration that did not end on its answer, framed in the
    // grey of the demonstration's best so far, without the answer's fill and coordinates.
    static void drawBestSoFar(QPainter &painter, const BestRect &best, const Rect &dest,
                              PictureStyle style = PictureStyle::Screen);
    // Rings round the positions `bounding` (indices in `points`) with their numbers drawn
    // again over the shown rectangle's fill, as with the explanation panel open.
    static void drawBoundingMarks(QPainter &painter, const PointSet &points,
                                  const std::vector<std::int32_t> &bounding, const Rect &dest,
                                  PictureStyle style = PictureStyle::Screen,
                                  int numberPoints = marks::TextPoints);
    // One recorded step for paper, readable in black and white: as drawDemoStep, but the
    // rectangle that is not larger hatched and the line from G dashed, so that neither
    // depends on colour nor looks like the best rectangle's grey frame.
    static void drawPrintedDemoStep(QPainter &painter, const DemoStep &step, const BestRect &best,
                                    const PointSet &points, const Rect &dest);
    // The decision `index` of a recorded demonstration (its steps and decisions) as the
    // overlay shows it after the demonstration's end, with `caption` in the corner.
    static void drawDecisionStep(QPainter &painter, const PointSet &points,
                                 const std::vector<DemoFrame> &history,
                                 const DecisionTrace &decisions, std::size_t index,
                                 const QString &caption, const Rect &dest, int viewWidth,
                                 PictureStyle style = PictureStyle::Screen);
    // A caption in the picture's top-right corner, as the demonstration's.
    static void drawCaption(QPainter &painter, const QString &caption, const Rect &dest,
                            PictureStyle style = PictureStyle::Screen);

    // While the explanation panel is open: rings round the positions that bound the shown
    // rectangle, with their numbers drawn again over its fill.
    void setBoundingMarks(bool on) { boundingMarks_ = on; }
    bool boundingMarks() const { return boundingMarks_; }

    // While an exercise runs its marks take the place of the session's overlay: the left
    // side G and the interval asked about, the candidates after a hint, then the examined
    // rectangle with the right answer ringed. nullptr: the session's overlay.
    void setExercise(const Exercise *exercise) { exercise_ = exercise; }
    const Exercise *exercise() const { return exercise_; }

private:
    // The overlay of the session's mode, or the exercise's.
    void drawLayer(Canvas &canvas, const Session &session, const Rect &dest, Point marker,
                   int viewWidth) const;
    static void drawExercise(Canvas &canvas, const Exercise &exercise, const Rect &dest,
                             int viewWidth);
    static void drawBoundingMarks(Canvas &canvas, const PointSet &points,
                                  const std::vector<std::int32_t> &bounding, const Rect &dest,
                                  int numberPoints);
    static void drawCaption(Canvas &canvas, const QString &caption, const Rect &dest);
    static void drawPositionsOverBand(Canvas &canvas, const PointSet &points,
                                      const DecisionEvent &event, const Rect &dest);
    static void drawMode(Canvas &canvas, Mode mode, const Session &session, const Rect &dest,
                         Point marker, int viewWidth);
    static void drawWalk(Canvas &canvas, const Session &session, const Rect &dest, Point marker);
    static void drawResult(Canvas &canvas, const BestRect &best, const PointSet *points,
                           const Rect &dest);
    static void drawBestSoFar(Canvas &canvas, const BestRect &best, const Rect &dest);
    static void drawDemoStep(Canvas &canvas, const DemoStep &step, const BestRect &best,
                             const PointSet &points, const QString &caption, const Rect &dest,
                             int viewWidth, bool leftLine = true);
    // A decision of the sweep: the step it belongs to once examined, before that the best
    // so far and G's lines, then the decision's own marks.
    static void drawDecision(Canvas &canvas, const PointSet &points,
                             const std::vector<DemoFrame> &history, const DecisionTrace &decisions,
                             std::size_t index, const QString &caption, const Rect &dest,
                             int viewWidth);

    CanvasState pictureState_;
    CanvasState overlayState_;
    CanvasState lastOverlayStart_; // the overlay's state when the last paint began
    bool boundingMarks_ = false;
    int numberPoints_ = marks::TextPoints;
    const Exercise *exercise_ = nullptr;
};

} // namespace lacunex
