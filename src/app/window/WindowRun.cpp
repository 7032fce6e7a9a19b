#include "app/window/WindowRun.h"

#include <cstdint>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/WindowLoop.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
}  // namespace

int RunWindow(const RunOptions& o) {
    auto game = std::make_unique<Game>(GameConfigOf(o));
    platform::sdl::SdlWindow window;
    if (!window.Open("Pellbrook", kWindowWidth, kWindowHeight, PELLBROOK_ASSET_DIR, PELLBROOK_SOUND_DIR)) return 1;
    platform::AudioSource::backend = &window.audio();
    // A backup restore builds the scene on a fresh engine: the window lets go of the old scene
    // first and is the fresh engine's backend before that engine starts up.
    game->onSceneTeardown = [&] { window.ForgetScene(); };
    game->onSceneBuilt = [&](platform::Engine& fresh) { fresh.SetBackend(&window); };
    game->engine().SetBackend(&window);
    game->StartUp();

    const std::uint64_t framesBefore = game->engine().frameCount();
    RunWindowLoop(*game, window, o.seconds);
    // How much of the run was drawn: frames showing no change since the last one are not.
    platform::Log::Info("window: drew " + std::to_string(window.drawnFrames()) + " of " +
                        std::to_string(game->engine().frameCount() - framesBefore) + " frames");

    // The quit path: every component hears of it (and saves), then the window goes.
    game->engine().Quit();
    window.ForgetScene();
    platform::AudioSource::backend = nullptr;
    game->engine().SetBackend(nullptr);
    game.reset();
    return 0;
}

}  // namespace app
