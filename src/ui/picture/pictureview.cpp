#include "pictureview.h"

#include "canvas.h"
#include "colors.h"
#include "exercise.h"
#include "pictureaccessible.h"
#include "picturecoords.h"
#include "picturemarks.h"
#include "session.h"

#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <cstdlib>

namespace lacunex {

namespace {

// Where the marker stands before anything was picked: off the picture's corner.
constexpr Point NoMarker{-16, -16};

// Where a picture of its own size shows the picture: all of it, one to one.
constexpr Rect WholePicture{0, 0, PictureWidth, PictureHeight};

// The focus frame's width round the picture, and the keyboard selection's ring.
constexpr int FocusFrameWidth = 3;
constexpr int SelectionRadius = marks::PickRadius + 4;
// How much a step aside weighs against a step ahead when the arrows look for the nearest
// position in their direction.
constexpr std::int64_t AsideWeight = 2;

} // namespace

PictureView::PictureView(const Session &session, QWidget *parent)
    : QWidget(parent), session_(session), marker_(NoMarker), pictureMarker_(NoMarker)
{
    // The window's background shows beside the picture.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Screen readers see the positions and rectangles as the picture's children.
    PictureAccessible::install();
    // Tab reaches the picture; a click does not take the focus from the control that has it.
    setFocusPolicy(Qt::TabFocus);
}

void PictureView::preparePicture()
{
    painter_.preparePicture(picture_);
    pictured_ = PointSet();
    shown_ = QImage();
}

void PictureView::redrawPicture()
{
    pictured_ = session_.points();
    painter_.drawPicture(picture_, pictured_);
    // Another set: the keyboard selection's index would name another position.
    keySelection_ = -1;
    // The shown copy is made again at the next paint.
    shown_ = QImage();
    update();
}

void PictureView::updateMarker()
{
    const Position &picked = session_.points()[session_.selectedIndex()];
    marker_ = pictureToView(picked.x, picked.y);
    pictureMarker_ = Point{picked.x, picked.y};
}

void PictureView::resetMarker()
{
    marker_ = NoMarker;
    pictureMarker_ = NoMarker;
}

Rect PictureView::destination() const
{
    return destinationRect(width(), height());
}

Point PictureView::pictureToView(std::int32_t x, std::int32_t y) const
{
    return lacunex::pictureToView(destination(), x, y);
}

Point PictureView::viewToPicture(std::int32_t x, std::int32_t y) const
{
    return lacunex::viewToPicture(destination(), x, y);
}

Point PictureView::viewToPictureClamped(std::int32_t x, std::int32_t y) const
{
    return lacunex::viewToPictureClamped(destination(), x, y);
}

void PictureView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    paintPicture(painter);
    // An exercise's lines often run along the picture's edges (the first interval of
    // every pass is the whole height), where the keyboard's frame would hide them: they
    // are drawn over it.
    const Exercise *exercise = painter_.exercise();
    const bool exerciseOverFrame = exercise != nullptr && exercise->running();
    if (hasFocus() && exerciseOverFrame)
        paintKeyboardMarks(painter);
    const Rect dest = destination();
    if (isEnlarged(dest)) {
        // An enlarged picture's marks and labels grow with it, drawn in picture
        // coordinates at the screen's resolution, as on a high-density screen.
        painter.save();
        painter.setTransform(pictureTransform(dest), true);
        const QTransform toPicture = pictureTransform(dest).inverted();
        const QPointF viewMarker = toPicture.map(QPointF(NoMarker.x, NoMarker.y));
        const Point marker = pictureMarker_ != NoMarker
                                 ? pictureMarker_
                                 : Point{static_cast<std::int32_t>(std::floor(viewMarker.x())),
                                         static_cast<std::int32_t>(std::floor(viewMarker.y()))};
        // Lines drawn to the view's right edge reach it in picture coordinates too.
        const int right = static_cast<int>(std::ceil(toPicture.map(QPointF(width(), 0)).x()));
        drawOverlayIn(painter, WholePicture, marker, right);
        painter.restore();
    } else {
        drawOverlayIn(painter, dest, marker_, width());
    }
    if (hasFocus() && !exerciseOverFrame)
        paintKeyboardMarks(painter);
    // What was just shown reaches screen readers too (nothing is done without one).
    PictureAccessible::changed(this);
    emit painted();
}

void PictureView::drawOverlayIn(QPainter &painter, const Rect &dest, Point marker, int viewWidth)
{
    // The walking highlight's trail starts where the last paint left it, carried into
    // this paint's coordinates when the picture moved or changed scale.
    if (overlayDest_ != Rect{} && overlayDest_ != dest)
        painter_.carryPen(overlayDest_, dest);
    overlayDest_ = dest;
    painter_.drawOverlay(painter, session_, dest, marker, viewWidth);
}

bool PictureView::isEnlarged(const Rect &dest)
{
    return dest.right - dest.left > PictureWidth || dest.bottom - dest.top > PictureHeight;
}

QTransform PictureView::pictureTransform(const Rect &dest)
{
    QTransform t;
    t.translate(dest.left, dest.top);
    t.scale(static_cast<qreal>(dest.right - dest.left) / PictureWidth,
            static_cast<qreal>(dest.bottom - dest.top) / PictureHeight);
    return t;
}

void PictureView::paintKeyboardMarks(QPainter &painter)
{
    const Rect dest = destination();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    QPen frame(palette().color(QPalette::Highlight), FocusFrameWidth);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    const qreal inset = FocusFrameWidth / 2.0;
    painter.drawRect(QRectF(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top)
                         .adjusted(inset, inset, -inset, -inset));
    if (keySelection_ >= 0 && keySelection_ < session_.points().count()) {
        const Position &p = session_.points()[keySelection_];
        QPen ring(toQColor(colors::White), 2, Qt::DashLine);
        painter.setPen(ring);
        if (isEnlarged(dest)) {
            // Round the position's mark as the enlarged picture draws it, at its scale.
            const qreal scale = static_cast<qreal>(dest.right - dest.left) / PictureWidth;
            const QPointF c = pictureTransform(dest).map(QPointF(p.x + 0.5, p.y + 0.5));
            painter.drawEllipse(c, SelectionRadius * scale, SelectionRadius * scale);
        } else {
            const Point v = pictureToView(p.x, p.y);
            painter.drawEllipse(QPoint(v.x, v.y), SelectionRadius, SelectionRadius);
        }
    }
    painter.restore();
}

void PictureView::setExercise(const Exercise *exercise)
{
    painter_.setExercise(exercise);
    update();
}

void PictureView::setKeySelection(std::int32_t index)
{
    keySelection_ = index >= 0 && index < session_.points().count() ? index : -1;
    update();
    if (hasFocus())
        PictureAccessible::keySelectionMoved(this);
}

void PictureView::moveKeySelection(int dx, int dy)
{
    const PointSet &points = session_.points();
    if (points.count() == 0)
        return;
    if (keySelection_ < 0 || keySelection_ >= points.count()) {
        setKeySelection(session_.selectedIndex() >= 0 ? session_.selectedIndex() : 0);
        return;
    }
    const Position &from = points[keySelection_];
    std::int32_t best = -1;
    std::int64_t bestCost = 0;
    for (std::int32_t i = 0; i < points.count(); ++i) {
        const std::int64_t ahead =
            std::int64_t{points[i].x - from.x} * dx + std::int64_t{points[i].y - from.y} * dy;
        const std::int64_t aside = std::abs(std::int64_t{points[i].x - from.x} * dy +
                                            std::int64_t{points[i].y - from.y} * dx);
        // Positions level with the selection along the arrow come in the set's order.
        const bool further =
            ahead > 0 || (ahead == 0 && aside == 0 && (dx + dy) * (i - keySelection_) > 0);
        if (i == keySelection_ || !further)
            continue;
        const std::int64_t cost = ahead + AsideWeight * aside;
        if (best < 0 || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    if (best >= 0)
        setKeySelection(best);
}

void PictureView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveKeySelection(-1, 0);
        return;
    case Qt::Key_Right:
        moveKeySelection(1, 0);
        return;
    case Qt::Key_Up:
        moveKeySelection(0, -1);
        return;
    case Qt::Key_Down:
        moveKeySelection(0, 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (keySelection_ >= 0)
            emit selectionChosen(keySelection_);
        return;
    case Qt::Key_Escape:
        focusNextChild();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PictureView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PictureView::setBoundingMarks(bool on)
{
    if (painter_.boundingMarks() == on)
        return;
    painter_.setBoundingMarks(on);
    update();
}

QImage PictureView::pictureImage(qreal ratio)
{
    QImage image;
    if (qFuzzyCompare(ratio, 1.0))
        image = picture_.copy();
    else
        image = makeShown((QSizeF(PictureWidth, PictureHeight) * ratio).toSize(), ratio);
    QPainter painter(&image);
    painter_.drawOverlayAgain(painter, session_, WholePicture, pictureMarker_, PictureWidth,
                              overlayDest_ != Rect{} ? overlayDest_ : destination());
    return image;
}

void PictureView::paintPictureShapes(QPainter &painter)
{
    // Other programs know the screen's font by its own name, or else take their sans-serif
    // one: both stand in the texts' font family.
    QFont font = painter.font();
    font.setFamily(QFontInfo(font).family() + QStringLiteral(", sans-serif"));
    painter.setFont(font);
    painter.save();
    painter_.drawPicture(painter, pictured_);
    painter.restore();
    painter_.drawOverlayAgain(painter, session_, WholePicture, pictureMarker_, PictureWidth,
                              overlayDest_ != Rect{} ? overlayDest_ : destination());
}

void PictureView::paintPicture(QPainter &painter)
{
    const Rect dest = destination();
    const QSize size(dest.right - dest.left, dest.bottom - dest.top);
    if (size.isEmpty() || picture_.isNull())
        return;
    const qreal ratio = painter.device()->devicePixelRatio();
    const bool devicePixels = qFuzzyCompare(ratio, 1.0);
    if (devicePixels && size == picture_.size()) {
        painter.drawImage(dest.left, dest.top, picture_);
        return;
    }
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (shown_.size() != pixels || !qFuzzyCompare(shown_.devicePixelRatio(), ratio))
        shown_ = makeShown(pixels, ratio);
    painter.drawImage(QPointF(dest.left, dest.top), shown_);
}

QImage PictureView::makeShown(QSize pixels, qreal ratio)
{
    // Shrunk at one device pixel per logical pixel, a smooth copy of the bitmap keeps its
    // one-pixel lines.
    if (qFuzzyCompare(ratio, 1.0) && pixels.width() <= PictureWidth &&
        pixels.height() <= PictureHeight)
        return picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Enlarged, or on a high-density screen, the picture is drawn again straight at the
    // device's resolution instead of enlarging the 1200 x 800 bitmap.
    QImage image(pixels, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.scale(static_cast<qreal>(pixels.width()) / PictureWidth,
                      static_cast<qreal>(pixels.height()) / PictureHeight);
        painter_.drawPicture(painter, pictured_);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    emit clicked(event->button(), event->position().toPoint());
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        emit dragged(event->position().toPoint());
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit released(event->position().toPoint());
}

void PictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click adds a position instead of picking again.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(event->position().toPoint());
    else
        emit clicked(event->button(), event->position().toPoint());
}

void PictureView::resizeEvent(QResizeEvent * /*event*/)
{
    if (size() == knownSize_)
        return;
    knownSize_ = size();
    emit resized();
}

} // namespace lacunex
