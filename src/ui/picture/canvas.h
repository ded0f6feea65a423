#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>

class QFont;
class QPainter;

namespace lacunex {

// A colour written 0x00BBGGRR: blue in the high byte, red in the low byte.
using Color = std::uint32_t;

enum class BrushStyle { Solid, Clear };

// How the picture looks: as on screen (dark background, one-pixel lines), or light for
// slides and paper (white background, dark marks, two-pixel lines).
enum class PictureStyle { Screen, Light };

// Pen, brush, font and pen position of one drawing surface; kept from one use of the
// surface to the next.
struct CanvasState {
    Color penColor = 0x000000;
    Color brushColor = 0xFFFFFF;
    BrushStyle brushStyle = BrushStyle::Solid;
    int fontPoints = 10;
    Color fontColor = 0x000000;
    QPoint penPos{0, 0};
    PictureStyle style = PictureStyle::Screen;
};

// The drawing operations of the picture and its overlay, over a QPainter. Boxes are
// x1, y1, x2, y2 and cover x1 <= x < x2, y1 <= y < y2; lines leave out their end point.
// Coordinates are logical pixels: on a painter that maps them one to one onto device
// pixels Qt's pixel rules place every shape; on a scaled painter (a high-density screen)
// or a vector device (SVG) the shapes keep to the same boxes, drawn at the device's own
// resolution.
class Canvas {
public:
    Canvas(QPainter &painter, CanvasState &state);

    void setPenColor(Color color) { state_.penColor = color; }
    void setBrushColor(Color color) { state_.brushColor = color; }
    void setBrushStyle(BrushStyle style) { state_.brushStyle = style; }
    void setFont(int points, Color color);

    // Fills the box with the brush and outlines it with the pen.
    void rectangle(int x1, int y1, int x2, int y2);
    // Draws a one-pixel border along the inside of the box in the brush colour.
    void frameRect(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the box, filled with the brush and outlined with the pen.
    void ellipse(int x1, int y1, int x2, int y2);
    // Lines at 45° every `step` pixels across the box, in the pen colour.
    void hatch(int x1, int y1, int x2, int y2, int step);
    void moveTo(int x, int y);
    // A line from the pen position to (x, y), which becomes the pen position.
    void lineTo(int x, int y);
    // A line from (x1, y1) to (x2, y2), which becomes the pen position.
    void line(int x1, int y1, int x2, int y2);
    // The text with its top-left corner at (x, y); the pen moves to its right end.
    void textOut(int x, int y, const QString &text);
    // The width textOut gives the text in the current font.
    int textWidth(const QString &text) const;
    // The box of the pixels textOut(x, y, text) draws in the current font.
    QRect textInk(int x, int y, const QString &text) const;

    // Pixel height of a font of the given points at the layout's 96 pixels per inch.
    static int fontPixels(int points);

private:
    // The font of the texts: the painter's face at the state's size.
    QFont textFont() const;

    // The one-pixel border along the inside of a non-empty box.
    void outline(int x1, int y1, int x2, int y2, Color value);
    void drawSegment(int x1, int y1, int x2, int y2);
    // Where a one-pixel pen draws pixel (x, y): on the pixel itself with Qt's pixel rules,
    // through its centre otherwise.
    QPointF penPoint(qreal x, qreal y) const;
    // A colour of the drawing in the surface's style.
    QColor color(Color value) const;
    // The width of lines and outlines in the surface's style.
    int lineWidth() const;

    QPainter &painter_;
    CanvasState &state_;
    bool devicePixels_; // logical pixels are the device's pixels
};

// One of the picture's colours as `style` draws it.
Color styledColor(Color color, PictureStyle style);

// The Qt colour of a 0x00BBGGRR value.
QColor toQColor(Color color);

} // namespace lacunex
