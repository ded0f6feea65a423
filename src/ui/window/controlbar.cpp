#include "controlbar.h"

#include "windowaccessible.h"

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
    installWindowAccessibility();
}

void ControlBar::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // Screen readers read it as the bar's status line.
    statusLineChanged(this);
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

void ControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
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
    while (pixels > SmallestCaptionPixels &&
           QFontMetrics(font).boundingRect(space, flags, caption_).height() > space.height()) {
        font.setPixelSize(--pixels);
    }
    painter.setFont(font);
    painter.drawText(space, flags, caption_);
}

} // namespace lacunex
