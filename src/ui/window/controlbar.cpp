#include "controlbar.h"

#include <QPainter>

namespace lacunex {

ControlBar::ControlBar(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void ControlBar::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // Screen readers read the status line as the bar's name.
    setAccessibleName(caption);
    update();
}

void ControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

} // namespace lacunex
