/*
 * Runs the game without waiting for real time: FixedFramesConfig supplies a frame clock, and
 * RunHeadless starts the game, plays the frames and quits.
 */
#include "app/FixedFrames.h"

#include "platform/Clock.h"
#include "platform/System.h"

namespace app {

namespace {
constexpr float kFixedFrame = 1.0f / 60.0f;
}  // namespace

GameConfig FixedFramesConfig(const RunOptions& o) {
    GameConfig config = GameConfigOf(o);
    config.frameClock = platform::FrameClock::StartingAtWallClock();
    return config;
}

void RunFixedFrames(Game& game, double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.01 s gives 1.1, so one frame.
    const long frames = static_cast<long>(seconds * 60.0 + 0.5);
    for (long f = 0; f < frames && !platform::System::quitRequested; ++f) game.Frame(kFixedFrame);
}

int RunHeadless(const RunOptions& o) {
    Game game(FixedFramesConfig(o));
    game.StartUp();
    RunFixedFrames(game, o.seconds);
    game.engine().Quit();
    return 0;
}

}  // namespace app
