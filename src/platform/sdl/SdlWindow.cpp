// The game window: a portrait SDL window (540 x 960 by default, resizable, letterboxed), the frame
// loop paced to the target frame rate with real frame times, pause on focus loss or minimise,
// and the quit path on close. With a screenshot file it opens no window at all: a software
// renderer draws one 1080 x 1920 picture after N seconds of fixed 1/60 s frames.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Game.h"
#include "platform/Audio.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using platform::Log;
using platform::sdl::SdlAudio;
using platform::sdl::SdlInput;
using platform::sdl::SdlRenderer;

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
// A frame never reports more than this much time (a stall, a debugger), as game engines cap it.
constexpr double kMaxFrameTime = 1.0 / 3.0;

const char* const kAssetDir = PELLBROOK_ASSET_DIR;

// The window's front end of a frame: the input phase and the render phase.
class WindowBackend : public platform::Backend {
public:
    WindowBackend(SDL_Renderer* renderer, SdlRenderer& drawer, SdlInput& input, SdlAudio& audio)
        : renderer_(renderer), drawer_(drawer), input_(input), audio_(audio) {}
    void PollInput() override {
        input_.Apply();
        audio_.Poll();
    }
    void Render(const platform::ScreenObject& root) override {
        drawer_.Draw(root);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    SdlRenderer& drawer_;
    SdlInput& input_;
    SdlAudio& audio_;
};

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// SDL, its image and text libraries; torn down in reverse.
struct SdlLibraries {
    bool ok = false;
    explicit SdlLibraries(Uint32 flags) {
        if (SDL_Init(flags) != 0) {
            Log::Warning(std::string("cannot start SDL: ") + SDL_GetError());
            return;
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning(std::string("no PNG support: ") + IMG_GetError());
        if (TTF_Init() != 0) Log::Warning(std::string("no text support: ") + TTF_GetError());
        ok = true;
    }
    ~SdlLibraries() {
        if (!ok) return;
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

app::GameConfig MakeConfig(const std::string& dataDir, bool developer) {
    app::GameConfig config;
    config.dataDir = dataDir;
    config.scene.developer = developer;
    return config;
}

int RunScreenshot(const std::string& dataDir, bool developer, const std::string& file, double seconds) {
    // No display is needed: nothing is shown, and the sounds go nowhere.
    if (!HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::GameConfig config = MakeConfig(dataDir, developer);
    config.frameClock = std::make_shared<platform::FrameClock>(platform::DateTime::UtcNow());
    auto game = std::make_unique<app::Game>(config);

    SdlLibraries sdl(0);
    if (!sdl.ok) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(platform::sdl::kDesignWidth),
                                                          static_cast<int>(platform::sdl::kDesignHeight), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Warning(std::string("cannot create the screenshot renderer: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return 1;
    }
    int rc = 0;
    {
        auto audio = std::make_unique<SdlAudio>(std::string(kAssetDir) + "/sounds");
        platform::AudioSource::backend = audio.get();
        SdlRenderer drawer(renderer, kAssetDir);
        drawer.Init();
        game->onSceneTeardown = [&] { audio->ForgetSources(); };

        game->StartUp();
        const float dt = 1.0f / 60.0f;
        const long frames = static_cast<long>(seconds * 60.0 + 0.5);
        for (long f = 0; f < frames && !platform::System::quitRequested; ++f) game->Frame(dt);
        drawer.Draw(game->engine().root());
        SDL_RenderPresent(renderer);
        if (IMG_SavePNG(surface, file.c_str()) != 0) {
            Log::Warning("cannot write the screenshot " + file + ": " + IMG_GetError());
            rc = 1;
        } else {
            Log::Info("screenshot written to " + file);
        }
        game->engine().Quit();
        audio->ForgetSources();
        platform::AudioSource::backend = nullptr;
        game.reset();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return rc;
}

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int RunInteractive(const std::string& dataDir, bool developer, double seconds) {
    auto game = std::make_unique<app::Game>(MakeConfig(dataDir, developer));

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (!sdl.ok) return 1;
    SDL_Window* window = SDL_CreateWindow("Pellbrook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Warning(std::string("cannot open the game window: ") + SDL_GetError());
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Warning(std::string("cannot draw in the game window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }

    {
        SdlAudio audio(std::string(kAssetDir) + "/sounds");
        platform::AudioSource::backend = &audio;
        SdlRenderer drawer(renderer, kAssetDir);
        drawer.Init();
        SdlInput input(drawer);
        WindowBackend backend(renderer, drawer, input, audio);
        // A backup restore builds the scene on a fresh engine: always reach it through the game.
        game->onSceneTeardown = [&] {
            audio.ForgetSources();
            input.Cancel();
            platform::Input::Reset();
        };
        game->onSceneBuilt = [&](platform::Engine& fresh) { fresh.SetBackend(&backend); };
        game->engine().SetBackend(&backend);
        game->engine().StartUp();

        bool focused = true, minimised = false, paused = false, quit = false;
        const double began = Now();
        double last = began;
        while (!quit) {
            const double frameStart = Now();
            bool exposed = false;
            int winW = 1, outW = 1, h = 0;
            SDL_GetWindowSize(window, &winW, &h);
            SDL_GetRendererOutputSize(renderer, &outW, &h);
            const float pixelsPerPoint = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f;
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) {
                    quit = true;
                } else if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_CLOSE: quit = true; break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            focused = false;
                            input.Cancel();
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                        case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed = true; break;
                        default: break;
                    }
                } else if (!paused) {
                    input.HandleEvent(e, pixelsPerPoint);
                }
            }
            if (quit) break;

            const bool shouldPause = !focused || minimised;
            if (shouldPause != paused) {
                paused = shouldPause;
                if (paused) {
                    game->engine().Pause();
                } else {
                    game->engine().Resume();
                }
            }
            if (paused) {
                // No frames run in the background; the last picture is kept on screen.
                if (exposed) backend.Render(game->engine().root());
                SDL_WaitEventTimeout(nullptr, 100);
                last = Now();
                if (seconds >= 0.0 && Now() - began >= seconds) break;
                continue;
            }

            double dt = std::min(frameStart - last, kMaxFrameTime);
            last = frameStart;
            game->Frame(static_cast<float>(dt));
            if (platform::System::quitRequested) break;
            if (seconds >= 0.0 && Now() - began >= seconds) break;

            int fps = platform::System::targetFrameRate > 0 ? platform::System::targetFrameRate : 60;
            double remaining = 1.0 / fps - (Now() - frameStart);
            if (remaining > 0.0) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
        }

        // The quit path: every component hears of it (and saves), then the window goes.
        game->engine().Quit();
        audio.ForgetSources();
        platform::AudioSource::backend = nullptr;
        game->engine().SetBackend(nullptr);
        platform::Input::Reset();
        game.reset();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace

int RunWindow(const std::string& dataDir, bool developer, const std::string& screenshot, double seconds) {
    if (!screenshot.empty()) return RunScreenshot(dataDir, developer, screenshot, seconds);
    return RunInteractive(dataDir, developer, seconds);
}
