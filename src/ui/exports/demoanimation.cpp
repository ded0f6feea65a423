/*
 * Turns a demonstration's recorded steps into the frame painter that the GIF encoder calls once
 * per index. The positions' picture is drawn once and captured in the paint closure with the
 * steps, the points and a copy of the trace. Each call copies that picture into the frame, then
 * draws one step, one decision or the final answer over it. stepCaption and stepVerdict give the
 * step frames their corner text.
 */
#include "demoanimation.h"

#include "explanations/explanationtext.h"
#include "picture/picturepainter.h"
#include "pointset.h"
#include "stepexplanation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace lacunex {

namespace {

// The whole picture, used as the drawing area for every overlay call.
constexpr Rect Whole{0, 0, PictureWidth, PictureHeight};

// "300 × 799 = 239700".
QString sizeText(std::int64_t width, std::int64_t height)
{
    // The area grouped by the language's rule, as the panel writes it.
    return QCoreApplication::translate("DemoAnimation", "%1 × %2 = %3")
        .arg(width)
        .arg(height)
        .arg(QLocale().toString(static_cast<qlonglong>(width * height)));
}

} // namespace

QImage positionsPicture(const PointSet &points, PictureStyle style)
{
    PicturePainter painter;
    painter.setStyle(style);
    QImage picture;
    painter.preparePicture(picture);
    painter.drawPicture(picture, points);
    return picture;
}

QString stepVerdict(const StepExplanation &step)
{
    if (step.verdict == StepVerdict::NewBest)
        return QCoreApplication::translate("DemoAnimation", "nouveau meilleur");
    // A step that is not a new best but equals the previous best area is "égal"; every other such
    // step is "plus petit".
    if (step.area == step.previousBestArea)
        return QCoreApplication::translate("DemoAnimation", "égal");
    return QCoreApplication::translate("DemoAnimation", "plus petit");
}

QString stepCaption(const StepExplanation &step, std::int32_t lastExamined)
{
    return QCoreApplication::translate("DemoAnimation", "rectangle n° %1 / %2 · %3 · %4")
        .arg(QLocale().toString(step.examinedCount))
        .arg(QLocale().toString(lastExamined))
        .arg(sizeText(step.width, step.height))
        .arg(stepVerdict(step));
}

AnimationFrames demonstrationFrames(const PointSet &points, std::vector<DemoFrame> steps,
                                    int delayMs, PictureStyle style, const QString &unfinished,
                                    const DecisionTrace *decisions)
{
    AnimationFrames frames;
    if (steps.empty())
        return frames;
    // An empty trace counts as no trace, so the frames fall back to one a step.
    const bool byDecision = decisions != nullptr && decisions->size() > 0;
    const std::size_t shownCount = byDecision ? decisions->size() : steps.size();
    // There is one delay for each shown frame plus one for the closing frame: with 8 steps and no
    // trace that makes 9 delays, for indices 0 to 8.
    frames.delaysMs.assign(shownCount + 1, delayMs);
    frames.style = style;
    // The closure is called after this function returns, so it owns its copies; the trace is
    // copied only when frames go by decision.
    frames.paint = [steps = std::move(steps), picture = positionsPicture(points, style), points,
                    unfinished, style, shownCount,
                    trace = byDecision ? *decisions : DecisionTrace{}](int index, QImage &frame) {
        QPainter painter(&frame);
        painter.drawImage(0, 0, picture);
        const auto i = static_cast<std::size_t>(index);
        // The closing frame (index shownCount) shows the answer only when `unfinished` is empty.
        // Otherwise it falls through to the last step, captioned with `unfinished`.
        const bool answer = i >= shownCount && unfinished.isEmpty();
        if (answer) {
            const BestRect &best = steps.back().best;
            // A best rectangle with no area leaves the closing frame as the bare positions'
            // picture.
            if (best.area <= 0)
                return;
            PicturePainter::drawResult(painter, best, points, Whole, style);
            PicturePainter::drawBoundingMarks(painter, points,
                                              resultBoundingPositions(points, best), Whole, style);
            PicturePainter::drawCaption(painter,
                                        QCoreApplication::translate("DemoAnimation", "réponse · %1")
                                            .arg(sizeText(best.width, best.height)),
                                        Whole, style);
            return;
        }
        // In a decision frame, index i is decision i, numbered from 1 in the caption, e.g.
        // "décision 3 / 40".
        if (i < shownCount && trace.size() > 0) {
            const QString caption =
                QCoreApplication::translate("DemoAnimation", "décision %1 / %2 · %3")
                    .arg(QLocale().toString(static_cast<qulonglong>(i + 1)))
                    .arg(QLocale().toString(static_cast<qulonglong>(shownCount)))
                    .arg(decisionSentence(points, steps, trace, i));
            PicturePainter::drawDecisionStep(painter, points, steps, trace, i, caption, Whole,
                                             PictureWidth, style);
            return;
        }
        // Past the steps: the last step again, its caption saying where it stopped.
        const bool pastSteps = i >= shownCount;
        // With 8 steps, the closing frame of an unfinished demonstration redraws step index 7, the
        // last one.
        const std::size_t shown = pastSteps ? steps.size() - 1 : i;
        const StepExplanation explained = explainStep(points, steps[shown], nullptr);
        const QString caption =
            pastSteps ? unfinished : stepCaption(explained, steps.back().examinedCount);
        PicturePainter::drawDemoStep(painter, steps[shown].step, steps[shown].best, points,
                                     QString(), Whole, PictureWidth, style);
        PicturePainter::drawBoundingMarks(painter, points, boundingPositions(explained.sides),
                                          Whole, style);
        PicturePainter::drawCaption(painter, caption, Whole, style);
    };
    return frames;
}

} // namespace lacunex
