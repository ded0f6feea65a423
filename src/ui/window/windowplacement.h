#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace lacunex {

// The window manager's frame around a window, as commonly drawn, before the window shows
// and the real one is known.
inline constexpr QMargins AssumedWindowFrame{4, 32, 4, 4};

// Where a window opens on a screen whose available area (without panels and docks) is
// `available`: `designed` (its frame's top-left corner and its inner size, as
// QWidget::move and QWidget::resize take them) when the window with its `frame` fits
// there; otherwise moved, and shrunk where it must be, so that all of it lies inside.
QRect placeWindow(const QRect &designed, const QRect &available, const QMargins &frame);

// Moves and sizes the window to its designed place and inner size on its screen, fitted
// there as placeWindow does for the frame a window manager commonly draws; the window's
// smallest size gives way where the screen is smaller.
void placeOnItsScreen(QWidget &window, const QRect &designed);

// Where a window of outer size `outer` stands beside another whose frame is `beside`
// without covering it: the top-left corner of its frame on the right of that frame, or else
// on its left, at the same height as far as `available` allows; nothing when neither
// side has room on the screen.
std::optional<QPoint> placeBeside(const QRect &beside, const QSize &outer, const QRect &available);

} // namespace lacunex
