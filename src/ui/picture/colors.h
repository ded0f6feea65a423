#pragma once

#include "canvas.h"

namespace lacunex::colors {

// The colours of the picture and its overlay, written 0x00BBGGRR.
inline constexpr Color BorderGrey = 0x808080; // the picture's border
inline constexpr Color Black = 0x000000;      // the picture's background
inline constexpr Color Red = 0x0000FF;        // position marks; the examined left side
inline constexpr Color Yellow = 0x00FFFF;     // position numbers
inline constexpr Color Aqua = 0xFFFF00;       // walking highlight, its trail, the pick
inline constexpr Color White = 0xFFFFFF;      // overlay texts; the result's frame
inline constexpr Color DarkGrey = 0x404040;   // an examined rectangle that beats the best
inline constexpr Color DarkRed = 0x202050;    // an examined rectangle that does not
inline constexpr Color BestGrey = 0x606060;   // the best rectangle during a demonstration
inline constexpr Color Green = 0x00FF00;      // the line from the pass's left position
inline constexpr Color Magenta = 0xFF00FF;    // the exercise's left side G and its interval
inline constexpr Color Orange = 0x0080FF;     // the exercise's rings: right answer, hint
inline constexpr Color BandBlue = 0xA05020;   // a decision step's given-up interval, a band
inline constexpr Color PartBlue = 0xFFB070;   // a decision step's interval, the part kept, D
inline constexpr Color HatchGrey = 0xB0B0B0;  // a decision step's dropped part, hatched

} // namespace lacunex::colors
