#pragma once

// The larger-text setting: the explanation panel's and the status line's text made large
// enough to read from the back of a room. Remembered between runs.

namespace lacunex {

// The height, in pixels, of the panel's and the status line's text with larger text on.
inline constexpr int LargeTextPixels = 24;

// Whether larger text is on, as last chosen (off the first time).
bool largeTextStored();
// Remembers the choice for the next runs.
void storeLargeText(bool on);

} // namespace lacunex
