#pragma once

#include "gifanimation.h"
#include "picture/canvas.h"
#include "session.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lacunex {

class DecisionTrace;
class PointSet;
struct StepExplanation;

// The positions' 1200 x 800 bitmap as the picture shows it, in `style`.
QImage positionsPicture(const PointSet &points, PictureStyle style);

// What a recorded step's frame says in its corner: "rectangle n° 3 / 8 · 300 × 799 = 239 700
// · nouveau meilleur" (or "plus petit", "égal"), numbered as the demonstration numbered it,
// out of `lastExamined`, the number of its last recorded step.
QString stepCaption(const StepExplanation &step, std::int32_t lastExamined);
// The verdict alone: "nouveau meilleur", "plus petit" or "égal".
QString stepVerdict(const StepExplanation &step);

// The frames of a demonstration's recorded steps over the positions' picture in `style`:
// one a step, each shown for `delayMs`, the overlay as the demonstration drew it with the
// rectangle's bounding positions ringed as the explanation panel shows them and the
// step's caption in the top-right corner, then one last frame: the best rectangle found
// as a finished search shows it, ringed and captioned as the answer, or, when
// `unfinished` is not empty (the demonstration did not end on its answer), the last step
// again with `unfinished` as its caption. No frames for no steps. With the demonstration's
// `decisions`, one frame a decision instead of one a step, drawn as a decision step shows
// it and captioned with its number and the panel's sentence for it.
AnimationFrames demonstrationFrames(const PointSet &points, std::vector<DemoFrame> steps,
                                    int delayMs, PictureStyle style,
                                    const QString &unfinished = QString(),
                                    const DecisionTrace *decisions = nullptr);

} // namespace lacunex
