#pragma once

#include "animationoptions.h"
#include "handoutoptions.h"

#include <functional>
#include <optional>

namespace lacunex {

// The small dialogs the exports ask their options with, before their file dialog; each
// answers nothing when cancelled. Tests answer them without showing anything.
struct ExportOptionsAskers {
    // The animation's options, starting from the proposed ones and told the
    // demonstration's pause.
    std::function<std::optional<AnimationOptions>(const AnimationOptions &proposed,
                                                  int demoPauseMs)>
        animation;
    // The handout's options, starting from the proposed ones.
    std::function<std::optional<HandoutOptions>(const HandoutOptions &proposed)> handout;
};

} // namespace lacunex
