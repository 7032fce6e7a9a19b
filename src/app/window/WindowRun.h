#pragma once
// The runs that need the SDL front end (built into the game binary only, never into the core):
// the game window, and a screenshot after some seconds of fixed frames.
#include "app/RunOptions.h"

namespace app {

// The game in a portrait window until it is closed (or, with a length, for that many real
// seconds), then the quit path. Returns the exit code.
int RunWindow(const RunOptions& o);
// Start-up, o.seconds of fixed frames, one 1080 x 1920 picture written to o.screenshot, then the
// quit path; no window opens. Returns the exit code.
int RunScreenshot(const RunOptions& o);

}  // namespace app
