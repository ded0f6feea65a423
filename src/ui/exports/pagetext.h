#pragma once

// Type on the pages the PDF exports write (the handout, the exercise sheet and its answer
// key), at their writer's resolution.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringLiteral>

namespace lacunex::pagetext {

// The writer's resolution, in dots per inch.
inline constexpr int Dpi = 300;

// Points of type as device pixels at the writer's resolution.
inline int pt(double points)
{
    return static_cast<int>(points * Dpi / 72.0);
}

// The page's font at the given size; `fixed` for the pseudocode's monospace lines.
inline QFont font(double points, bool bold = false, bool fixed = false)
{
    QFont f = fixed ? QFont(QStringLiteral("Monospace")) : QFont();
    if (fixed)
        f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Draws `text` word-wrapped from the top of `box`; returns the height it took.
inline int drawText(QPainter &painter, const QRect &box, const QString &text, const QFont &f)
{
    painter.setFont(f);
    const QRect used = painter.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
    painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return used.height();
}

} // namespace lacunex::pagetext
