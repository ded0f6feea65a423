#pragma once

#include <optional>

class QWidget;

namespace lacunex {

// How the exported animation looks: how long each step shows and whether it is the
// light version for slides and print.
struct AnimationOptions {
    int frameMs = 0; // 0: the demonstration's pause at the speed in force
    bool light = false;
    friend bool operator==(const AnimationOptions &, const AnimationOptions &) = default;
};

// The longest frame time the dialog offers, in milliseconds.
inline constexpr int MaxFrameMs = 10000;

// The options last chosen, kept in the program's settings; the defaults before any choice.
AnimationOptions storedAnimationOptions();
void storeAnimationOptions(const AnimationOptions &options);

// A small dialog over `parent` offering the frame time and the light version, starting
// from `proposed`; `demoPauseMs` is the demonstration's pause its "as the demonstration"
// choice stands for. Nothing when cancelled.
std::optional<AnimationOptions> askAnimationOptions(const AnimationOptions &proposed,
                                                    int demoPauseMs, QWidget *parent);

} // namespace lacunex
