#include "controlbar.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The smallest font a wrapped caption shrinks to, in pixels.
constexpr int SmallestCaptionPixels = 9;

} // namespace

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

void ControlBar::setCaptionSpace(int left, int right, int top, int height)
{
    spaceLeft_ = left;
    spaceRight_ = right;
    spaceTop_ = top;
    spaceHeight_ = height;
    update();
}

void ControlBar::setCaptionPixels(int pixels)
{
    captionPixels_ = pixels;
    update();
}

QFont ControlBar::captionFont() const
{
    QFont captionFont = font();
    if (captionPixels_ > 0)
        captionFont.setPixelSize(captionPixels_);
    return captionFont;
}

void ControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(captionFont());
    painter.setPen(palette().color(QPalette::WindowText));
    const bool ownRow = spaceHeight_ > 0;
    const QRect space(spaceLeft_, ownRow ? spaceTop_ : contentsRect().top(),
                      spaceRight_ - spaceLeft_, ownRow ? spaceHeight_ : contentsRect().height());
    const bool oneLine = !caption_.contains(QLatin1Char('\n')) &&
                         painter.fontMetrics().horizontalAdvance(caption_) <= space.width();
    if (oneLine || space.width() <= 0) {
        painter.drawText(ownRow ? space : contentsRect(), Qt::AlignCenter, caption_);
        return;
    }
    // A long caption (the exercise's feedback) wraps between the controls.
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = painter.font();
    int pixels = QFontInfo(font).pixelSize();
    const int smallest = captionPixels_ > 0 ? captionPixels_ : SmallestCaptionPixels;
    while (pixels > smallest &&
           QFontMetrics(font).boundingRect(space, flags, caption_).height() > space.height()) {
        font.setPixelSize(--pixels);
    }
    painter.setFont(font);
    painter.drawText(space, flags, caption_);
}

} // namespace lacunex
