#include "demoanimation.h"

#include "picturepainter.h"
#include "pointset.h"

#include <QPainter>

#include <cstddef>
#include <utility>

namespace lacunex {

AnimationFrames demonstrationFrames(const QImage &picture, const PointSet &points,
                                    std::vector<DemoFrame> steps, int delayMs,
                                    const QString &unfinished)
{
    AnimationFrames frames;
    if (steps.empty())
        return frames;
    frames.delaysMs.assign(steps.size() + 1, delayMs);
    frames.paint = [steps = std::move(steps), picture, points, unfinished](int index,
                                                                           QImage &frame) {
        constexpr Rect whole{0, 0, PictureWidth, PictureHeight};
        QPainter painter(&frame);
        painter.drawImage(0, 0, picture);
        const auto i = static_cast<std::size_t>(index);
        if (i < steps.size())
            PicturePainter::drawDemoStep(painter, steps[i].step, steps[i].best, points, QString(),
                                         whole, PictureWidth);
        else if (!unfinished.isEmpty())
            // Not an answer: the last step again, its caption saying where it stopped.
            PicturePainter::drawDemoStep(painter, steps.back().step, steps.back().best, points,
                                         unfinished, whole, PictureWidth);
        else if (steps.back().best.area > 0)
            PicturePainter::drawResult(painter, steps.back().best, whole);
    };
    return frames;
}

} // namespace lacunex
