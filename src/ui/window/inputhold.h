#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QEventLoop;

namespace lacunex {

// Keeps the window alive while a demonstration waits after a step, without letting the
// user's actions jump ahead of that step. While a pause runs, everything but the user's
// input is handled at once: painting, resizing, the window system's traffic, timers, and
// the keys that the main window takes for the demonstration's controls (its filter sees
// them first). The first other input of the user ends the pause; it and all input after
// it are held back, in order, until the next handling of pending events, where they are
// delivered before anything newer.
class InputHold : public QObject {
public:
    InputHold();
    ~InputHold() override;

    // Waits up to the given milliseconds as described above; returns the milliseconds
    // still left when it ended early (held input, or endPause()), 0 otherwise.
    int pause(int milliseconds);
    // Ends the pause that runs, if any.
    void endPause();
    // Whether a pause runs.
    bool pausing() const { return loop_ != nullptr; }
    // Runs a command that may open a dialog: at once outside a pause; during one, it ends
    // the pause and waits behind the held input for the next handling of pending events,
    // so that no dialog's own event loop ever runs inside the pause.
    void runOutsidePause(std::function<void()> command);
    // Delivers the held events in order; true when there were any.
    bool deliverHeld();
    // A handling of pending events: the held ones first, then the others; with `wait`,
    // waits for one when none was held.
    void handlePendingEvents(bool wait);
    // While a held input event is being delivered: whether Ctrl came with it.
    bool deliveringHeld() const { return deliveries_ > 0; }
    bool heldCtrl() const { return heldCtrl_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // A held input event, or a command waiting for the end of the pause.
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::function<void()> command;
    };
    // Whether the event is the user's input that must wait its turn.
    bool mustHold(const QObject *watched, const QEvent *event) const;

    std::deque<Held> held_;
    QEventLoop *loop_ = nullptr; // the running pause's loop
    bool endedEarly_ = false;
    int deliveries_ = 0; // held events being delivered, outside any pause they started
    bool heldCtrl_ = false;
};

} // namespace lacunex
