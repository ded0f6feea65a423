#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

namespace lacunex {

class Announcer;
class ControlBar;

// What screen readers are told of the window's own parts, beside the picture:
// - the main window is a window, the frame in which Orca looks for the status bar;
// - the bar along the bottom is a grouping of its buttons and fields inside that window
//   (a frame would be taken for another, inactive window), with the status line as its
//   last child, a status bar named by the line's text;
// - the announcer is a notification named by its latest sentence, and each sentence a
//   notification of its own, shown as it is said.
// Makes the accessibility bridge use these interfaces; the first call does it.
void installWindowAccessibility();

// The announcer says a sentence: it shows as a new notification; nothing while no
// assistive technology listens.
void announceSentence(Announcer *announcer, const QString &sentence);

// The status line's text changed: the bus hears of it; nothing while no assistive
// technology listens.
void statusLineChanged(ControlBar *bar);

// The bottom bar: its controls, then the status line.
class ControlBarAccessible : public QAccessibleWidget {
public:
    explicit ControlBarAccessible(ControlBar *bar);
    ~ControlBarAccessible() override;
    ControlBarAccessible(const ControlBarAccessible &) = delete;
    ControlBarAccessible &operator=(const ControlBarAccessible &) = delete;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // The status line's interface, made and registered at its first use.
    QAccessibleInterface *statusLine() const;

private:
    mutable QAccessible::Id statusLineId_ = 0;
};

} // namespace lacunex
