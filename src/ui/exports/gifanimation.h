#pragma once

#include "picture/canvas.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QImage;

namespace lacunex {

// The frames of an animation of the picture: how long each one shows, and how to paint
// one of them.
struct AnimationFrames {
    // One entry a frame, in milliseconds; the last frame is held for FinalFrameMs instead.
    std::vector<int> delaysMs;
    // Paints frame `index` over the whole of `frame`, a 1200 x 800 RGB32 image at device
    // pixel ratio 1 that still holds the previous frame.
    std::function<void(int index, QImage &frame)> paint;
    // The picture's style the frames are painted in, which the palette follows.
    PictureStyle style = PictureStyle::Screen;
};

// How long an animation's last frame (the answer) stays before it starts again.
inline constexpr int FinalFrameMs = 5000;

// Told after each encoded frame how many are done out of how many; false cancels.
using AnimationProgress = std::function<bool(int done, int total)>;

enum class AnimationOutcome { Written, Cancelled, Failed };

// Encodes the frames as an animated GIF that loops forever: one global palette for all
// of them (the picture's own colours, ramps of them into its background for smoothed text, and a
// colour cube for anything else; each pixel takes the nearest), the first frame whole and
// each later one cut to the rectangle that changed from the one before, its unchanged
// pixels transparent. giflib compresses batches of frames on up to four threads while
// the next batch is painted; `progress` hears of each frame once its batch is written.
// On a failure `error` says why.
AnimationOutcome encodeGifAnimation(const AnimationFrames &frames,
                                    const AnimationProgress &progress, QByteArray &gif,
                                    std::string &error);

} // namespace lacunex
