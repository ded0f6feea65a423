#include "canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cstdlib>

namespace lacunex {

namespace {

constexpr int LayoutDpi = 96;
constexpr int PointsPerInch = 72;
constexpr qreal PixelCentre = 0.5;

// Whether the painter puts logical pixels one to one onto a bitmap's pixels.
bool drawsDevicePixels(QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

} // namespace

QColor toQColor(Color color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

Canvas::Canvas(QPainter &painter, CanvasState &state)
    : painter_(painter), state_(state), devicePixels_(drawsDevicePixels(painter))
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

int Canvas::fontPixels(int points)
{
    return (points * LayoutDpi + PointsPerInch / 2) / PointsPerInch;
}

void Canvas::setFont(int points, Color color)
{
    state_.fontPoints = points;
    state_.fontColor = color;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    if (state_.brushStyle == BrushStyle::Solid)
        painter_.fillRect(x1, y1, x2 - x1, y2 - y1, toQColor(state_.brushColor));
    outline(x1, y1, x2, y2, state_.penColor);
}

void Canvas::frameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    outline(x1, y1, x2, y2, state_.brushColor);
}

void Canvas::outline(int x1, int y1, int x2, int y2, Color color)
{
    if (devicePixels_) {
        painter_.setPen(toQColor(color));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
        return;
    }
    // Scaled or on a vector device, four strips cover exactly the box's border pixels,
    // corners included, at any resolution.
    const QColor qcolor = toQColor(color);
    painter_.fillRect(x1, y1, x2 - x1, 1, qcolor);
    painter_.fillRect(x1, y2 - 1, x2 - x1, 1, qcolor);
    painter_.fillRect(x1, y1, 1, y2 - y1, qcolor);
    painter_.fillRect(x2 - 1, y1, 1, y2 - y1, qcolor);
}

QPointF Canvas::penPoint(qreal x, qreal y) const
{
    if (devicePixels_)
        return {x, y};
    return {x + PixelCentre, y + PixelCentre};
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    painter_.setPen(toQColor(state_.penColor));
    if (state_.brushStyle == BrushStyle::Solid)
        painter_.setBrush(toQColor(state_.brushColor));
    else
        painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QRectF(penPoint(x1, y1), QSizeF(x2 - x1 - 1, y2 - y1 - 1)));
}

void Canvas::moveTo(int x, int y)
{
    state_.penPos = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    drawSegment(state_.penPos.x(), state_.penPos.y(), x, y);
    state_.penPos = QPoint(x, y);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    drawSegment(x1, y1, x2, y2);
    state_.penPos = QPoint(x2, y2);
}

void Canvas::drawSegment(int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    // Stop one pixel short along the longer axis: the end point is not drawn.
    const double keep = static_cast<double>(steps - 1) / steps;
    painter_.setPen(toQColor(state_.penColor));
    painter_.drawLine(penPoint(x1, y1), penPoint(x1 + dx * keep, y1 + dy * keep));
}

QFont Canvas::textFont() const
{
    QFont font = painter_.font();
    font.setPixelSize(fontPixels(state_.fontPoints));
    return font;
}

int Canvas::textWidth(const QString &text) const
{
    return QFontMetrics(textFont()).horizontalAdvance(text);
}

QRect Canvas::textInk(int x, int y, const QString &text) const
{
    const QFontMetrics metrics(textFont());
    return metrics.tightBoundingRect(text).translated(x, y + metrics.ascent());
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFont font = textFont();
    painter_.setFont(font);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    if (state_.brushStyle == BrushStyle::Solid)
        painter_.fillRect(x, y, width, metrics.height(), toQColor(state_.brushColor));
    painter_.setPen(toQColor(state_.fontColor));
    painter_.drawText(x, y + metrics.ascent(), text);
    state_.penPos = QPoint(x + width, y);
}

} // namespace lacunex
