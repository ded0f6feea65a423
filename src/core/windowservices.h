#pragma once

#include <cstdint>
#include <string>

// What the search logic asks of the window. The window gives each call its effect;
// tests give a recording fake.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Switches the 250 ms timer on or off.
    virtual void SetTimerActive(bool on) = 0;
    // Shows a text (UTF-8) in the status line of the bottom bar.
    virtual void SetStatusText(const std::string &text) = 0;
    // Draws the picture anew from the current, sorted positions before returning.
    virtual void RedrawPicture() = 0;
    // Brings SelIndex within the point set and recomputes SelPos.
    virtual void UpdateSelection() = 0;
    // Paints the picture area, picture and overlay, before returning.
    virtual void RepaintPictureNow() = 0;
    // Handles every event waiting in the queue, then returns.
    virtual void ProcessPendingEvents() = 0;
    // Whether the Ctrl key is held down at the moment of the call.
    virtual bool IsCtrlDown() = 0;
    // Sleeps for the given number of milliseconds without handling events.
    virtual void Pause(int milliseconds) = 0;
    // Sounds the system's default beep.
    virtual void Beep() = 0;
    // Reads a monotonic clock in milliseconds.
    virtual std::uint64_t MillisecondClock() = 0;
};
