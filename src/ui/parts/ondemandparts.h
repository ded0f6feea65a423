#pragma once

#include "window/windowparts.h"

namespace lacunex {

// The help window, the "Complexité" window and the picture's exports, as the main window
// makes them when they are first asked for.
const WindowParts &onDemandParts();

} // namespace lacunex
