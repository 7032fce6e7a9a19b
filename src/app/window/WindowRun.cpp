#include "app/window/WindowRun.h"

#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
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

// Seconds since this process started (the system keeps its start in clock ticks since boot, so
// to a hundredth of a second); negative when the system does not say.
double SecondsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t afterName = stat.rfind(')');  // the program's name may hold spaces
    if (afterName == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    // The start time is the 22nd field; the state, the 3rd, comes right after the name.
    for (int k = 3; k < 22 && fields >> field; ++k) {
    }
    unsigned long long startTicks = 0;
    timespec now{};
    if (!(fields >> startTicks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
    const double started = static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

void ReportFirstFrame() {
    const double seconds = SecondsSinceProcessStart();
    if (seconds < 0.0) {
        platform::Log::Info("first frame presented; the launch time is unknown");
        return;
    }
    platform::Log::Info("first frame presented " + std::to_string(std::lround(seconds * 1000.0)) +
                        " ms after launch");
}
}  // namespace

int RunWindow(const RunOptions& o) {
    auto game = std::make_unique<Game>(GameConfigOf(o));
    platform::sdl::SdlWindow window;
    if (!window.Open("Pellbrook", kWindowWidth, kWindowHeight, PELLBROOK_ASSET_DIR, PELLBROOK_SOUND_DIR)) return 1;
    platform::AudioSource::backend = &window.audio();
    if (o.reportFirstFrame) window.onFirstPresent = ReportFirstFrame;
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
