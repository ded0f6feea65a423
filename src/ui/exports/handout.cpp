// The demonstration on paper: a PDF drawn with Qt's own writer, page by page.
#include "handout.h"

#include "demoanimation.h"
#include "explanations/explanationtext.h"
#include "pagetext.h"
#include "picture/picturemarks.h"
#include "picture/picturepainter.h"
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
#include <optional>

namespace lacunex {

namespace {

using pagetext::Dpi;
using pagetext::drawText;
using pagetext::font;
using pagetext::pt;
constexpr double MarginMm = 15;
constexpr int StepsPerPage = 4;
constexpr Rect Whole{0, 0, PictureWidth, PictureHeight};
constexpr PictureStyle Style = PictureStyle::Light;
// The positions' numbers in a step's small picture: at its scale, 7 points and more on
// paper.
constexpr int CellNumberPoints = 26;

// The positions' picture scaled into `box`'s width at its top; `overlay` draws over it in
// picture coordinates. Returns the picture's height.
template <typename Overlay>
int drawPicture(QPainter &painter, const PointSet &points, const QRect &box, int numberPoints,
                Overlay overlay)
{
    const double scale = static_cast<double>(box.width()) / PictureWidth;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, PictureWidth, PictureHeight));
    PicturePainter picture;
    picture.setStyle(Style);
    picture.setNumberPoints(numberPoints);
    picture.drawPicture(painter, points);
    overlay(painter);
    painter.restore();
    return static_cast<int>(PictureHeight * scale);
}

// "rectangles 1 à 8": the demonstration's own numbers of the recorded steps, as its panel
// and its caption count them.
QString examinedRange(const std::vector<DemoFrame> &steps)
{
    return QCoreApplication::translate("Handout", "rectangles examinés n° %1 à %2")
        .arg(QLocale().toString(steps.front().examinedCount))
        .arg(QLocale().toString(steps.back().examinedCount));
}

void firstPage(QPainter &painter, const QRect &page, const PointSet &points, std::int32_t minHeight,
               const std::vector<DemoFrame> &steps, const BestRect &best, const QString &unfinished)
{
    int y = page.top();
    y += drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                  QCoreApplication::translate("Handout", "Lacunex — le plus grand rectangle vide"),
                  font(18, true));
    y += pt(6);
    y += drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                  QCoreApplication::translate("Handout",
                                              "%1 positions · « Hauteur mini » %2 · %3, un par "
                                              "case dans les pages suivantes")
                      .arg(points.count())
                      .arg(minHeight)
                      .arg(examinedRange(steps)),
                  font(11));
    y += pt(10);
    y += drawPicture(painter, points, QRect(page.left(), y, page.width(), page.height()),
                     marks::TextPoints, [&](QPainter &p) {
                         if (best.area <= 0)
                             return;
                         if (unfinished.isEmpty())
                             PicturePainter::drawResult(p, best, points, Whole, Style);
                         else
                             PicturePainter::drawBestSoFar(p, best, Whole, Style);
                         PicturePainter::drawBoundingMarks(
                             p, points, resultBoundingPositions(points, best), Whole, Style);
                     });
    y += pt(10);
    const QString area = QCoreApplication::translate(
                             "Handout", "largeur %1 × hauteur %2 = aire %3, de x = %4 à %5 et de "
                                        "y = %6 à %7.")
                             .arg(best.width)
                             .arg(best.height)
                             .arg(QLocale().toString(best.area))
                             .arg(best.x)
                             .arg(std::int64_t{best.x} + best.width)
                             .arg(best.y)
                             .arg(std::int64_t{best.y} + best.height);
    QString answer;
    if (best.area <= 0)
        answer = QCoreApplication::translate(
            "Handout", "Aucun rectangle plus haut que « Hauteur mini » n'a été trouvé.");
    else if (unfinished.isEmpty())
        answer = QCoreApplication::translate("Handout", "Réponse : %1").arg(area);
    else
        // Not the answer: named as the best the demonstration showed, framed in grey.
        answer = QCoreApplication::translate("Handout",
                                             "Meilleur rectangle montré, pas forcément le plus "
                                             "grand (%1) : %2")
                     .arg(unfinished, area);
    y += drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), answer,
                  font(12, true));
    y += pt(10);
    // How the small pictures read in black and white.
    drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y),
             QCoreApplication::translate(
                 "Handout",
                 "Dans chaque case : le rectangle examiné est uni quand il est le nouveau "
                 "meilleur, hachuré quand il est plus petit que le meilleur ou égal ; le cadre "
                 "gris est le meilleur jusqu'ici ; la ligne en tirets part de G, le côté gauche "
                 "du passage ; les positions entourées bornent le rectangle examiné."),
             font(10));
}

// One recorded step in its quarter of a page: picture, number and verdict, the panel's words.
void stepCell(QPainter &painter, const QRect &cell, const PointSet &points,
              const std::vector<DemoFrame> &steps, std::size_t i, const DecisionTrace *decisions)
{
    const StepExplanation explained =
        explainStep(points, steps[i], i > 0 ? &steps[i - 1] : nullptr);
    painter.save();
    painter.setClipRect(cell);
    int y = cell.top();
    y += drawPicture(
        painter, points, QRect(cell.left(), y, cell.width(), cell.height()), CellNumberPoints,
        [&](QPainter &p) {
            PicturePainter::drawPrintedDemoStep(p, steps[i].step, steps[i].best, points, Whole);
            PicturePainter::drawBoundingMarks(p, points, boundingPositions(explained.sides), Whole,
                                              Style, CellNumberPoints);
        });
    y += pt(4);
    y += drawText(painter, QRect(cell.left(), y, cell.width(), cell.bottom() - y),
                  stepCaption(explained, steps.back().examinedCount), font(9, true));
    y += pt(2);
    const QString words =
        QTextDocumentFragment::fromHtml(examinedStepHtml(points, steps, i, decisions))
            .toPlainText();
    drawText(painter, QRect(cell.left(), y, cell.width(), cell.bottom() - y), words.trimmed(),
             font(6.5));
    painter.restore();
}

// The end: why the sweep stopped (or where it was stopped), its iterations, dYmin and what a
// naive search would examine, as the panel says it at the end.
int endSection(QPainter &painter, const QRect &page, const PointSet &points,
               const std::vector<DemoFrame> &steps, const BestRect &best,
               const std::optional<DemoTotals> &totals)
{
    int y = page.top();
    y +=
        drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                 QCoreApplication::translate("Handout", "Fin de la démonstration"), font(16, true));
    y += pt(8);
    EndExplanation end;
    if (totals.has_value()) {
        end = explainEnd(points, *totals, best);
    } else {
        // Still running when the handout was made: where it stood.
        end.totals.demonstration = true;
        end.totals.interrupted = true;
        end.totals.stepCount = steps.back().stepCount;
        end.totals.examinedCount = steps.back().examinedCount;
        end.naive = naiveCount(points);
    }
    const QString words =
        QTextDocumentFragment::fromHtml(demonstrationTotalsHtml(points, end, steps)).toPlainText();
    y += drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), words.trimmed(),
                  font(10.5));
    return y - page.top();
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
                const BestRect &best, const QString &unfinished,
                const std::optional<DemoTotals> &totals, QByteArray &pdf, std::string &error,
                const DecisionTrace *decisions)
{
    if (steps.empty()) {
        error = QCoreApplication::translate("Handout", "aucune étape enregistrée").toStdString();
        return false;
    }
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
    firstPage(painter, page, points, minHeight, steps, best, unfinished);

    // Four steps a page, two by two, under a line that says which.
    const int gap = pt(14);
    for (std::size_t first = 0; first < steps.size(); first += StepsPerPage) {
        writer.newPage();
        const std::size_t last = std::min(steps.size(), first + StepsPerPage);
        const int header =
            drawText(painter, page,
                     QCoreApplication::translate("Handout", "Rectangles examinés n° %1 à %2 sur %3")
                         .arg(QLocale().toString(steps[first].examinedCount))
                         .arg(QLocale().toString(steps[last - 1].examinedCount))
                         .arg(QLocale().toString(steps.back().examinedCount)),
                     font(11, true)) +
            pt(8);
        const int cellWidth = (page.width() - gap) / 2;
        const int cellHeight = (page.height() - header - gap) / 2;
        for (std::size_t i = first; i < last; ++i) {
            const auto k = static_cast<int>(i - first);
            const QRect cell(page.left() + (k % 2) * (cellWidth + gap),
                             page.top() + header + (k / 2) * (cellHeight + gap), cellWidth,
                             cellHeight);
            stepCell(painter, cell, points, steps, i, decisions);
        }
    }
    writer.newPage();
    const int endHeight = endSection(painter, page, points, steps, best, totals) + pt(16);
    pseudocodePage(painter, page.adjusted(0, endHeight, 0, 0));
    if (!painter.end()) {
        error =
            QCoreApplication::translate("Handout", "le PDF n'a pas pu être terminé").toStdString();
        return false;
    }
    return true;
}

} // namespace lacunex
