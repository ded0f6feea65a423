// The demonstration on paper: a PDF drawn with Qt's own writer, page by page.
#include "handout.h"

#include "decisiontrace.h"
#include "demoanimation.h"
#include "explanations/explanationtext.h"
#include "pagetext.h"
#include "picture/canvas.h"
#include "picture/decisionmarks.h"
#include "picture/picturemarks.h"
#include "picture/picturepainter.h"
#include "pointset.h"
#include "stepexplanation.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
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
// With the decisions, the type of each decision's sentence and of the panel's words beside
// a step's picture: read on paper without a magnifier.
constexpr double DecisionPoints = 9.5;
constexpr double StepWordsPoints = 8.5;
// A given-up interval's band on paper: see-through, so that the positions in it stay
// visible, with horizontal lines that tell it in black and white from an examined
// rectangle's fill or hatching.
const QColor BandInk(0x20, 0x50, 0xA0);
constexpr int BandAlpha = 50;
constexpr int BandLineStep = 10; // picture pixels between the band's lines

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
               const std::vector<DemoFrame> &steps, const BestRect &best, const QString &unfinished,
               bool withDecisions)
{
    int y = page.top();
    y += drawText(painter, QRect(page.left(), y, page.width(), page.height()),
                  QCoreApplication::translate("Handout", "Lacunex — le plus grand rectangle vide"),
                  font(18, true));
    y += pt(6);
    y += drawText(
        painter, QRect(page.left(), y, page.width(), page.height()),
        (withDecisions
             ? QCoreApplication::translate("Handout", "%1 positions · « Hauteur mini » %2 · %3, "
                                                      "chacun avec les décisions du balayage qui y "
                                                      "mènent dans les pages suivantes")
             : QCoreApplication::translate("Handout", "%1 positions · « Hauteur mini » %2 · %3, un "
                                                      "par case dans les pages suivantes"))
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
    QString reading = QCoreApplication::translate(
        "Handout", "Dans chaque case : le rectangle examiné est uni quand il est le nouveau "
                   "meilleur, hachuré quand il est plus petit que le meilleur ou égal ; le cadre "
                   "gris est le meilleur jusqu'ici ; la ligne en tirets part de G, le côté gauche "
                   "du passage ; les positions entourées bornent le rectangle examiné.");
    if (withDecisions)
        reading += QLatin1Char(' ') +
                   QCoreApplication::translate(
                       "Handout",
                       "Les décisions y sont dessinées : une bande rayée de traits horizontaux, "
                       "de G au bord droit, est un intervalle abandonné parce que trop bas "
                       "(ligne 7) ; à D, la partie qui continue est encadrée et la partie "
                       "laissée hachurée de gris (lignes 12 à 14).");
    drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), reading, font(10));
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

// The height `text` takes word-wrapped in `width`.
int textHeight(QPainter &painter, int width, const QString &text, const QFont &f)
{
    painter.setFont(f);
    return painter.boundingRect(QRect(0, 0, width, PictureHeight * 100), Qt::TextWordWrap, text)
        .height();
}

// What the decisions first to end - 1 drew, over the picture: each given-up interval as a
// band from G to the right border, and at each D the part the sweep goes on with framed,
// a dropped part hatched.
void drawDecisionMarksOf(QPainter &painter, const PointSet &points, const DecisionTrace &decisions,
                         std::size_t first, std::size_t end)
{
    for (std::size_t i = first; i < end; ++i) {
        const DecisionEvent &e = decisions[i];
        if (e.kind != DecisionKind::GivenUp)
            continue;
        // From G to the right border, 1 pixel in from the interval's top as the examined
        // rectangles are drawn.
        const QRect band(e.leftX + 2, e.interval.top + 1, PictureWidth - 1 - (e.leftX + 2),
                         e.interval.bottom - e.interval.top - 1);
        QColor fill = BandInk;
        fill.setAlpha(BandAlpha);
        painter.fillRect(band, fill);
        painter.setPen(QPen(BandInk, 1));
        for (int y = band.top() + BandLineStep; y < band.bottom(); y += BandLineStep)
            painter.drawLine(band.left(), y, band.right(), y);
        painter.setPen(QPen(BandInk, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
    }
    CanvasState state;
    state.style = Style;
    Canvas canvas(painter, state);
    for (std::size_t i = first; i < end; ++i) {
        switch (decisions[i].kind) {
        case DecisionKind::UpperFirst:
        case DecisionKind::LowerNext:
        case DecisionKind::UpperOnly:
        case DecisionKind::LowerOnly:
        case DecisionKind::NeitherPart:
        case DecisionKind::PartDone:
            drawDecisionMarks(canvas, points, decisions[i], Whole);
            break;
        default:
            break;
        }
    }
}

// One block of the handout with the decisions: an examined rectangle (or, without one, what
// follows the last), the decisions first to end - 1 that led to it.
struct DecisionBlock {
    QString heading;
    std::optional<std::size_t> step; // the recorded step it shows; none after the last
    std::size_t first = 0;
    std::size_t end = 0;
};

// The blocks: each recorded step with the decisions that led to it, then the decisions
// after the last one, if any.
std::vector<DecisionBlock> decisionBlocks(const PointSet &points,
                                          const std::vector<DemoFrame> &steps,
                                          const DecisionTrace &decisions)
{
    std::vector<DecisionBlock> blocks;
    const auto clamped = [&](std::int32_t index) {
        return std::min(static_cast<std::size_t>(std::max(index, 0)), decisions.size());
    };
    std::size_t reached = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const StepExplanation explained =
            explainStep(points, steps[i], i > 0 ? &steps[i - 1] : nullptr);
        DecisionBlock block{stepCaption(explained, steps.back().examinedCount), i,
                            clamped(steps[i].decisions.first), clamped(steps[i].decisions.end)};
        block.first = std::min(block.first, block.end);
        reached = std::max(reached, block.end);
        blocks.push_back(block);
    }
    if (reached < decisions.size())
        blocks.push_back(
            {QCoreApplication::translate("Handout", "Après le rectangle n° %1 : les décisions "
                                                    "suivantes du balayage")
                 .arg(QLocale().toString(steps.back().examinedCount)),
             std::nullopt, reached, decisions.size()});
    return blocks;
}

// "12. D = position 5 (800, 505) : …": a decision's number in the whole trace, as Ctrl+→
// counts it in the panel, and its sentence.
QString numberedDecision(const PointSet &points, const std::vector<DemoFrame> &steps,
                         const DecisionTrace &decisions, std::size_t index)
{
    return QCoreApplication::translate("Handout", "%1. %2")
        .arg(QLocale().toString(static_cast<qulonglong>(index + 1)))
        .arg(decisionSentence(points, steps, decisions, index));
}

// The steps with their decisions, from the second page on: a block a step, its heading,
// its picture with the panel's words beside it, then the decisions that led to it, each
// sentence whole. A block starts on a new page unless it fits in what is left of the page;
// one taller than a page goes on over the next, its heading repeated with "(suite)".
void decisionPages(QPainter &painter, QPdfWriter &writer, const QRect &page, const PointSet &points,
                   const std::vector<DemoFrame> &steps, const DecisionTrace &decisions)
{
    const int gap = pt(14);
    const int pictureWidth = (page.width() - gap) / 2;
    const int pictureHeight = pictureWidth * PictureHeight / PictureWidth;
    const int wordsWidth = page.width() - pictureWidth - gap;
    const QString listHeading =
        QCoreApplication::translate("Handout", "Les décisions qui y mènent :");
    const QString total = QLocale().toString(static_cast<qulonglong>(decisions.size()));
    int y = page.top();
    const auto newPage = [&] {
        writer.newPage();
        y = page.top();
    };
    newPage();
    for (const DecisionBlock &block : decisionBlocks(points, steps, decisions)) {
        QString words;
        if (block.step)
            words = QTextDocumentFragment::fromHtml(
                        examinedStepHtml(points, steps, *block.step, &decisions))
                        .toPlainText()
                        .trimmed();
        QStringList sentences;
        for (std::size_t i = block.first; i < block.end; ++i)
            sentences << numberedDecision(points, steps, decisions, i);
        const QString heading =
            QCoreApplication::translate("Handout", "%1 · décisions %2 à %3 sur %4")
                .arg(block.heading)
                .arg(QLocale().toString(static_cast<qulonglong>(block.first + 1)))
                .arg(QLocale().toString(static_cast<qulonglong>(block.end)))
                .arg(total);
        const int headingHeight = textHeight(painter, page.width(), heading, font(11, true));
        const int rowHeight =
            std::max(pictureHeight, textHeight(painter, wordsWidth, words, font(StepWordsPoints)));
        int listHeight = textHeight(painter, page.width(), listHeading, font(DecisionPoints, true));
        for (const QString &sentence : sentences)
            listHeight += textHeight(painter, page.width(), sentence, font(DecisionPoints)) + pt(2);
        const int blockHeight = headingHeight + pt(4) + rowHeight + pt(6) + listHeight;
        if (y > page.top() && y + blockHeight > page.bottom())
            newPage();
        y += drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), heading,
                      font(11, true)) +
             pt(4);
        drawPicture(
            painter, points, QRect(page.left(), y, pictureWidth, pictureHeight), CellNumberPoints,
            [&](QPainter &p) {
                if (block.step) {
                    const DemoFrame &frame = steps[*block.step];
                    PicturePainter::drawPrintedDemoStep(p, frame.step, frame.best, points, Whole);
                } else {
                    PicturePainter::drawBestSoFar(p, steps.back().best, Whole, Style);
                }
                drawDecisionMarksOf(p, points, decisions, block.first, block.end);
                if (block.step) {
                    const DemoFrame &frame = steps[*block.step];
                    const StepExplanation explained = explainStep(points, frame, nullptr);
                    PicturePainter::drawBoundingMarks(p, points, boundingPositions(explained.sides),
                                                      Whole, Style, CellNumberPoints);
                }
            });
        drawText(painter, QRect(page.left() + pictureWidth + gap, y, wordsWidth, rowHeight), words,
                 font(StepWordsPoints));
        y += rowHeight + pt(6);
        y += drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), listHeading,
                      font(DecisionPoints, true));
        for (const QString &sentence : sentences) {
            const int height = textHeight(painter, page.width(), sentence, font(DecisionPoints));
            if (y + height > page.bottom()) {
                // Too long for one page: the list goes on over the next, never cutting a
                // sentence.
                newPage();
                y += drawText(painter, page,
                              QCoreApplication::translate("Handout", "%1 (suite)").arg(heading),
                              font(11, true)) +
                     pt(4);
            }
            y += drawText(painter, QRect(page.left(), y, page.width(), page.bottom() - y), sentence,
                          font(DecisionPoints)) +
                 pt(2);
        }
        y += pt(16);
    }
}

} // namespace

bool handoutPdf(const PointSet &points, std::int32_t minHeight, const std::vector<DemoFrame> &steps,
                const BestRect &best, const QString &unfinished,
                const std::optional<DemoTotals> &totals, QByteArray &pdf, std::string &error,
                const DecisionTrace *decisions, bool decisionSteps)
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
    const bool withDecisions = decisionSteps && decisions != nullptr && decisions->size() > 0;
    firstPage(painter, page, points, minHeight, steps, best, unfinished, withDecisions);

    if (withDecisions)
        decisionPages(painter, writer, page, points, steps, *decisions);
    // Four steps a page, two by two, under a line that says which.
    const int gap = pt(14);
    for (std::size_t first = 0; !withDecisions && first < steps.size(); first += StepsPerPage) {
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
