/*
 * Opens the window with its renderer, sound and input, feeds SDL's events to them and shows the
 * object tree when it has changed. Open must succeed before events are polled or anything is
 * rendered, as those calls use what it creates without checking. PollEvents keeps the window's
 * state and passes other events to the input, PollInput applies them, and Render draws and
 * presents. Both the change tracker and the drawer remember the last picture, so whatever spoils
 * the screen must make both forget it.
 */
#include "platform/sdl/SdlWindow.h"

#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

namespace {
// The same 9:16 shape as the 1080 x 1920 design space, at a sixth of its size.
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;
}  // namespace

SdlWindow::SdlWindow() = default;

// Runs against the order of creation: the input was built on the drawer, the drawer's textures
// belong to the renderer, and the libraries must outlast everything made with them. The checks
// cover an Open that stopped halfway.
SdlWindow::~SdlWindow() {
    input_.reset();
    drawer_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    libraries_.reset();
}

bool SdlWindow::Open(const std::string& title, int width, int height, const std::string& assetDir,
                     const std::string& soundDir) {
    // Smooth scaling; SDL reads this hint when a texture is created, so it has to be set before
    // the drawer makes any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The software renderer's picture goes to the window as it is: showing it through a second,
    // GL renderer costs more than drawing it (and, without a GPU, is drawn by the CPU as well).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    libraries_ = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    // A failed Open leaves what was already made in the members, and the destructor releases it.
    if (!libraries_->ok) return false;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Warning(std::string("cannot open the game window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Warning(std::string("cannot draw in the game window: ") + SDL_GetError());
        return false;
    }
    audio_ = std::make_unique<SdlAudio>(std::vector<std::string>{soundDir, assetDir + "/sounds"});
    // The software renderer draws straight on the window's surface, which keeps the picture
    // between frames: only the regions drawn again are sent to the screen.
    surfaceKept_ = SdlRenderer::IsSoftware(renderer_);
    std::function<SDL_Surface*()> target;
    if (surfaceKept_) target = [window = window_] { return SDL_GetWindowSurface(window); };
    drawer_ = std::make_unique<SdlRenderer>(renderer_, assetDir, std::move(target));
    drawer_->Init();
    input_ = std::make_unique<SdlInput>(*drawer_);
    return true;
}

WindowEvents SdlWindow::PollEvents(bool holdInput) {
    WindowEvents events;
    int winW = 1, outW = 1, h = 0;
    SDL_GetWindowSize(window_, &winW, &h);
    SDL_GetRendererOutputSize(renderer_, &outW, &h);
    // Mouse positions come in window points but drawing is in output pixels: an output 1600 wide
    // in a window 800 wide gives 2.
    const float pixelsPerPoint = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            events.closed = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: events.closed = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    // The release of a held button or finger may never arrive once the focus is
                    // gone, so what was under way is dropped.
                    input_->Cancel();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    LosePicture();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    events.exposed = true;
                    LosePicture();
                    break;
                default: break;
            }
        } else if (!holdInput) {
            // While input is held, these events are taken off the queue and lost, not kept for
            // later; window events above still count.
            input_->HandleEvent(e, pixelsPerPoint);
        }
    }
    return events;
}

double SdlWindow::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::Sleep(double seconds) {
    // Cut to whole milliseconds: 0.0167 seconds sleeps 16.
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

// With a null event SDL leaves what arrived in the queue, so the next PollEvents still gets it.
void SdlWindow::WaitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

void SdlWindow::PollInput() {
    input_->Apply();
    audio_->Poll();
}

void SdlWindow::Render(const ScreenObject& root) {
    // The cheap check comes first; an unchanged tree is not even laid out.
    if (!shown_.Changed(root)) return;
    // Something moved where nothing of it shows: the picture on screen stays (unless it is gone).
    if (!drawer_->Draw(root)) return;
    ++drawnFrames_;
    if (surfaceKept_) {
        const std::vector<SDL_Rect>& painted = drawer_->painted();
        // Sends just the repainted rectangles; the rest of the window surface still holds the
        // picture from earlier frames.
        SDL_UpdateWindowSurfaceRects(window_, painted.data(), static_cast<int>(painted.size()));
    } else {
        SDL_RenderPresent(renderer_);
    }
    // The callback is cleared before it runs, so it is called once and may itself set a new one.
    if (onFirstPresent) std::exchange(onFirstPresent, nullptr)();
}

// Both are needed: with the tracker alone reset, Draw could still find no changed pixel and leave
// the screen as it was; with the drawer alone, Render would return before reaching it.
void SdlWindow::LosePicture() {
    shown_.Forget();
    if (drawer_) drawer_->ForgetOutput();
}

SdlAudio& SdlWindow::audio() { return *audio_; }

void SdlWindow::ForgetScene() {
    audio_->ForgetSources();
    input_->Cancel();
    // Makes the next Render draw in full, even if the tree it gets looks the same as the last one.
    LosePicture();
    Input::Reset();
}

}  // namespace platform::sdl
