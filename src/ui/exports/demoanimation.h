#pragma once

#include "gifanimation.h"
#include "session.h"

#include <QImage>
#include <QString>

#include <vector>

namespace lacunex {

class PointSet;

// The frames of a demonstration's recorded steps over `picture` (the positions' 1200 x 800
// bitmap): one a step, each shown for `delayMs`, the overlay as the demonstration drew it
// (without its caption), then one last frame: the best rectangle found as a finished
// search shows it, or, when `unfinished` is not empty (the demonstration did not end on
// its answer), the last step again with `unfinished` as its caption. No frames for no
// steps.
AnimationFrames demonstrationFrames(const QImage &picture, const PointSet &points,
                                    std::vector<DemoFrame> steps, int delayMs,
                                    const QString &unfinished = QString());

} // namespace lacunex
