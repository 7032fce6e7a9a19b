#pragma once
// What a window front end gives the app's frame loop on top of a frame's input and render phases
// (Backend): the window's own events between frames, whether it shows, and real time. The SDL
// window implements it; the loop that drives it lives with the game, and tests drive that loop
// with a scripted window.
#include "platform/Backend.h"

namespace platform {

struct WindowEvents {
    bool closed = false;   // the window was closed, or the desktop asked the program to quit
    bool exposed = false;  // the window needs its picture again (uncovered or resized)
};

class Window : public Backend {
public:
    // The events since the last call. The player's touches and keys reach the game's input only
    // when `holdInput` is false (a paused game hears none).
    virtual WindowEvents PollEvents(bool holdInput) = 0;
    // Focused and not minimised or hidden.
    virtual bool shown() const = 0;
    // Real time in seconds from a monotonic counter.
    virtual double Now() const = 0;
    // Sleeps about that long (whole milliseconds, rounded down).
    virtual void Sleep(double seconds) = 0;
    // Waits until an event comes or the milliseconds pass.
    virtual void WaitForEvent(int milliseconds) = 0;
};

}  // namespace platform
