// Everything drawn in the picture area: the picture of the positions, and the overlay
// of the current mode painted over it.
#include "mainform.h"

#include "picturearea.h"

#include <QPainter>

namespace {

constexpr TColor BorderGrey = 0x808080;
constexpr TColor Black = 0x000000;
constexpr TColor Red = 0x0000FF;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Aqua = 0xFFFF00;
constexpr TColor White = 0xFFFFFF;
constexpr TColor DarkGrey = 0x404040;
constexpr TColor DarkRed = 0x202050;
constexpr TColor BestGrey = 0x606060;
constexpr TColor Green = 0x00FF00;
constexpr int TextPoints = 14;
constexpr int MarkRadius = 4;
constexpr int NumberNear = 6; // number right of / below its mark
constexpr int NumberFar = 24; // number left of / above its mark
constexpr int HighlightRadius = 8;
constexpr int PickRadius = 12;
constexpr int LabelInset = 4; // result labels inside the frame
constexpr int LabelHalfHeight = 12;
constexpr int RightLabelInset = 48;
constexpr int BottomLabelInset = 28;

QString Dec(std::int64_t value)
{
    return QString::number(value);
}

} // namespace

void TMainForm::PreparePicture()
{
    // The colours go into the shared state before the Canvas is built on it, so the first
    // Rectangle draws a grey border filled with black.
    pictureState_.PenColor = BorderGrey;
    pictureState_.BrushColor = Black;
    picture_ = QImage(PicWidth, PicHeight, QImage::Format_RGB32);
    QPainter painter(&picture_);
    Canvas canvas(painter, pictureState_);
    canvas.Rectangle(0, 0, PicWidth, PicHeight);
}

void TMainForm::RedrawPicture()
{
    {
        // One painter for the whole redraw: the picture area hears of one change.
        QPainter painter(&picture_);
        // Every drawing state is set explicitly here, because pictureState_ keeps whatever the
        // last drawing left.
        Canvas canvas(painter, pictureState_);
        canvas.SetPenColor(BorderGrey);
        canvas.SetBrushColor(Black);
        canvas.Rectangle(0, 0, PicWidth, PicHeight);
        canvas.SetPenColor(Red);
        canvas.SetFont(TextPoints, Yellow);
        for (std::int32_t i = 0; i < PosNb; ++i) {
            const std::int32_t x = Positions[i].X;
            const std::int32_t y = Positions[i].Y;
            canvas.SetBrushColor(Red);
            canvas.Ellipse(x - MarkRadius, y - MarkRadius, x + MarkRadius, y + MarkRadius);
            // A clear brush draws the number without a background box; Solid is restored so that
            // the next mark is filled.
            canvas.SetBrushStyle(TBrushStyle::Clear);
            // A mark in the right or lower half gets its number NumberFar to the left or above it;
            // any other mark gets it NumberNear to the right or below, which keeps numbers near
            // the edges inside the picture.
            const int tx = x > PicWidth / 2 ? x - NumberFar : x + NumberNear;
            const int ty = y > PicHeight / 2 ? y - NumberFar : y + NumberNear;
            canvas.TextOut(tx, ty, Dec(Positions[i].Num));
            canvas.SetBrushStyle(TBrushStyle::Solid);
        }
    }
    // This runs only after the block has ended the QPainter, so the area is told of a finished
    // image.
    Img->PictureChanged();
}

void TMainForm::ImgPaint(QPainter &painter)
{
    // overlayState_ outlives each paint, so the pen position that the last paint left is still
    // there and the trail can continue from it.
    Canvas canvas(painter, overlayState_);
    switch (Mode) {
    case mdPositions:
        PaintPositionsOverlay(canvas);
        break;
    case mdResult:
        // Nothing is drawn while no rectangle with an area has been found.
        if (BestArea > 0)
            PaintResultOverlay(canvas);
        break;
    case mdDemo:
        PaintDemoOverlay(canvas);
        break;
    default:
        break;
    }
}

void TMainForm::PaintPositionsOverlay(Canvas &canvas)
{
    const TPoint p = PictureToControl(Positions[TickIndex].X, Positions[TickIndex].Y);
    canvas.SetPenColor(Aqua);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.Ellipse(p.X - HighlightRadius, p.Y - HighlightRadius, p.X + HighlightRadius,
                   p.Y + HighlightRadius);
    // At the first position the pen jumps there instead of drawing a line back from the last
    // position.
    if (TickIndex == 0)
        canvas.MoveTo(p.X, p.Y);
    // The trail: from the position highlighted by the previous paint to this one.
    canvas.LineTo(p.X, p.Y);
    // SelPos is already in control coordinates, so it is used without conversion. Its label shows
    // the picture coordinates of the picked position.
    canvas.Ellipse(SelPos.X - PickRadius, SelPos.Y - PickRadius, SelPos.X + PickRadius,
                   SelPos.Y + PickRadius);
    canvas.SetFont(TextPoints, White);
    canvas.TextOut(SelPos.X - PickRadius, SelPos.Y + PickRadius,
                   Dec(Positions[SelIndex].X) + QStringLiteral(", ") + Dec(Positions[SelIndex].Y));
    // The pen is left on the highlighted position; the next paint's LineTo starts there.
    canvas.MoveTo(p.X, p.Y);
}

void TMainForm::PaintResultOverlay(Canvas &canvas)
{
    const TPoint a = PictureToControl(BestX, BestY);
    const TPoint b = PictureToControl(BestX + BestW, BestY + BestH);
    canvas.SetBrushColor(White);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FrameRect(a.X, a.Y, b.X, b.Y);
    canvas.SetFont(TextPoints, White);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    const int my = (a.Y + b.Y) / 2;
    const int mx = (a.X + b.X) / 2;
    canvas.TextOut(a.X + LabelInset, my - LabelHalfHeight, Dec(BestX));
    // The sum is widened to 64 bits so that the label cannot overflow. The right label starts
    // RightLabelInset left of the edge so that it stays inside the frame.
    canvas.TextOut(b.X - RightLabelInset, my - LabelHalfHeight,
                   Dec(static_cast<std::int64_t>(BestX) + BestW));
    canvas.TextOut(mx, a.Y + LabelInset, Dec(BestY));
    // The top and bottom labels are centred horizontally, the bottom one raised by
    // BottomLabelInset.
    canvas.TextOut(mx, b.Y - BottomLabelInset, Dec(static_cast<std::int64_t>(BestY) + BestH));
}

void TMainForm::PaintDemoOverlay(Canvas &canvas)
{
    // The corners are moved inward, by 2 and 1 at the top left and by 1 at the bottom right, so
    // the fill stays inside the rectangle's edges.
    const TPoint a = PictureToControl(DemoRect.Left + 2, DemoRect.Top + 1);
    const TPoint b = PictureToControl(DemoRect.Right - 1, DemoRect.Bottom - 1);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetPenColor(Red);
    // Both y values are taken as control coordinates as they stand.
    canvas.Line(a.X, 0, a.X, PicHeight - 1);
    // A better rectangle is filled dark grey. Otherwise it is filled dark red and the best
    // rectangle is framed beside it for comparison.
    if (DemoBetter) {
        canvas.SetBrushColor(DarkGrey);
        canvas.Rectangle(a.X, a.Y, b.X, b.Y);
    } else {
        canvas.SetBrushColor(DarkRed);
        canvas.Rectangle(a.X, a.Y, b.X, b.Y);
        const TPoint c = PictureToControl(BestX, BestY);
        const TPoint d = PictureToControl(BestX + BestW, BestY + BestH);
        canvas.SetBrushColor(BestGrey);
        canvas.FrameRect(c.X, c.Y, d.X, d.Y);
    }
    // A nested demonstration can leave DemoPos one past the last entry.
    if (DemoPos >= 0 && DemoPos <= MaxPositions) {
        const TPoint p = PictureToControl(Positions[DemoPos].X, Positions[DemoPos].Y);
        canvas.SetPenColor(Green);
        // The line runs from the position to the right edge of the whole area, not of the picture.
        canvas.Line(p.X, p.Y, Img->width(), p.Y);
    }
}
