#include "imagebutton.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <algorithm>

namespace lacunex {

namespace {

constexpr int ImageSize = 32;
constexpr qreal MinSqueeze = 0.75; // narrowest caption, as a share of its natural width

// The button image drawn from its SVG source at the screen's density.
QIcon loadImage(const QString &resource, qreal ratio)
{
    QSvgRenderer renderer(resource);
    const int side = qRound(ImageSize * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}

} // namespace

ImageButton::ImageButton(const QString &caption, const QString &imageResource, int spacing,
                         QWidget *parent)
    : QPushButton(caption, parent), spacing_(spacing)
{
    setIcon(loadImage(imageResource, devicePixelRatioF()));
    setIconSize(QSize(ImageSize, ImageSize));
}

void ImageButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The image and caption are centred as a pair inside the button's frame.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect area = rect().adjusted(frame, frame, -frame, -frame);
    const QString plain = QString(caption).remove(QLatin1Char('&'));
    const int naturalWidth = fontMetrics().horizontalAdvance(plain);
    const int room = area.width() - ImageSize - spacing_;
    // A wide default face would cut the caption: narrow its letters to the room left.
    const qreal squeeze = naturalWidth > room && naturalWidth > 0
                              ? std::max(MinSqueeze, static_cast<qreal>(room) / naturalWidth)
                              : 1.0;
    const int textWidth = qCeil(naturalWidth * squeeze);
    const int total = ImageSize + spacing_ + textWidth;
    int x = area.left() + std::max(0, (area.width() - total) / 2);
    if (isDown())
        x += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap image = icon().pixmap(QSize(ImageSize, ImageSize), devicePixelRatioF(), mode);
    painter.drawPixmap(x, area.top() + (area.height() - ImageSize) / 2, image);
    painter.save();
    painter.translate(x + ImageSize + spacing_, area.top());
    painter.scale(squeeze, 1.0);
    const QRect textRect(0, 0, naturalWidth + 1, area.height());
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         palette(), isEnabled(), caption, QPalette::ButtonText);
    painter.restore();

    // The focus frame, where the style draws it after the label as its own buttons do.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace lacunex
