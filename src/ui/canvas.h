#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <cstdint>

class QPainter;

// A colour written 0x00BBGGRR: blue in the high byte, red in the low byte.
using TColor = std::uint32_t;

enum class TBrushStyle { Solid, Clear };

// Pen, brush, font and pen position of one drawing surface; kept from one use of the
// surface to the next.
struct TCanvasState {
    TColor PenColor = 0x000000;
    TColor BrushColor = 0xFFFFFF;
    TBrushStyle BrushStyle = TBrushStyle::Solid;
    int FontPoints = 10;
    TColor FontColor = 0x000000;
    QPoint PenPos{0, 0};
};

// The drawing operations of the picture and its overlay, over a QPainter. Boxes are
// x1, y1, x2, y2 and cover x1 <= x < x2, y1 <= y < y2; lines leave out their end point.
class Canvas {
public:
    Canvas(QPainter &painter, TCanvasState &state);

    void SetPenColor(TColor color) { state_.PenColor = color; }
    void SetBrushColor(TColor color) { state_.BrushColor = color; }
    void SetBrushStyle(TBrushStyle style) { state_.BrushStyle = style; }
    void SetFont(int points, TColor color);

    // Fills the box with the brush and outlines it with the pen.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Draws a one-pixel border along the inside of the box in the brush colour.
    void FrameRect(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the box, filled with the brush and outlined with the pen.
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // A line from (x1, y1) to (x2, y2), which becomes the pen position.
    void Line(int x1, int y1, int x2, int y2);
    // The text with its top-left corner at (x, y); the pen moves to its right end.
    void TextOut(int x, int y, const QString &text);

    // Pixel height of a font of the given points at the layout's 96 pixels per inch.
    static int FontPixels(int points);

private:
    // The one-pixel border along the inside of a non-empty box.
    void Outline(int x1, int y1, int x2, int y2, TColor color);
    void DrawSegment(int x1, int y1, int x2, int y2);

    QPainter &painter_;
    TCanvasState &state_;
};

// The Qt colour of a 0x00BBGGRR value.
QColor ToQColor(TColor color);
