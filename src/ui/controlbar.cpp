/*
 * Draws the status caption centred in a raised one-pixel panel, repainting only when the caption's
 * text really changes.
 */
#include "captionpanel.h"

#include <QPainter>

TCaptionPanel::TCaptionPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void TCaptionPanel::SetCaption(const QString &caption)
{
    // Setting the same text again returns here, so it causes no repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TCaptionPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
