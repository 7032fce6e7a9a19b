/*
 * Plays the game for a fixed time without a window, saves one picture and returns 0 only if it was
 * written.
 */
#include <memory>

#include "app/FixedFrames.h"
#include "app/Game.h"
#include "app/window/WindowRun.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlOffscreen.h"

namespace app {

int RunScreenshot(const RunOptions& o) {
    auto game = std::make_unique<Game>(FixedFramesConfig(o));
    platform::sdl::SdlOffscreen picture;
    if (!picture.Open(PELLBROOK_ASSET_DIR, PELLBROOK_SOUND_DIR)) return 1;
    platform::AudioSource::backend = &picture.audio();
    game->onSceneTeardown = [&] { picture.audio().ForgetSources(); };
    game->StartUp();

    RunFixedFrames(*game, o.seconds);
    picture.Render(game->engine().root());
    const bool written = picture.SavePng(o.screenshot);
    if (written) platform::Log::Info("screenshot written to " + o.screenshot);

    // The quit path runs even when the picture could not be written.
    game->engine().Quit();
    picture.audio().ForgetSources();
    platform::AudioSource::backend = nullptr;
    // The game was declared before the picture and would outlive it, so it is destroyed here while
    // the picture still exists.
    game.reset();
    return written ? 0 : 1;
}

}  // namespace app
