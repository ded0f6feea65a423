// The demonstration on paper: a PDF drawn with Qt's own writer, page by page.
#include "handout.h"

#include "demoanimation.h"
#include "explanationtext.h"
#include "picturepainter.h"
#include "pointset.h"
#include "stepexplanation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cstddef>

namespace lacunex {

namespace {

constexpr int Dpi = 300;
constexpr double MarginMm = 15;
constexpr int StepsPerPage = 4;
constexpr Rect Whole{0, 0, PictureWidth, PictureHeight};
constexpr PictureStyle Style = PictureStyle::Light;

// Points of type as device pixels at the writer's resolution.
int pt(double points)
{
    return static_cast<int>(points * Dpi / 72.0);
}

QFont font(double points, bool bold = false, bool fixed = false)
{
    QFont f = fixed ? QFont(QStringLiteral("Monospace")) : QFont();
    if (fixed)
        f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Draws `text` word-wrapped from the top of `box`; returns the height it took.
int drawText(QPainter &painter, const QRect &box, const QString &text, const QFont &f)
{
    painter.setFont(f);
    const QRect used = painter.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
    painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return used.height();
}

// The positions' picture scaled into `box`'s width at its top; `overlay` draws over it in
// picture coordinates. Returns the picture's height.
template <typename Overlay>
int drawPicture(QPainter &painter, const PointSet &points, const QRect &box, Overlay overlay)
{
    const double scale = static_cast<double>(box.width()) / PictureWidth;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, PictureWidth, PictureHeight));
    PicturePainter picture;
    picture.setStyle(Style);
    picture.drawPicture(painter, points);
    overlay(painter);
    painter.restore();
    return static_cast<int>(PictureHeight * scale);
}

void firstPage(QPainter &painter, const QRect &page, const PointSet &points, std::int32_t minHeight,
               std::size_t stepCount, const BestRect &best, const QString &unfinished)
{
    int y = page.top();
    y += drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                  QCoreApplication::translate("Handout", "Lacunex — le plus grand rectangle vide"),
                  font(18, true));
    y += pt(6);
    y += drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                  QCoreApplication::translate(
                      "Handout",
                      "%1 positions · « Hauteur mini » %2 · %3 rectangles examinés par la "
                      "démonstration")
                      .arg(points.count())
                      .arg(minHeight)
                      .arg(stepCount),
                  font(11));
    y += pt(10);
    y += drawPicture(
        painter, points, QRect(page.left(), y, page.width(), page.height()), [&](QPainter &p) {
            if (best.area <= 0)
                return;
            PicturePainter::drawResult(p, best, points, Whole, Style);
            PicturePainter::drawBoundingMarks(
                p, points, boundingPositions(explainResult(points, best).sides), Whole, Style);
        });
    y += pt(10);
    QString answer =
        best.area <= 0
            ? QCoreApplication::translate(
                  "Handout", "Aucun rectangle plus haut que « Hauteur mini » n'a été trouvé.")
            : QCoreApplication::translate(
                  "Handout",
                  "Réponse : largeur %1 × hauteur %2 = aire %3, de x = %4 à %5 et de y = %6 à %7.")
                  .arg(best.width)
                  .arg(best.height)
                  .arg(QLocale().toString(best.area))
                  .arg(best.x)
                  .arg(std::int64_t{best.x} + best.width)
                  .arg(best.y)
                  .arg(std::int64_t{best.y} + best.height);
    if (!unfinished.isEmpty())
        answer = QCoreApplication::translate("Handout", "Pas forcément la réponse (%1). ")
                     .arg(unfinished) +
                 answer;
    drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), answer,
             font(12, true));
}

// One recorded step in its quarter of a page: picture, number and verdict, the panel's words.
void stepCell(QPainter &painter, const QRect &cell, const PointSet &points,
              const std::vector<DemoFrame> &steps, std::size_t i)
{
    const StepExplanation explained =
        explainStep(points, steps[i], i > 0 ? &steps[i - 1] : nullptr);
    painter.save();
    painter.setClipRect(cell);
    int y = cell.top();
    y += drawPicture(painter, points, QRect(cell.left(), y, cell.width(), cell.height()),
                     [&](QPainter &p) {
                         PicturePainter::drawDemoStep(p, steps[i].step, steps[i].best, points,
                                                      QString(), Whole, PictureWidth, Style);
                         PicturePainter::drawBoundingMarks(
                             p, points, boundingPositions(explained.sides), Whole, Style);
                     });
    y += pt(4);
    y += drawText(painter, QRect(cell.left(), y, cell.width(), cell.bottom() - y),
                  stepCaption(explained, i, steps.size()), font(9, true));
    y += pt(2);
    const QString words =
        QTextDocumentFragment::fromHtml(examinedStepHtml(points, steps, i)).toPlainText();
    drawText(painter, QRect(cell.left(), y, cell.width(), cell.bottom() - y), words.trimmed(),
             font(6.5));
    painter.restore();
}

void pseudocodePage(QPainter &painter, const QRect &page)
{
    int y = page.top();
    y += drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                  QCoreApplication::translate("Handout", "Le balayage"), font(16, true));
    y += pt(8);
    const QStringList lines = pseudocodeLines();
    for (int i = 0; i < lines.size(); ++i)
        y +=
            drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y),
                     QStringLiteral("%1  %2").arg(i + 1, 2).arg(lines[i]), font(9.5, false, true)) +
            pt(3);
}

} // namespace

bool handoutPdf(const PointSet &points, std::int32_t minHeight, const std::vector<DemoFrame> &steps,
                const BestRect &best, const QString &unfinished, QByteArray &pdf,
                std::string &error)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Dpi);
    writer.setTitle(
        QCoreApplication::translate("Handout", "Lacunex — polycopié de la démonstration"));
    writer.setCreator(QStringLiteral("Lacunex"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error =
            QCoreApplication::translate("Handout", "le PDF n'a pas pu être commencé").toStdString();
        return false;
    }
    const QRect page = writer.pageLayout().paintRectPixels(Dpi).translated(
        -writer.pageLayout().paintRectPixels(Dpi).topLeft());
    firstPage(painter, page, points, minHeight, steps.size(), best, unfinished);

    // Four steps a page, two by two, under a line that says which.
    const int gap = pt(14);
    for (std::size_t first = 0; first < steps.size(); first += StepsPerPage) {
        writer.newPage();
        const std::size_t last = std::min(steps.size(), first + StepsPerPage);
        const int header =
            drawText(painter, page,
                     QCoreApplication::translate("Handout", "Rectangles examinés %1 à %2 sur %3")
                         .arg(first + 1)
                         .arg(last)
                         .arg(steps.size()),
                     font(11, true)) +
            pt(8);
        const int cellWidth = (page.width() - gap) / 2;
        const int cellHeight = (page.height() - header - gap) / 2;
        for (std::size_t i = first; i < last; ++i) {
            const auto k = static_cast<int>(i - first);
            const QRect cell(page.left() + (k % 2) * (cellWidth + gap),
                             page.top() + header + (k / 2) * (cellHeight + gap), cellWidth,
                             cellHeight);
            stepCell(painter, cell, points, steps, i);
        }
    }
    writer.newPage();
    pseudocodePage(painter, page);
    if (!painter.end()) {
        error =
            QCoreApplication::translate("Handout", "le PDF n'a pas pu être terminé").toStdString();
        return false;
    }
    return true;
}

} // namespace lacunex
