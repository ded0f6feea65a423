#include "inputhold.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QInputEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace lacunex {

namespace {

// Posted to the hold when a pause ends with events held: delivers them from the event
// loop if no step of the demonstration does it first.
const QEvent::Type DeliverHeldEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

bool isPointerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

bool isModifierKey(const QEvent *event)
{
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return true;
    default:
        return false;
    }
}

} // namespace

InputHold::InputHold()
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() = default;

int InputHold::pause(int milliseconds)
{
    if (milliseconds <= 0)
        return 0;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QEventLoop *outer = std::exchange(loop_, &loop);
    // A pause inside the delivery of a held event holds the input that comes meanwhile.
    const int outerDeliveries = std::exchange(deliveries_, 0);
    endedEarly_ = false;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    loop_ = outer;
    deliveries_ = outerDeliveries;
    if (!held_.empty())
        QCoreApplication::postEvent(this, new QEvent(DeliverHeldEvent));
    if (!std::exchange(endedEarly_, false))
        return 0;
    return std::max<int>(1, milliseconds - static_cast<int>(clock.elapsed()));
}

void InputHold::endPause()
{
    if (loop_ == nullptr)
        return;
    endedEarly_ = true;
    loop_->quit();
}

void InputHold::runOutsidePause(std::function<void()> command)
{
    if (!pausing()) {
        command();
        return;
    }
    held_.push_back({nullptr, nullptr, std::move(command)});
    endPause();
}

bool InputHold::deliverHeld()
{
    bool any = false;
    // A delivered event may start a nested demonstration, whose first handling of events
    // goes on with the rest of the queue.
    while (!held_.empty()) {
        Held next = std::move(held_.front());
        held_.pop_front();
        if (next.command) {
            any = true;
            ++deliveries_;
            next.command();
            --deliveries_;
            continue;
        }
        if (next.receiver.isNull())
            continue;
        any = true;
        const bool outerCtrl = heldCtrl_;
        if (next.event->isInputEvent())
            heldCtrl_ = static_cast<const QInputEvent &>(*next.event)
                            .modifiers()
                            .testFlag(Qt::ControlModifier);
        // The copy keeps the original's "spontaneous" mark, and so do the events the window
        // makes of it for its widgets: none of them may be held again.
        ++deliveries_;
        QCoreApplication::sendEvent(next.receiver, next.event.get());
        --deliveries_;
        heldCtrl_ = outerCtrl;
    }
    return any;
}

void InputHold::handlePendingEvents(bool wait)
{
    const bool delivered = deliverHeld();
    // Events handled here are new ones, even inside the delivery of a held event.
    const int outerDeliveries = std::exchange(deliveries_, 0);
    QCoreApplication::processEvents(wait && !delivered ? QEventLoop::WaitForMoreEvents
                                                       : QEventLoop::AllEvents);
    deliveries_ = outerDeliveries;
}

bool InputHold::mustHold(const QObject *watched, const QEvent *event) const
{
    // Only the window system's events, and shortcuts made of them; not those a delivery
    // of held events sends.
    if (deliveries_ > 0 || (!event->spontaneous() && event->type() != QEvent::Shortcut))
        return false;
    const bool holding = !held_.empty();
    if (loop_ == nullptr && !holding)
        return false;
    // A modal dialog takes the input meant for it: the window system already keeps the
    // rest from the windows it blocks.
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut)
        return true;
    // Pointer input waits where it first arrives: at its window, or at a widget for
    // input made up by a program. Behind held input, everything of the user waits,
    // pointer moves included.
    if (isPointerInput(type) || (holding && (isKey(type) || type == QEvent::MouseMove)))
        return true;
    // The window system's close button, which reaches the window, then its widget.
    if (type == QEvent::Close)
        return qobject_cast<const QWindow *>(watched) != nullptr;
    // Keys reach the focused widget first, where the main window takes the
    // demonstration's; the others, modifiers aside, wait.
    if (isKey(type))
        return watched->isWidgetType() && !isModifierKey(event);
    return false;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    if (!mustHold(watched, event))
        return false;
    held_.push_back({watched, std::unique_ptr<QEvent>(event->clone()), {}});
    endPause();
    return true;
}

bool InputHold::event(QEvent *event)
{
    if (event->type() == DeliverHeldEvent) {
        deliverHeld();
        return true;
    }
    return QObject::event(event);
}

} // namespace lacunex
