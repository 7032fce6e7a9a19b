#pragma once
// The window's frame loop, apart from any particular window: frames paced to the target frame rate
// with real frame times (one frame never reports more than a third of a second: a stall, a
// debugger); the game paused while the window does not show (no frames then, the last picture
// redrawn when the window asks for it, and no input reaching the game); a close or the game's own
// quit ends it, and so does the length in seconds when one is given. The caller runs the quit path.
#include "app/Game.h"
#include "platform/Window.h"

namespace app {

// Runs frames of `game` in `window` until it is closed, the game quits or `seconds` of real time
// have passed (negative: no limit). The game's engine is reached through the game at every step:
// a backup restore puts the scene on a fresh engine.
void RunWindowLoop(Game& game, platform::Window& window, double seconds);

}  // namespace app
