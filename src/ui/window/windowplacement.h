#pragma once

#include <QMargins>
#include <QRect>

namespace lacunex {

// Where a window opens on a screen whose available area (without panels and docks) is
// `available`: `designed` (its frame's top-left corner and its inner size, as
// QWidget::move and QWidget::resize take them) when the window with its `frame` fits
// there; otherwise moved, and shrunk where it must be, so that all of it lies inside.
QRect placeWindow(const QRect &designed, const QRect &available, const QMargins &frame);

} // namespace lacunex
