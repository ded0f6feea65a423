/*
 * Draws the picture's shapes and texts through a QPainter. Pen, brush, font and pen position live
 * in a CanvasState that the caller owns, so setters called through one Canvas shape what later
 * Canvas objects on the same state draw. Each colour goes through styledColor, which in the light
 * style swaps a screen colour for its paper counterpart, and then through toQColor, which unpacks
 * the 0x00BBGGRR value. The constructor decides once whether logical pixels are device pixels.
 * That flag, devicePixels_, chooses between QPainter's own one-pixel rectangle and filled strips,
 * and between pixel corners and pixel centres for lines.
 */
#include "canvas.h"

#include "colors.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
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
    // A null engine counts as not drawing device pixels, and any scale or rotation beyond a
    // translation makes the painter draw at its own resolution.
    const QPaintEngine *engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

// The light style's colour for each of the picture's: dark marks and texts on white,
// pale fills.
Color lightColor(Color color)
{
    using namespace colors;
    // Colours with no light counterpart, such as BorderGrey, Magenta or HatchGrey, fall to the
    // default and are kept as they are.
    switch (color) {
    case Black:
        return White;
    case White:
        return Black;
    case Red:
        return 0x0000B0; // dark red marks
    case Yellow:
        return 0x802010; // dark blue numbers
    case Aqua:
        return 0x807000; // dark teal
    case DarkGrey:
        return 0xD0D0D0; // an examined rectangle that beats the best: light grey
    case DarkRed:
        return 0xC8C8F4; // one that does not: pale pink
    case BestGrey:
        return 0x505050;
    case Green:
        return 0x008000;
    default:
        return color;
    }
}

} // namespace

QColor toQColor(Color color)
{
    // The low byte is red, the next is green and the third is blue, so 0x0000FF gives QColor(255,
    // 0, 0); the top byte is ignored.
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

Canvas::Canvas(QPainter &painter, CanvasState &state)
    : painter_(painter), state_(state), devicePixels_(drawsDevicePixels(painter))
{
    // With antialiasing off, fills and lines land on whole pixels instead of blending into their
    // neighbours.
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

Color styledColor(Color color, PictureStyle style)
{
    return style == PictureStyle::Light ? lightColor(color) : color;
}

QColor Canvas::color(Color value) const
{
    return toQColor(styledColor(value, state_.style));
}

int Canvas::lineWidth() const
{
    return state_.style == PictureStyle::Light ? 2 : 1;
}

int Canvas::fontPixels(int points)
{
    // Adding half of 72 before the integer division rounds to the nearest pixel: 10 points give
    // (960 + 36) / 72 = 13.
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
    // The fill comes first so the outline stays on top; with a clear brush only the outline is
    // drawn.
    if (state_.brushStyle == BrushStyle::Solid)
        painter_.fillRect(x1, y1, x2 - x1, y2 - y1, color(state_.brushColor));
    outline(x1, y1, x2, y2, state_.penColor);
}

void Canvas::frameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    // Draws in the brush colour, not the pen colour, and ignores the brush style.
    outline(x1, y1, x2, y2, state_.brushColor);
}

void Canvas::hatch(int x1, int y1, int x2, int y2, int step)
{
    if (x2 <= x1 || y2 <= y1 || step <= 0)
        return;
    painter_.save();
    // Clipping to the box lets each diagonal run past the edges yet stay inside; save and restore
    // bring back the previous clip and pen.
    painter_.setClipRect(x1, y1, x2 - x1, y2 - y1, Qt::IntersectClip);
    painter_.setPen(QPen(color(state_.penColor), lineWidth()));
    const int height = y2 - y1;
    // d runs to the width plus the height so that lines starting past the right edge still reach
    // the lower-right corner. For a box 20 wide and 10 high with step 12, d takes 0, 12 and 24,
    // and the last line runs from x1 + 24 down to x1 + 14.
    for (int d = 0; d < (x2 - x1) + height; d += step)
        painter_.drawLine(penPoint(x1 + d, y1), penPoint(x1 + d - height, y2));
    painter_.restore();
}

void Canvas::outline(int x1, int y1, int x2, int y2, Color value)
{
    const QColor qcolor = color(value);
    // The width is capped at half the box, rounded up, so that the strips stay within it: in the
    // light style a box 2 pixels tall gets w = min(2, ..., 1) = 1.
    const int w = std::min({lineWidth(), (x2 - x1 + 1) / 2, (y2 - y1 + 1) / 2});
    if (devicePixels_ && w == 1) {
        painter_.setPen(qcolor);
        painter_.setBrush(Qt::NoBrush);
        // On the raster engine a one-pixel pen outlines a rectangle one pixel wider and taller
        // than the one given, hence the minus one on each side.
        painter_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
        return;
    }
    // Scaled, on a vector device or wider, four strips cover exactly the box's border
    // pixels, corners included, at any resolution.
    painter_.fillRect(x1, y1, x2 - x1, w, qcolor);
    painter_.fillRect(x1, y2 - w, x2 - x1, w, qcolor);
    painter_.fillRect(x1, y1, w, y2 - y1, qcolor);
    painter_.fillRect(x2 - w, y1, w, y2 - y1, qcolor);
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
    painter_.setPen(QPen(color(state_.penColor), lineWidth()));
    if (state_.brushStyle == BrushStyle::Solid)
        painter_.setBrush(color(state_.brushColor));
    else
        painter_.setBrush(Qt::NoBrush);
    // The size is one less than the box, as in outline's drawRect, so that the one-pixel outline
    // ends on the box's last column and row.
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
    // Equal start and end points draw nothing, and the division below never sees zero.
    if (steps == 0)
        return;
    // Stop one pixel short along the longer axis: the end point is not drawn.
    const double keep = static_cast<double>(steps - 1) / steps;
    painter_.setPen(QPen(color(state_.penColor), lineWidth()));
    // Scaling by (steps - 1) / steps ends the line one pixel early along the longer axis: from (0,
    // 0) to (4, 2) it ends at (3, 1.5).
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
    // The tight rectangle is measured from the baseline, so it is moved down by the ascent to
    // match textOut's top-left origin.
    return metrics.tightBoundingRect(text).translated(x, y + metrics.ascent());
}

void Canvas::textOut(int x, int y, const QString &text)
{
    const QFont font = textFont();
    painter_.setFont(font);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    if (state_.brushStyle == BrushStyle::Solid)
        painter_.fillRect(x, y, width, metrics.height(), color(state_.brushColor));
    painter_.setPen(color(state_.fontColor));
    painter_.drawText(x, y + metrics.ascent(), text);
    // The pen moves to the end of the advance on the same top row, so the next textOut continues
    // the line.
    state_.penPos = QPoint(x + width, y);
}

} // namespace lacunex
