#include "picturepainter.h"

#include "colors.h"
#include "decisionmarks.h"
#include "exercise.h"
#include "picturecoords.h"
#include "picturemarks.h"
#include "pointset.h"
#include "session.h"
#include "stepexplanation.h"

#include <cstdlib>
#ifdef __linux__
#include <sys/mman.h>
#endif
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lacunex {

namespace {

using namespace colors;

using namespace marks;

constexpr int CaptionInset = 6; // the demonstration's caption from the picture's corner
// On paper: the hatching of a rectangle that is not larger, and its lines' width.
constexpr int PrintHatchStep = 24;
constexpr int PrintLineWidth = 3;

QString decimal(std::int64_t value)
{
    return QString::number(value);
}

constexpr int PlaceStep = 8; // how far apart a label's candidate places lie

// The boxes the shown picture's marks and numbers cover, in view coordinates, the numbers'
// with a margin: what the overlay's labels leave uncovered. The canvas's font is the numbers' own.
std::vector<QRect> positionBoxes(const Canvas &canvas, const PointSet &points, const Rect &dest)
{
    const auto shown = [&](const QRect &r) {
        const Point a = pictureToView(dest, r.left(), r.top());
        const Point b = pictureToView(dest, r.right() + 1, r.bottom() + 1);
        return QRect(QPoint(a.x, a.y), QPoint(std::max(a.x, b.x - 1), std::max(a.y, b.y - 1)));
    };
    std::vector<QRect> boxes;
    boxes.reserve(2 * static_cast<std::size_t>(points.count()));
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const std::int32_t x = points[i].x;
        const std::int32_t y = points[i].y;
        boxes.push_back(
            shown(QRect(x - MarkRadius, y - MarkRadius, 2 * MarkRadius + 1, 2 * MarkRadius + 1)));
        // Where drawPicture writes the number.
        const QPoint place = numberPlace(x, y, x > PictureWidth / 2, y > PictureHeight / 2);
        // With LabelGap clear pixels round it, in the view: no label reads as part of it.
        boxes.push_back(
            shown(canvas.textInk(place.x(), place.y(), QString::number(points[i].number)))
                .adjusted(-LabelGap, -LabelGap, LabelGap, LabelGap));
    }
    return boxes;
}

// Places along one side of the result: from `inside` (the preferred one), sliding along
// the side (y when `vertical`, else x) between `low` and `high`, nearest first, then the
// same from `outside`, beyond the side.
std::vector<QPoint> sidePlaces(QPoint inside, QPoint outside, bool vertical, int low, int high)
{
    std::vector<QPoint> places;
    for (const QPoint start : {inside, outside}) {
        places.push_back(start);
        const int from = vertical ? start.y() : start.x();
        const QPoint along = vertical ? QPoint(0, 1) : QPoint(1, 0);
        for (int d = PlaceStep; from - d >= low || from + d <= high; d += PlaceStep) {
            if (from - d >= low)
                places.push_back(start - along * d);
            if (from + d <= high)
                places.push_back(start + along * d);
        }
    }
    return places;
}

// Writes the text at the first of the places where it covers no position's mark or
// number; places whose text would leave the shown picture are skipped, but the first.
void writeUncovering(Canvas &canvas, const QString &text, std::vector<QPoint> places,
                     const std::vector<QRect> &taken, const Rect &dest)
{
    const QRect ink = canvas.textInk(0, 0, text);
    const QRect shown(QPoint(dest.left, dest.top), QPoint(dest.right - 1, dest.bottom - 1));
    if (places.size() > 1)
        places.erase(std::remove_if(places.begin() + 1, places.end(),
                                    [&](QPoint p) { return !shown.contains(ink.translated(p)); }),
                     places.end());
    const QPoint at = firstFreePlace(places, ink, taken);
    canvas.textOut(at.x(), at.y(), text);
}

// Outlines of the best rectangle, which the result and the demonstration both draw.
void frameBest(Canvas &canvas, const BestRect &best, const Rect &dest)
{
    const Point a = pictureToView(dest, best.x, best.y);
    const Point b = pictureToView(dest, best.x + best.width, best.y + best.height);
    canvas.frameRect(a.x, a.y, b.x, b.y);
}

} // namespace

void PicturePainter::setStyle(PictureStyle style)
{
    pictureState_.style = style;
    overlayState_.style = style;
    lastOverlayStart_.style = style;
}

namespace {

// A bitmap whose memory the system may back with large pages. Fresh memory costs a fault
// for each small page at its first touch, which for the 3.75 MiB picture made about a tenth
// of the window's start on a virtual machine; with large pages it takes two.
QImage freshBitmap(int width, int height)
{
#ifdef __linux__
    constexpr std::size_t LargePage = std::size_t{2} << 20;
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    const std::size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
    if (void *data = std::aligned_alloc(LargePage, rounded)) {
        madvise(data, rounded, MADV_HUGEPAGE);
        return QImage(
            static_cast<uchar *>(data), width, height, width * 4, QImage::Format_RGB32,
            [](void *memory) { std::free(memory); }, data);
    }
#endif
    return QImage(width, height, QImage::Format_RGB32);
}

} // namespace

void PicturePainter::preparePicture(QImage &picture)
{
    pictureState_.penColor = BorderGrey;
    pictureState_.brushColor = Black;
    picture = freshBitmap(PictureWidth, PictureHeight);
    QPainter painter(&picture);
    Canvas canvas(painter, pictureState_);
    canvas.rectangle(0, 0, PictureWidth, PictureHeight);
}

void PicturePainter::drawPicture(QImage &picture, const PointSet &points)
{
    QPainter painter(&picture);
    drawPicture(painter, points);
}

void PicturePainter::drawPicture(QPainter &painter, const PointSet &points)
{
    Canvas canvas(painter, pictureState_);
    canvas.setPenColor(BorderGrey);
    canvas.setBrushColor(Black);
    canvas.rectangle(0, 0, PictureWidth, PictureHeight);
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const std::int32_t x = points[i].x;
        const std::int32_t y = points[i].y;
        // Numbers keep inside the picture: left of marks in its right half, above them
        // in its lower half.
        drawPositionMark(canvas, x, y, points[i].number, x > PictureWidth / 2,
                         y > PictureHeight / 2, numberPoints_);
    }
}

void PicturePainter::drawOverlay(QPainter &painter, const Session &session, const Rect &dest,
                                 Point marker, int viewWidth)
{
    lastOverlayStart_ = overlayState_;
    Canvas canvas(painter, overlayState_);
    drawLayer(canvas, session, dest, marker, viewWidth);
}

void PicturePainter::drawModeOverlay(QPainter &painter, Mode mode, const Session &session,
                                     const Rect &dest, Point marker, int viewWidth)
{
    CanvasState state;
    Canvas canvas(painter, state);
    drawMode(canvas, mode, session, dest, marker, viewWidth);
}

void PicturePainter::carryPen(const Rect &from, const Rect &to)
{
    const QPoint pen = overlayState_.penPos;
    const Point p = viewToPictureClamped(from, pen.x(), pen.y());
    const Point moved = pictureToView(to, p.x, p.y);
    overlayState_.penPos = QPoint(moved.x, moved.y);
}

void PicturePainter::drawOverlayAgain(QPainter &painter, const Session &session, const Rect &dest,
                                      Point marker, int viewWidth, const Rect &shownDest) const
{
    CanvasState state = lastOverlayStart_;
    if (dest != shownDest) {
        const Point p = viewToPictureClamped(shownDest, state.penPos.x(), state.penPos.y());
        const Point moved = pictureToView(dest, p.x, p.y);
        state.penPos = QPoint(moved.x, moved.y);
    }
    Canvas canvas(painter, state);
    drawLayer(canvas, session, dest, marker, viewWidth);
}

void PicturePainter::drawLayer(Canvas &canvas, const Session &session, const Rect &dest,
                               Point marker, int viewWidth) const
{
    if (exercise_ != nullptr && (exercise_->running() || exercise_->reviewing())) {
        drawExercise(canvas, *exercise_, dest, viewWidth);
        return;
    }
    drawMode(canvas, session.mode(), session, dest, marker, viewWidth);
    // A decision step rings D itself; the rectangle's bounds may not be known yet.
    if (boundingMarks_ && !session.player().shownDecisionIndex())
        drawBoundingMarks(canvas, session.points(), shownBoundingPositions(session), dest,
                          TextPoints);
}

void PicturePainter::drawExercise(Canvas &canvas, const Exercise &exercise, const Rect &dest,
                                  int viewWidth)
{
    const ExerciseQuestion &q = exercise.question();
    const PointSet &points = exercise.points();
    const auto ring = [&](Point p, int radius) {
        const Point v = pictureToView(dest, p.x, p.y);
        canvas.ellipse(v.x - radius, v.y - radius, v.x + radius, v.y + radius);
    };
    canvas.setBrushStyle(BrushStyle::Clear);
    // An interval given up has no rectangle: its answer is the interval itself.
    const bool givenUp = q.kind == QuestionKind::HeightTest && q.expectedChoice() == Choice::No;
    const bool answered = exercise.state() == ExerciseState::Answered || exercise.reviewing();
    if (answered && !givenUp && !exercise.frames().empty()) {
        // As the demonstration shows the step, then the sweep's answer ringed when the
        // student's was another, or under review when it was not answered.
        const DemoFrame &f = exercise.frame();
        drawDemoStep(canvas, f.step, f.best, points, QString(), dest, viewWidth);
        const AnswerGrade *g = exercise.shownGrade();
        if ((g != nullptr && g->right()) || q.kind != QuestionKind::RightSide)
            return;
        canvas.setPenColor(Orange);
        canvas.setBrushStyle(BrushStyle::Clear);
        if (q.expected >= exercise.rightBorder()) {
            const Point a = pictureToView(dest, PictureWidth - 2, q.top);
            const Point b = pictureToView(dest, PictureWidth - 2, q.bottom);
            canvas.line(a.x, a.y, b.x, b.y);
            canvas.line(a.x - 2, a.y, b.x - 2, b.y);
        } else {
            ring({points[q.expected].x, points[q.expected].y}, PickRadius);
        }
        return;
    }
    // Before the rectangle: the best one so far, as the demonstration frames it.
    const BestRect best = exercise.bestBefore();
    if (best.area > 0) {
        canvas.setBrushColor(BestGrey);
        frameBest(canvas, best, dest);
    }
    // G, and the interval's two lines from G to the right border, two pixels wide on
    // their inner side so that they show on the picture's edges too.
    canvas.setPenColor(Magenta);
    const Point top = pictureToView(dest, q.leftX, q.top);
    const Point bottom = pictureToView(dest, q.leftX, q.bottom);
    const Point right = pictureToView(dest, PictureWidth - 1, q.top);
    for (const int inward : {0, 1}) {
        canvas.line(top.x + inward, top.y, bottom.x + inward, bottom.y + 1);
        canvas.line(top.x, top.y + inward, right.x + 1, top.y + inward);
        canvas.line(bottom.x, bottom.y - inward, right.x + 1, bottom.y - inward);
    }
    if (q.leftIndex >= 0)
        ring({points[q.leftIndex].x, points[q.leftIndex].y}, HighlightRadius);
    // A verdict or a part's choice is asked about the rectangle that D closes: D ringed
    // too, or the right border's stretch drawn.
    if (q.kind == QuestionKind::NewBest || q.kind == QuestionKind::PartChoice) {
        const DecisionEvent &d = q.decision;
        if (d.rightIndex >= exercise.rightBorder()) {
            const Point a = pictureToView(dest, PictureWidth - 2, q.top);
            const Point b = pictureToView(dest, PictureWidth - 2, q.bottom);
            canvas.line(a.x, a.y, b.x, b.y);
        } else {
            ring({d.rightX, d.rightY}, HighlightRadius);
        }
    }
    canvas.setPenColor(Orange);
    for (const std::int32_t i : exercise.hintRings())
        ring({points[i].x, points[i].y}, HighlightRadius + 2);
}

void PicturePainter::drawBoundingMarks(QPainter &painter, const PointSet &points,
                                       const std::vector<std::int32_t> &bounding, const Rect &dest,
                                       PictureStyle style, int numberPoints)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawBoundingMarks(canvas, points, bounding, dest, numberPoints);
}

void PicturePainter::drawBoundingMarks(Canvas &canvas, const PointSet &shown,
                                       const std::vector<std::int32_t> &bounding, const Rect &dest,
                                       int numberPoints)
{
    // The numbers go where the picture has them, at the picture's scale, so that they
    // cover the picture's own where the examined rectangle's fill leaves them.
    const double scale = static_cast<double>(dest.right - dest.left) / PictureWidth;
    const int points = std::max(1, static_cast<int>(std::lround(numberPoints * scale)));
    for (const std::int32_t i : bounding) {
        const Position &p = shown[i];
        const Point v = pictureToView(dest, p.x, p.y);
        const QPoint place =
            numberPlace(p.x, p.y, p.x > PictureWidth / 2, p.y > PictureHeight / 2, numberPoints);
        const Point label = pictureToView(dest, place.x(), place.y());
        canvas.setPenColor(Red);
        canvas.setBrushColor(Red);
        canvas.setBrushStyle(BrushStyle::Solid);
        canvas.ellipse(v.x - MarkRadius, v.y - MarkRadius, v.x + MarkRadius, v.y + MarkRadius);
        canvas.setPenColor(Yellow);
        canvas.setBrushStyle(BrushStyle::Clear);
        canvas.ellipse(v.x - HighlightRadius, v.y - HighlightRadius, v.x + HighlightRadius,
                       v.y + HighlightRadius);
        canvas.setFont(points, Yellow);
        canvas.textOut(label.x, label.y, QString::number(p.number));
    }
}

void PicturePainter::drawMode(Canvas &canvas, Mode mode, const Session &session, const Rect &dest,
                              Point marker, int viewWidth)
{
    switch (mode) {
    case Mode::Positions:
        drawWalk(canvas, session, dest, marker);
        break;
    case Mode::Result:
        // After a demonstration's end, ← walks back through its recorded steps.
        if (session.endedDemonstrationShown() && session.player().shownDecision() != nullptr)
            drawDecision(canvas, session.points(), session.player().history(),
                         session.player().decisions(), *session.player().shownDecisionIndex(),
                         demonstrationCaption(session), dest, viewWidth);
        else if (session.endedDemonstrationShown() && session.player().reviewing())
            drawDemoStep(canvas, session.shownStep(), session.shownBest(), session.points(),
                         demonstrationCaption(session), dest, viewWidth);
        else if (session.best().area > 0 && !session.bestIsAnswer() &&
                 session.lastSearch().demonstration)
            // Stopped, or its set prepared again: the best so far, as the demonstration
            // framed it, not as an answer.
            drawBestSoFar(canvas, session.best(), dest);
        else if (session.best().area > 0)
            drawResult(canvas, session.best(), &session.points(), dest);
        break;
    case Mode::Demo:
        // While the user walks back through the recorded steps, one of those is shown.
        if (session.player().shownDecision() != nullptr && !session.player().history().empty()) {
            drawDecision(canvas, session.points(), session.player().history(),
                         session.player().decisions(), *session.player().shownDecisionIndex(),
                         demonstrationCaption(session), dest, viewWidth);
            break;
        }
        drawDemoStep(canvas, session.shownStep(), session.shownBest(), session.points(),
                     demonstrationCaption(session), dest, viewWidth);
        break;
    case Mode::Idle:
    case Mode::Search:
        break;
    }
}

void PicturePainter::drawWalk(Canvas &canvas, const Session &session, const Rect &dest,
                              Point marker)
{
    const PointSet &points = session.points();
    const Position &walked = points[session.walkIndex()];
    const Point p = pictureToView(dest, walked.x, walked.y);
    canvas.setPenColor(Aqua);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.ellipse(p.x - HighlightRadius, p.y - HighlightRadius, p.x + HighlightRadius,
                   p.y + HighlightRadius);
    if (session.walkIndex() == 0)
        canvas.moveTo(p.x, p.y);
    // The trail: from the position highlighted by the previous paint to this one.
    canvas.lineTo(p.x, p.y);
    canvas.ellipse(marker.x - PickRadius, marker.y - PickRadius, marker.x + PickRadius,
                   marker.y + PickRadius);
    canvas.setFont(TextPoints, White);
    // With nothing picked this names the left sentinel, the bottom-left corner.
    const Position &picked = points[session.selectedIndex()];
    const QString label = decimal(picked.x) + QStringLiteral(", ") + decimal(picked.y);
    // Below the circle, left-aligned with it, or else above it, or on its other side.
    const int width = canvas.textWidth(label);
    const int below = marker.y + PickRadius;
    const int above = marker.y - PickRadius - 2 * LabelHalfHeight;
    const int rightward = marker.x - PickRadius;
    const int leftward = marker.x + PickRadius - width;
    writeUncovering(canvas, label,
                    {{rightward, below}, {rightward, above}, {leftward, below}, {leftward, above}},
                    positionBoxes(canvas, points, dest), dest);
    // The next paint's trail starts here.
    canvas.moveTo(p.x, p.y);
}

void PicturePainter::drawBestSoFar(QPainter &painter, const BestRect &best, const Rect &dest,
                                   PictureStyle style)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawBestSoFar(canvas, best, dest);
}

void PicturePainter::drawBestSoFar(Canvas &canvas, const BestRect &best, const Rect &dest)
{
    canvas.setBrushColor(BestGrey);
    frameBest(canvas, best, dest);
    // A second outline inside the first, so that it shows as well as the answer's frame.
    const Point a = pictureToView(dest, best.x, best.y);
    const Point b = pictureToView(dest, best.x + best.width, best.y + best.height);
    canvas.frameRect(a.x + 1, a.y + 1, b.x - 1, b.y - 1);
}

void PicturePainter::drawResult(QPainter &painter, const BestRect &best, const Rect &dest,
                                PictureStyle style)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawResult(canvas, best, nullptr, dest);
}

void PicturePainter::drawResult(QPainter &painter, const BestRect &best, const PointSet &points,
                                const Rect &dest, PictureStyle style)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawResult(canvas, best, &points, dest);
}

void PicturePainter::drawResult(Canvas &canvas, const BestRect &best, const PointSet *points,
                                const Rect &dest)
{
    const Point a = pictureToView(dest, best.x, best.y);
    const Point b = pictureToView(dest, best.x + best.width, best.y + best.height);
    canvas.setBrushColor(White);
    canvas.setBrushStyle(BrushStyle::Solid);
    frameBest(canvas, best, dest);
    canvas.setFont(TextPoints, White);
    canvas.setBrushStyle(BrushStyle::Clear);
    const int my = (a.y + b.y) / 2;
    const int mx = (a.x + b.x) / 2;
    // Each side's coordinate inside the frame at the side's middle, or, where that would
    // cover a position's mark or number, further along the side, or outside it.
    const std::vector<QRect> taken =
        points != nullptr ? positionBoxes(canvas, *points, dest) : std::vector<QRect>();
    const int top = a.y + LabelInset;
    const int bottom = b.y - BottomLabelInset;
    const int leftmost = a.x + LabelInset;
    const int rightmost = b.x - RightLabelInset;
    const QString leftText = decimal(best.x);
    writeUncovering(
        canvas, leftText,
        sidePlaces({leftmost, my - LabelHalfHeight},
                   {a.x - LabelInset - canvas.textWidth(leftText), my - LabelHalfHeight}, true, top,
                   bottom),
        taken, dest);
    writeUncovering(canvas, decimal(std::int64_t{best.x} + best.width),
                    sidePlaces({rightmost, my - LabelHalfHeight},
                               {b.x + LabelInset, my - LabelHalfHeight}, true, top, bottom),
                    taken, dest);
    writeUncovering(canvas, decimal(best.y),
                    sidePlaces({mx, top}, {mx, a.y - BottomLabelInset}, false, leftmost, rightmost),
                    taken, dest);
    writeUncovering(canvas, decimal(std::int64_t{best.y} + best.height),
                    sidePlaces({mx, bottom}, {mx, b.y + LabelInset}, false, leftmost, rightmost),
                    taken, dest);
}

// The demonstration caption's words are translated in this context.
constexpr const char *CaptionContext = "PicturePainter";

QString demonstrationCaption(const Session &session)
{
    QStringList parts;
    if (session.player().paused())
        parts << QCoreApplication::translate("PicturePainter", "pause");
    if (const std::optional<std::size_t> decision = session.player().shownDecisionIndex();
        decision && (session.mode() == Mode::Demo || session.player().reviewing())) {
        // A decision step: its place among the decisions, and its line. While the
        // demonstration runs, its decisions are only those recorded so far.
        const char *place =
            session.mode() == Mode::Demo
                ? QT_TRANSLATE_NOOP("PicturePainter", "décision %1 (%2 jusqu'ici) · ligne %3")
                : QT_TRANSLATE_NOOP("PicturePainter", "décision %1 sur %2 · ligne %3");
        parts << QCoreApplication::translate(CaptionContext, place)
                     .arg(QLocale().toString(static_cast<qulonglong>(*decision + 1)))
                     .arg(QLocale().toString(
                         static_cast<qulonglong>(session.player().decisions().size())))
                     .arg(static_cast<int>(session.player().decisions()[*decision].line()));
    } else if (session.mode() == Mode::Result && session.player().reviewing())
        // The demonstration's own numbering, as the panel's and the handout's.
        parts << QCoreApplication::translate("PicturePainter", "fin · rectangle n° %1 sur %2")
                     .arg(QLocale().toString(session.player().reviewedFrame()->examinedCount))
                     .arg(QLocale().toString(session.player().history().back().examinedCount));
    if ((session.player().paused() || session.player().reviewing()) &&
        !session.player().shownDecisionIndex())
        parts << QCoreApplication::translate("PicturePainter", "itération %1")
                     .arg(QLocale().toString(session.shownStepCount()));
    static const char16_t *const speeds[] = {u"×¼", u"×½", u"", u"×2", u"×4"};
    if (session.player().speed() != 0)
        parts << QString::fromUtf16(speeds[session.player().speed() - SlowestSpeed]);
    return parts.join(QStringLiteral(" · "));
}

void PicturePainter::drawDemoStep(QPainter &painter, const DemoStep &step, const BestRect &best,
                                  const PointSet &points, const QString &caption, const Rect &dest,
                                  int viewWidth, PictureStyle style)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawDemoStep(canvas, step, best, points, caption, dest, viewWidth);
}

void PicturePainter::drawPrintedDemoStep(QPainter &painter, const DemoStep &step,
                                         const BestRect &best, const PointSet &points,
                                         const Rect &dest)
{
    CanvasState state;
    state.style = PictureStyle::Light;
    Canvas canvas(painter, state);
    drawDemoStep(canvas, step, best, points, QString(), dest, PictureWidth, false);
    const QColor ink = toQColor(styledColor(Black, PictureStyle::Light));
    painter.save();
    if (!step.better) {
        // Hatched, one line every PrintHatchStep pixels at 45°: "plus petit" in grey too.
        const Point a = pictureToView(dest, step.rect.left + 2, step.rect.top + 1);
        const Point b = pictureToView(dest, step.rect.right - 1, step.rect.bottom - 1);
        painter.setClipRect(QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1)), Qt::IntersectClip);
        painter.setPen(QPen(ink, PrintLineWidth));
        for (int d = 0; d < (b.x - a.x) + (b.y - a.y); d += PrintHatchStep)
            painter.drawLine(a.x + d, a.y, a.x + d - (b.y - a.y), b.y);
        painter.restore();
        painter.save();
    }
    // The line from G, dashed: not a frame's edge.
    if (step.leftIndex >= 0 && step.leftIndex <= PointSet::LastIndex) {
        const Position &left = points[step.leftIndex];
        const Point p = pictureToView(dest, left.x, left.y);
        QPen dashed(toQColor(styledColor(Green, PictureStyle::Light)), PrintLineWidth + 1,
                    Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(p.x, p.y, dest.right, p.y);
    }
    painter.restore();
}

void PicturePainter::drawDemoStep(Canvas &canvas, const DemoStep &step, const BestRect &best,
                                  const PointSet &points, const QString &caption, const Rect &dest,
                                  int viewWidth, bool leftLine)
{
    // The examined rectangle, 2 pixels in from its left side and 1 from the others.
    const Point a = pictureToView(dest, step.rect.left + 2, step.rect.top + 1);
    const Point b = pictureToView(dest, step.rect.right - 1, step.rect.bottom - 1);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setPenColor(Red);
    // The column of the examined left side, its two ends taken as view rows as they stand.
    canvas.line(a.x, 0, a.x, PictureHeight - 1);
    if (step.better) {
        canvas.setBrushColor(DarkGrey);
        canvas.rectangle(a.x, a.y, b.x, b.y);
    } else {
        canvas.setBrushColor(DarkRed);
        canvas.rectangle(a.x, a.y, b.x, b.y);
        canvas.setBrushColor(BestGrey);
        frameBest(canvas, best, dest);
    }
    // A finished nested demonstration can leave the index one past the last entry.
    if (leftLine && step.leftIndex >= 0 && step.leftIndex <= PointSet::LastIndex) {
        const Position &left = points[step.leftIndex];
        const Point p = pictureToView(dest, left.x, left.y);
        canvas.setPenColor(Green);
        canvas.line(p.x, p.y, viewWidth, p.y);
    }
    // Paused or at another speed: a caption in the picture's top-right corner says so,
    // away from the sweep, which starts at the left.
    drawCaption(canvas, caption, dest);
}

void PicturePainter::drawDecisionStep(QPainter &painter, const PointSet &points,
                                      const std::vector<DemoFrame> &history,
                                      const DecisionTrace &decisions, std::size_t index,
                                      const QString &caption, const Rect &dest, int viewWidth,
                                      PictureStyle style)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawDecision(canvas, points, history, decisions, index, caption, dest, viewWidth);
}

// A given-up interval's band covers the positions in its rows, the two on its edges
// that bound the interval among them: their marks and numbers are drawn again over it.
void PicturePainter::drawPositionsOverBand(Canvas &canvas, const PointSet &points,
                                           const DecisionEvent &event, const Rect &dest)
{
    const Point bandTopLeft = pictureToView(dest, event.leftX + 2, event.interval.top + 1);
    const Point bandBottomRight = pictureToView(dest, PictureWidth - 1, event.interval.bottom);
    const QRect band(QPoint(bandTopLeft.x, bandTopLeft.y),
                     QPoint(bandBottomRight.x, bandBottomRight.y));
    canvas.setFont(TextPoints, Yellow);
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const Position &p = points[i];
        const Point v = pictureToView(dest, p.x, p.y);
        const bool left = p.x > PictureWidth / 2;
        const bool above = p.y > PictureHeight / 2;
        const QRect mark(v.x - MarkRadius, v.y - MarkRadius, 2 * MarkRadius + 1,
                         2 * MarkRadius + 1);
        const QString number = QString::number(p.number);
        const QRect numberBox(numberPlace(v.x, v.y, left, above),
                              QSize(canvas.textWidth(number), 2 * LabelHalfHeight));
        if (band.intersects(mark) || band.intersects(numberBox)) {
            drawPositionMark(canvas, v.x, v.y, p.number, left, above);
            canvas.setFont(TextPoints, Yellow);
        }
    }
}

void PicturePainter::drawDecision(Canvas &canvas, const PointSet &points,
                                  const std::vector<DemoFrame> &history,
                                  const DecisionTrace &decisions, std::size_t index,
                                  const QString &caption, const Rect &dest, int viewWidth)
{
    const DecisionEvent &event = decisions[index];
    const std::size_t frame = frameOfDecision(history, index);
    // From its examination (line 9, then the verdict) the rectangle the decision leads to
    // is drawn as its step shows it; before, only what the sweep knows then.
    if (frame < history.size() &&
        index + 2 >= static_cast<std::size_t>(history[frame].decisions.end)) {
        const DemoFrame &f = history[frame];
        drawDemoStep(canvas, f.step, f.best, points, QString(), dest, viewWidth);
    } else {
        const BestRect best = frame > 0 ? history[frame - 1].best : BestRect{};
        canvas.setBrushColor(BestGrey);
        frameBest(canvas, best, dest);
        const Point g = pictureToView(dest, event.leftX + 2, 0);
        const Point gBottom = pictureToView(dest, event.leftX + 2, PictureHeight - 1);
        canvas.setPenColor(Red);
        canvas.line(g.x, g.y, gBottom.x, gBottom.y);
        if (event.leftIndex >= 0 && event.leftIndex < points.count()) {
            const Position &left = points[event.leftIndex];
            const Point p = pictureToView(dest, left.x, left.y);
            canvas.setPenColor(Green);
            canvas.line(p.x, p.y, viewWidth, p.y);
        }
    }
    drawDecisionMarks(canvas, points, event, dest);
    if (event.kind == DecisionKind::GivenUp)
        drawPositionsOverBand(canvas, points, event, dest);
    // Over the marks, which a band at the top would hide it under.
    drawCaption(canvas, caption, dest);
}

void PicturePainter::drawCaption(QPainter &painter, const QString &caption, const Rect &dest,
                                 PictureStyle style)
{
    CanvasState state;
    state.style = style;
    Canvas canvas(painter, state);
    drawCaption(canvas, caption, dest);
}

void PicturePainter::drawCaption(Canvas &canvas, const QString &caption, const Rect &dest)
{
    if (caption.isEmpty())
        return;
    const QString text = QLatin1Char(' ') + caption + QLatin1Char(' ');
    canvas.setBrushColor(Black);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setFont(TextPoints, White);
    canvas.textOut(dest.right - CaptionInset - canvas.textWidth(text), dest.top + CaptionInset,
                   text);
}

} // namespace lacunex
