#pragma once

#include <cstdint>
#include <optional>

namespace lacunex {

// What a session asks of its window. The window gives each call its effect; tests give
// a recording fake.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Switches the 250 ms walk timer on or off.
    virtual void setTimerActive(bool on) = 0;
    // The status line, which the window words: empty (a search that found nothing, or a
    // set prepared anew after a demonstration, whose count went with it), the fast
    // search's time, the working minimum height of the shown step of a demonstration, or a
    // finished demonstration's count of iterations, whether a command interrupted it, and
    // the first iteration its best covers when the set was prepared again meanwhile.
    virtual void clearStatus() = 0;
    virtual void showSearchTime(std::uint64_t milliseconds) = 0;
    virtual void showWorkingMinHeight(std::int32_t minHeight) = 0;
    virtual void showIterations(std::int32_t count, bool interrupted,
                                std::optional<std::int32_t> bestFrom) = 0;
    // Draws the picture anew from the current, sorted positions before returning.
    virtual void redrawPicture() = 0;
    // The picked index or the positions changed: the selection marker follows.
    virtual void selectionChanged() = 0;
    // Shows a new value in the "Nb de points" field without running its change command.
    virtual void showCount(std::int32_t count) = 0;
    // Paints the picture area, picture and overlay, before returning.
    virtual void repaintNow() = 0;
    // Handles every event waiting in the queue, then returns. The handlers may call the
    // session's commands meanwhile.
    virtual void processPendingEvents() = 0;
    // Waits until at least one event arrives and handles the events then waiting: what a
    // paused demonstration does while the user looks around.
    virtual void waitForEvents() = 0;
    // Whether the Ctrl key is held down at the moment of the call.
    virtual bool isCtrlDown() = 0;
    // The pause after an examined rectangle: waits up to the given milliseconds while the
    // window stays alive (it paints, follows resizes and takes the demonstration's keys),
    // but handles no other input of the user, which waits for the next handling of
    // pending events. Returns the milliseconds still left when it ended early, because
    // such input is waiting or endPause() was called; 0 when it waited the whole time.
    virtual int pause(int milliseconds) = 0;
    // Ends the current pause, if any: a control of the demonstration acted.
    virtual void endPause() = 0;
    // The last running demonstration has ended and the session is back in its event
    // loop's hands: what waited for it may go on.
    virtual void demonstrationEnded() = 0;
    // Sounds the system's default beep.
    virtual void beep() = 0;
    // Reads a monotonic clock in milliseconds.
    virtual std::uint64_t milliseconds() = 0;
    // Reads the same monotonic clock in microseconds.
    virtual std::uint64_t microseconds() = 0;
};

} // namespace lacunex
