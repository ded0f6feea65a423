#include "pictureview.h"

#include "pictureaccessible.h"
#include "picturecoords.h"
#include "session.h"

#include <QFont>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

namespace lacunex {

namespace {

// Where the marker stands before anything was picked: off the picture's corner.
constexpr Point NoMarker{-16, -16};

// Where a picture of its own size shows the picture: all of it, one to one.
constexpr Rect WholePicture{0, 0, PictureWidth, PictureHeight};

} // namespace

PictureView::PictureView(const Session &session, QWidget *parent)
    : QWidget(parent), session_(session), marker_(NoMarker), pictureMarker_(NoMarker)
{
    // The window's background shows beside the picture.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Screen readers see the positions and rectangles as the picture's children.
    PictureAccessible::install();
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
    painter_.drawOverlay(painter, session_, destination(), marker_, width());
    // What was just shown reaches screen readers too (nothing is done without one).
    PictureAccessible::changed(this);
    emit painted();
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
                              destination());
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
                              destination());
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
    if (qFuzzyCompare(ratio, 1.0))
        return picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // On a high-density screen the picture is drawn again, straight at the screen's
    // resolution, instead of enlarging the 1200 x 800 bitmap.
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
