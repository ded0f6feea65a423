// The exercise on paper: the sheet the students fill in, and its answer key.
#include "exercisesheet.h"

#include "exercise.h"
#include "pagetext.h"
#include "picture/picturemarks.h"
#include "picture/picturepainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lacunex {

namespace {

using pagetext::Dpi;
using pagetext::drawText;
using pagetext::font;
using pagetext::pt;
// The page margin on all four sides, in millimetres.
constexpr double MarginMm = 15;
// Six questions fit on a page: two columns of three rows.
constexpr int QuestionsPerRow = 2;
constexpr int QuestionRowsPerPage = 3;
constexpr Rect Whole{0, 0, PictureWidth, PictureHeight};
constexpr PictureStyle Style = PictureStyle::Light;
// Position numbers are drawn at this size in picture units, before the cell's scale shrinks them.
constexpr int CellNumberPoints = 26;
// The dashed lines of G and the interval, in picture pixels.
constexpr int MarkLineWidth = 5;

// The answer's words: the position with its number and place, or the right border.
QString answerText(const PointSet &points, std::int32_t answer)
{
    // An index at or past the position count stands for the right border as the answer.
    if (answer >= points.count())
        return QCoreApplication::translate("ExerciseSheet", "le bord droit");
    const Position &p = points[answer];
    return QCoreApplication::translate("ExerciseSheet", "la position %1 (%2, %3)")
        .arg(p.number)
        .arg(p.x)
        .arg(p.y);
}

// G's vertical line and the interval's two lines from G to the right border, dashed.
void drawQuestionMarks(QPainter &painter, const ExerciseQuestion &question)
{
    QPen pen(Qt::black, MarkLineWidth, Qt::DashLine);
    painter.setPen(pen);
    // G runs the picture's full height, and the two interval lines run from G to the right edge at
    // the top and bottom y.
    painter.drawLine(question.leftX, 0, question.leftX, PictureHeight - 1);
    painter.drawLine(question.leftX, question.top, PictureWidth - 1, question.top);
    painter.drawLine(question.leftX, question.bottom, PictureWidth - 1, question.bottom);
    painter.setFont(font(10, true));
    // The label sits just right of G's line near the bottom edge, offset by multiples of the line
    // width.
    painter.drawText(question.leftX + 2 * MarkLineWidth, PictureHeight - 3 * MarkLineWidth,
                     QStringLiteral("G"));
}

void questionCell(QPainter &painter, const QRect &cell, const Exercise &exercise, std::size_t i,
                  bool withAnswers)
{
    const PointSet &points = exercise.points();
    const ExerciseQuestion &question = exercise.questions()[i];
    // There are two saves. The outer one clips to the whole cell for the texts. The inner one
    // holds the translation, the scale and the picture's clip, and is undone before the texts are
    // placed in page pixels.
    painter.save();
    painter.setClipRect(cell);
    // The picture is scaled to the cell's width and its height follows at the same ratio: a
    // 900-pixel-wide cell gives 0.75, and an 800-pixel picture then stands 600 pixels high.
    const double scale = static_cast<double>(cell.width()) / PictureWidth;
    painter.save();
    painter.translate(cell.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, PictureWidth, PictureHeight));
    PicturePainter picture;
    picture.setStyle(Style);
    picture.setNumberPoints(CellNumberPoints);
    picture.drawPicture(painter, points);
    if (withAnswers) {
        const DemoFrame &frame = exercise.frames()[i];
        // The answer key draws the examined rectangle in its printed form. The ring goes only on a
        // real position, never on the right border.
        PicturePainter::drawPrintedDemoStep(painter, frame.step, frame.best, points, Whole);
        if (question.expected < points.count())
            PicturePainter::drawBoundingMarks(painter, points, {question.expected}, Whole, Style,
                                              CellNumberPoints);
    }
    // These marks are drawn last so the dashed lines stay above both the picture and the answer's
    // overlay.
    drawQuestionMarks(painter, question);
    painter.restore();
    // The texts start 4 points below the scaled picture.
    int y = cell.top() + static_cast<int>(PictureHeight * scale) + pt(4);
    const QString interval =
        QCoreApplication::translate("ExerciseSheet",
                                    "Question %1 : G en x = %2, intervalle de y = %3 à "
                                    "%4. Quelle position arrête le rectangle à droite ?")
            .arg(question.number)
            .arg(question.leftX)
            .arg(question.top)
            .arg(question.bottom);
    // drawText's result moves y down, so the answer line follows the question however many lines
    // it wrapped to.
    y += drawText(painter, QRect(cell.left(), y, cell.width(), cell.bottom() - y), interval,
                  font(9, true));
    y += pt(3);
    const QString answer =
        withAnswers ? QCoreApplication::translate("ExerciseSheet", "Réponse : %1.")
                          .arg(answerText(points, question.expected))
                    : QCoreApplication::translate("ExerciseSheet",
                                                  "Réponse : ..................................");
    drawText(painter, QRect(cell.left(), y, cell.width(), cell.bottom() - y), answer, font(9));
    painter.restore();
}

} // namespace

bool exerciseSheetPdf(const PointSet &points, std::int32_t minHeight, bool withAnswers,
                      QByteArray &pdf, std::string &error)
{
    // With no question there is nothing to print, so the function returns before the buffer is
    // opened and `pdf` is left as it was.
    const Exercise exercise(points, minHeight);
    if (exercise.questionCount() == 0) {
        error = QCoreApplication::translate("ExerciseSheet", "l'exercice n'a aucune question")
                    .toStdString();
        return false;
    }
    // The writer draws into the caller's byte array through the buffer; no file is written here.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Dpi);
    const QString title =
        withAnswers
            ? QCoreApplication::translate("ExerciseSheet", "Lacunex — corrigé de l'exercice")
            : QCoreApplication::translate("ExerciseSheet", "Lacunex — feuille d'exercice");
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Lacunex"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QCoreApplication::translate("ExerciseSheet", "le PDF n'a pas pu être commencé")
                    .toStdString();
        return false;
    }
    // This is the printable area in pixels at Dpi, moved to start at (0, 0) because the painter's
    // origin is already at the margin's corner.
    const QRect page = writer.pageLayout().paintRectPixels(Dpi).translated(
        -writer.pageLayout().paintRectPixels(Dpi).topLeft());
    const auto count = static_cast<std::size_t>(exercise.questionCount());
    constexpr std::size_t PerPage = QuestionsPerRow * QuestionRowsPerPage;
    const int gap = pt(12);
    // Each page holds at most six questions: seven questions make two pages, the second holding
    // only question 7.
    for (std::size_t first = 0; first < count; first += PerPage) {
        if (first > 0)
            writer.newPage();
        // Every page repeats the title, but only the first adds the instructions, so the first
        // page's cells are shorter.
        int header = drawText(painter, page, title, font(14, true)) + pt(4);
        if (first == 0)
            header +=
                drawText(painter, page.adjusted(0, header, 0, 0),
                         QCoreApplication::translate(
                             "ExerciseSheet", "%1 positions · « Hauteur mini » %2 · %3 questions. "
                                              "Pour chaque rectangle que la démonstration examine, "
                                              "son côté gauche G et son intervalle sont en "
                                              "tirets : quelle position l'arrête à droite (ou le "
                                              "bord droit) ?")
                             .arg(points.count())
                             .arg(minHeight)
                             .arg(count),
                         font(10)) +
                pt(6);
        // The two columns share the width minus one gap, and the three rows share the height the
        // header leaves minus two gaps.
        const int cellWidth = (page.width() - gap) / QuestionsPerRow;
        const int cellHeight =
            (page.height() - header - gap * (QuestionRowsPerPage - 1)) / QuestionRowsPerPage;
        for (std::size_t i = first; i < std::min(count, first + PerPage); ++i) {
            const auto k = static_cast<int>(i - first);
            // k places the cell in column k % 2 and row k / 2, so k = 3 is the right-hand cell of
            // the second row.
            const QRect cell(page.left() + (k % QuestionsPerRow) * (cellWidth + gap),
                             page.top() + header + (k / QuestionsPerRow) * (cellHeight + gap),
                             cellWidth, cellHeight);
            questionCell(painter, cell, exercise, i, withAnswers);
        }
    }
    // Ending the painter finishes the PDF in the buffer, and a failure there is reported the same
    // way as a failure to begin.
    if (!painter.end()) {
        error = QCoreApplication::translate("ExerciseSheet", "le PDF n'a pas pu être terminé")
                    .toStdString();
        return false;
    }
    return true;
}

} // namespace lacunex
