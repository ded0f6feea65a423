#pragma once

#include <optional>

class QWidget;

namespace lacunex {

// How the exported animation looks: how long each step shows, whether it is the light
// version for slides and print, and whether it shows every decision of the sweep.
struct AnimationOptions {
    int frameMs = 0; // 0: the demonstration's pause at the speed in force
    bool light = false;
    bool decisions = false; // a frame a decision (as Ctrl+→ shows them), not a rectangle
    friend bool operator==(const AnimationOptions &, const AnimationOptions &) = default;
};

// The longest frame time the dialog offers, in milliseconds.
inline constexpr int MaxFrameMs = 10000;

// The options last chosen, kept in the program's settings; the defaults before any choice.
AnimationOptions storedAnimationOptions();
void storeAnimationOptions(const AnimationOptions &options);

// A small dialog over `parent` offering the frame time, the light version and the
// decision steps, starting
// from `proposed`; `demoPauseMs` is the demonstration's pause its "as the demonstration"
// choice stands for. Nothing when cancelled.
std::optional<AnimationOptions> askAnimationOptions(const AnimationOptions &proposed,
                                                    int demoPauseMs, QWidget *parent);

} // namespace lacunex
