#include "picturearea.h"

#include "picturecoords.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

TPictureArea::TPictureArea(const QImage &picture, QWidget *parent)
    : QWidget(parent), picture_(picture)
{
    // The window's background shows beside the picture.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPictureArea::PictureChanged()
{
    // The shrunk copy is made again at the next paint.
    shown_ = QImage();
    update();
}

void TPictureArea::paintEvent(QPaintEvent * /*event*/)
{
    const TRect dest = DestinationRect(width(), height());
    const QSize size(dest.Right - dest.Left, dest.Bottom - dest.Top);
    QPainter painter(this);
    if (size == picture_.size()) {
        painter.drawImage(dest.Left, dest.Top, picture_);
    } else if (!size.isEmpty() && !picture_.isNull()) {
        if (shown_.size() != size)
            shown_ = picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(dest.Left, dest.Top, shown_);
    }
    if (OnPaint)
        OnPaint(painter);
}

void TPictureArea::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TPictureArea::resizeEvent(QResizeEvent * /*event*/)
{
    if (size() == knownSize_)
        return;
    knownSize_ = size();
    if (OnResize)
        OnResize();
}
