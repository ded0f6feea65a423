#include "legend.h"

#include "picture/canvas.h"
#include "picture/colors.h"
#include "picture/decisionmarks.h"
#include "picture/picturemarks.h"

#include <QCoreApplication>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>

namespace lacunex::legend {

namespace {

// The captions' translation context.
constexpr const char *Context = "lacunex::LegendView";

using namespace colors;

using namespace marks;

// The legend's layout.
constexpr int TileWidth = 300;
constexpr int TileHeight = 96;

// Where a position's number stands: right of and below its mark, or, for positions in
// the right and lower halves of the picture, left of and above it.
enum class NumberSide { RightBelow, LeftAbove };

// A red mark with its yellow number, as the picture draws it.
void drawPosition(Canvas &canvas, int x, int y, int number,
                  NumberSide side = NumberSide::RightBelow)
{
    const bool leftAbove = side == NumberSide::LeftAbove;
    drawPositionMark(canvas, x, y, number, leftAbove, leftAbove);
}

void drawPositions(Canvas &canvas)
{
    drawPosition(canvas, 40, 28, 3);
    drawPosition(canvas, 150, 58, 12);
    drawPosition(canvas, 240, 30, 27);
}

// The highlight on the walked position, its trail from the one walked before.
void drawWalk(Canvas &canvas)
{
    constexpr int FromX = 60, FromY = 62, ToX = 220, ToY = 30;
    drawPosition(canvas, FromX, FromY, 4);
    drawPosition(canvas, ToX, ToY, 5);
    canvas.setPenColor(Aqua);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.ellipse(ToX - HighlightRadius, ToY - HighlightRadius, ToX + HighlightRadius,
                   ToY + HighlightRadius);
    canvas.line(FromX, FromY, ToX, ToY);
}

void drawPick(Canvas &canvas)
{
    // A position of the picture's lower right quarter, so its number stands above it.
    constexpr int X = 130, Y = 34;
    drawPosition(canvas, X, Y, 9, NumberSide::LeftAbove);
    canvas.setPenColor(Aqua);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.ellipse(X - PickRadius, Y - PickRadius, X + PickRadius, Y + PickRadius);
    canvas.setFont(TextPoints, White);
    canvas.textOut(X - PickRadius, Y + PickRadius, QStringLiteral("905, 610"));
}

// The result's frame with the picture coordinates of its four sides inside them.
void drawResult(Canvas &canvas)
{
    constexpr int Left = 30, Top = 6, Right = 270, Bottom = 90;
    constexpr int MidX = (Left + Right) / 2, MidY = (Top + Bottom) / 2;
    canvas.setBrushColor(White);
    canvas.frameRect(Left, Top, Right, Bottom);
    canvas.setFont(TextPoints, White);
    canvas.setBrushStyle(BrushStyle::Clear);
    canvas.textOut(Left + LabelInset, MidY - LabelHalfHeight, QStringLiteral("310"));
    canvas.textOut(Right - RightLabelInset, MidY - LabelHalfHeight, QStringLiteral("742"));
    canvas.textOut(MidX, Top + LabelInset, QStringLiteral("96"));
    canvas.textOut(MidX, Bottom - BottomLabelInset, QStringLiteral("388"));
}

// An examined rectangle, filled with `fill` and outlined in red, with the red line of its
// left side across the whole tile; like the picture, both stand 2 pixels right of the
// position on that side.
void drawExamined(Canvas &canvas, Color fill)
{
    constexpr int Left = 60, Top = 16, Right = 250, Bottom = 78;
    drawPosition(canvas, Left - 2, 44, 6);
    canvas.setBrushStyle(BrushStyle::Solid);
    canvas.setPenColor(Red);
    canvas.line(Left, 0, Left, TileHeight);
    canvas.setBrushColor(fill);
    canvas.rectangle(Left, Top, Right, Bottom);
}

void drawBetter(Canvas &canvas)
{
    drawExamined(canvas, DarkGrey);
}

void drawNotBetter(Canvas &canvas)
{
    drawExamined(canvas, DarkRed);
    canvas.setBrushColor(BestGrey);
    canvas.frameRect(120, 6, 290, 90);
}

void drawLeftSide(Canvas &canvas)
{
    constexpr int X = 150;
    drawPosition(canvas, X - 2, 40, 6);
    canvas.setPenColor(Red);
    canvas.line(X, 0, X, TileHeight);
}

void drawPassLine(Canvas &canvas)
{
    constexpr int X = 40, Y = 44;
    drawPosition(canvas, X, Y, 6);
    canvas.setPenColor(Green);
    canvas.line(X, Y, TileWidth, Y);
}

// A decision step: the interval given up as too low, a band from G to the right border,
// and a part dropped at D, hatched.
void drawGivenUp(Canvas &canvas)
{
    constexpr int X = 40, Y = 44;
    drawPosition(canvas, X - 2, Y, 6);
    canvas.setPenColor(Red);
    canvas.line(X, 0, X, TileHeight);
    drawGivenUpBand(canvas, X + 2, 30, TileWidth, 52);
}

void drawDropped(Canvas &canvas)
{
    constexpr int X = 40, DX = 150, DY = 40;
    drawPosition(canvas, DX, DY, 8);
    canvas.setPenColor(Red);
    canvas.line(X, 0, X, TileHeight);
    drawKeptPart(canvas, DX + 1, 8, TileWidth, DY + 1);
    drawDroppedPart(canvas, DX + 1, DY + 1, TileWidth, 88);
}

struct Sample {
    const char *caption; // UTF-8
    void (*draw)(Canvas &canvas);
};

constexpr std::array<Sample, 10> Samples{{
    {QT_TRANSLATE_NOOP("lacunex::LegendView", "Une position (disque rouge) et son numéro (jaune)."),
     drawPositions},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Parcours des positions : cercle cyan sur la position parcourue, trait cyan depuis "
         "la précédente."),
     drawWalk},
    {QT_TRANSLATE_NOOP("lacunex::LegendView",
                       "Position choisie d'un clic : cercle cyan et ses coordonnées x, y."),
     drawPick},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Résultat : le plus grand rectangle vide, cadre blanc, avec les coordonnées de ses "
         "côtés."),
     drawResult},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Démonstration : rectangle examiné plus grand que le meilleur jusque-là (gris "
         "foncé)."),
     drawBetter},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Démonstration : rectangle examiné pas plus grand (rouge sombre) ; cadre gris : le "
         "meilleur jusque-là."),
     drawNotBetter},
    {QT_TRANSLATE_NOOP("lacunex::LegendView",
                       "Démonstration : trait rouge vertical au côté gauche du rectangle examiné."),
     drawLeftSide},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Démonstration : ligne verte de la position de gauche du passage au bord droit."),
     drawPassLine},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Décision (Ctrl+→) : intervalle abandonné parce que trop bas, bande bleue de G au "
         "bord droit."),
     drawGivenUp},
    {QT_TRANSLATE_NOOP(
         "lacunex::LegendView",
         "Décision en D : la partie qui continue, cadre bleu clair ; la partie laissée, "
         "hachurée de gris."),
     drawDropped},
}};

// A tile like a piece of the picture: black inside the picture's grey border.
void drawTile(QPainter &painter, const Sample &sample)
{
    CanvasState state;
    Canvas canvas(painter, state);
    canvas.setPenColor(BorderGrey);
    canvas.setBrushColor(Black);
    canvas.rectangle(0, 0, TileWidth, TileHeight);
    painter.setClipRect(1, 1, TileWidth - 2, TileHeight - 2);
    sample.draw(canvas);
}

} // namespace

int sampleCount()
{
    return static_cast<int>(Samples.size());
}

QString caption(int index)
{
    return QCoreApplication::translate(Context, Samples[static_cast<std::size_t>(index)].caption);
}

QSize tileSize()
{
    return {TileWidth, TileHeight};
}

QImage tile(int index, qreal devicePixelRatio)
{
    QImage image(QSize(TileWidth, TileHeight) * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::black);
    QPainter painter(&image);
    drawTile(painter, Samples[static_cast<std::size_t>(index)]);
    return image;
}

} // namespace lacunex::legend
