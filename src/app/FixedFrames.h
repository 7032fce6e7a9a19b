#pragma once
// The runs of fixed 1/60 s frames, as fast as the machine goes: the headless mode and the frames
// before a screenshot. Their local clock starts at the real time and advances with the frames, so
// an hour of frames is an hour on the game's clock; the save time they record is never later than
// the wall clock, so the next launch on the same data folder never finds it in the future.
#include "app/Game.h"
#include "app/RunOptions.h"

namespace app {

// The game of a fixed-frame run: as GameConfigOf, with the frame clock.
GameConfig FixedFramesConfig(const RunOptions& o);
// Runs `seconds` of fixed frames (rounded to whole frames), stopping early once the game quits.
void RunFixedFrames(Game& game, double seconds);
// The headless mode: start-up, the frames, then the quit path (which saves). Returns the exit code.
int RunHeadless(const RunOptions& o);

}  // namespace app
