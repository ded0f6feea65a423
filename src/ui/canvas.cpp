/*
 * Draws on a QPainter with pixel-grid rules: rectangles and ellipses leave out their right and
 * bottom edge, lines leave out their end point, and font sizes are turned into pixels at a fixed
 * 96 dpi. Pen, brush, font and pen position are kept in the TCanvasState given to the constructor
 * by reference, so they outlast a Canvas built for a single paint. Each call sets the painter's
 * pen and brush from that state before it draws, so nothing depends on what the painter held
 * before.
 */
#include "canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int LayoutDpi = 96;
constexpr int PointsPerInch = 72;

} // namespace

// Red is the lowest byte, then green, then blue; any higher byte is ignored, so 0x0000FF gives
// red.
QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

Canvas::Canvas(QPainter &painter, TCanvasState &state) : painter_(painter), state_(state)
{
    // Antialiasing is off so that outlines and lines fall on whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

int Canvas::FontPixels(int points)
{
    // Rounds to the nearest pixel: 10 points gives (960 + 36) / 72 = 13 pixels.
    return (points * LayoutDpi + PointsPerInch / 2) / PointsPerInch;
}

void Canvas::SetFont(int points, TColor color)
{
    state_.FontPoints = points;
    state_.FontColor = color;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // An empty or inverted rectangle draws nothing, not even its outline.
    if (x2 <= x1 || y2 <= y1)
        return;
    if (state_.BrushStyle == TBrushStyle::Solid)
        painter_.fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(state_.BrushColor));
    Outline(x1, y1, x2, y2, state_.PenColor);
}

void Canvas::FrameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    // The frame takes the brush color, not the pen color, and nothing is filled.
    Outline(x1, y1, x2, y2, state_.BrushColor);
}

void Canvas::Outline(int x1, int y1, int x2, int y2, TColor color)
{
    painter_.setPen(ToQColor(color));
    painter_.setBrush(Qt::NoBrush);
    // Without antialiasing, drawRect with width w - 1 covers x1 .. x2 - 1, so the outline stays
    // inside the rectangle it was given.
    painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    painter_.setPen(ToQColor(state_.PenColor));
    if (state_.BrushStyle == TBrushStyle::Solid)
        painter_.setBrush(ToQColor(state_.BrushColor));
    else
        painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

void Canvas::MoveTo(int x, int y)
{
    state_.PenPos = QPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    DrawSegment(state_.PenPos.x(), state_.PenPos.y(), x, y);
    state_.PenPos = QPoint(x, y);
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    DrawSegment(x1, y1, x2, y2);
    state_.PenPos = QPoint(x2, y2);
}

void Canvas::DrawSegment(int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    // Stop one pixel short along the longer axis: the end point is not drawn.
    const double keep = static_cast<double>(steps - 1) / steps;
    const QPointF end(x1 + dx * keep, y1 + dy * keep);
    painter_.setPen(ToQColor(state_.PenColor));
    painter_.drawLine(QPointF(x1, y1), end);
}

void Canvas::TextOut(int x, int y, const QString &text)
{
    QFont font = painter_.font();
    font.setPixelSize(FontPixels(state_.FontPoints));
    painter_.setFont(font);
    const QFontMetrics metrics(font);
    // The solid brush fills behind the text over its advance width and the font's height; y is the
    // top, so the baseline lies ascent below it.
    const int width = metrics.horizontalAdvance(text);
    if (state_.BrushStyle == TBrushStyle::Solid)
        painter_.fillRect(x, y, width, metrics.height(), ToQColor(state_.BrushColor));
    painter_.setPen(ToQColor(state_.FontColor));
    painter_.drawText(x, y + metrics.ascent(), text);
    // The pen position moves to the end of the text on the same top line, so a next TextOut there
    // continues it.
    state_.PenPos = QPoint(x + width, y);
}
