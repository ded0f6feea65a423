#pragma once

// The legend of the picture: samples of what the picture and its overlay show, drawn
// with the picture's own shapes and colours on black tiles, each with a short caption.

#include <QImage>
#include <QSize>
#include <QString>

namespace lacunex::legend {

// How many samples the legend shows.
int sampleCount();
// A sample's caption, in the window's language.
QString caption(int index);
// The size of a tile, in logical pixels.
QSize tileSize();
// A sample's tile, drawn at the given device pixel ratio.
QImage tile(int index, qreal devicePixelRatio);

} // namespace lacunex::legend
