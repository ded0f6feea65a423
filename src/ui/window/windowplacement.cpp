/*
 * Fits windows onto the screen area they may use. placeWindow keeps a designed rectangle when it
 * fits with its frame added, and otherwise shrinks and slides it inside. placeOnItsScreen applies
 * that to a widget on its own screen with the assumed frame. placeBeside tries the right of
 * another frame, then its left.
 */
#include "windowplacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace lacunex {

QRect placeWindow(const QRect &designed, const QRect &available, const QMargins &frame)
{
    const QRect outer(designed.topLeft(), designed.size().grownBy(frame));
    if (available.contains(outer))
        return designed;
    // At least 1, so a frame larger than the area still gives a valid size.
    const int width =
        std::max(1, std::min(designed.width(), available.width() - frame.left() - frame.right()));
    const int height =
        std::max(1, std::min(designed.height(), available.height() - frame.top() - frame.bottom()));
    // Each clamp's upper bound is raised to the area's edge because std::clamp needs hi ≥ lo.
    // Example: area 1024×600, designed at y 50 with height 600: height 564, outer 600, top 0.
    const int outerWidth = width + frame.left() + frame.right();
    const int outerHeight = height + frame.top() + frame.bottom();
    // Kept as near its designed place as the screen allows.
    const int left = std::clamp(designed.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - outerWidth));
    const int top = std::clamp(designed.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - outerHeight));
    return {left, top, width, height};
}

void placeOnItsScreen(QWidget &window, const QRect &designed)
{
    const QRect placed =
        placeWindow(designed, window.screen()->availableGeometry(), AssumedWindowFrame);
    // Only ever lowered, so a larger minimum cannot hold the window above its placed size.
    window.setMinimumSize(std::min(window.minimumWidth(), placed.width()),
                          std::min(window.minimumHeight(), placed.height()));
    window.resize(placed.size());
    window.move(placed.topLeft());
}

std::optional<QPoint> placeBeside(const QRect &beside, const QSize &outer, const QRect &available)
{
    // Also keeps the clamp below valid, since its upper bound then stays at or above
    // available.top().
    if (outer.height() > available.height())
        return std::nullopt;
    const int top =
        std::clamp(beside.top(), available.top(), available.bottom() + 1 - outer.height());
    // The right side is tried first. Example: beside.right() 999, width 400, available.right()
    // 1919: 1400 ≤ 1920, so x is 1000.
    if (beside.right() + 1 + outer.width() <= available.right() + 1)
        return QPoint(beside.right() + 1, top);
    if (beside.left() - outer.width() >= available.left())
        return QPoint(beside.left() - outer.width(), top);
    return std::nullopt;
}

} // namespace lacunex
