/*
 * Implements the picture view: its coordinate conversions recompute the destination from the
 * current size on every call. A paint draws the picture at its own size, or a cached scaled copy,
 * then hands the painter to painter_ for the overlay. Mouse events become signals with view
 * points, and a resize is reported only when the size differs from the last one known. Every
 * method that redraws or remakes picture_ clears shown_, so that a stale copy is never drawn.
 */
#include "pictureview.h"

#include "picturecoords.h"
#include "session.h"

#include <QMouseEvent>
#include <QPainter>

namespace lacunex {

namespace {

// Where the marker stands before anything was picked: off the picture's corner.
constexpr Point NoMarker{-16, -16};

} // namespace

PictureView::PictureView(const Session &session, QWidget *parent)
    : QWidget(parent), session_(session), marker_(NoMarker)
{
    // The window's background shows beside the picture.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::preparePicture()
{
    painter_.preparePicture(picture_);
    // The cached copy may have the right size but old content, so it is dropped.
    shown_ = QImage();
}

void PictureView::redrawPicture()
{
    painter_.drawPicture(picture_, session_.points());
    // The shrunk copy is made again at the next paint.
    shown_ = QImage();
    update();
}

void PictureView::updateMarker()
{
    // The marker is in view coordinates, so it must be computed again after a resize. This assumes
    // selectedIndex() is a valid index into the points.
    const Position &picked = session_.points()[session_.selectedIndex()];
    marker_ = pictureToView(picked.x, picked.y);
}

void PictureView::resetMarker()
{
    marker_ = NoMarker;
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
    const Rect dest = destination();
    const QSize size(dest.right - dest.left, dest.bottom - dest.top);
    QPainter painter(this);
    // At the exact size the bitmap is drawn directly, with no scaling and no cached copy.
    if (size == picture_.size()) {
        painter.drawImage(dest.left, dest.top, picture_);
    } else if (!size.isEmpty() && !picture_.isNull()) {
        // The copy is reused while its size still matches; only a size change, or a cleared
        // shown_, makes it again.
        if (shown_.size() != size)
            shown_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(dest.left, dest.top, shown_);
    }
    // The overlay is drawn even when the picture area is empty or the picture is null.
    painter_.drawOverlay(painter, session_, dest, marker_, width());
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    emit clicked(event->button(), event->position().toPoint());
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() gives the buttons held during the move; button() is no button for a move.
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
    // A size that acceptCurrentSize already recorded is not reported.
    if (size() == knownSize_)
        return;
    knownSize_ = size();
    emit resized();
}

} // namespace lacunex
