/*
 * Open builds a chain in which the software renderer draws on the surface and the drawer draws
 * through that renderer. The surface then carries the picture from Render to SavePng. Render,
 * ForgetPicture and audio dereference what Open made without a check, so they need an Open that
 * returned true.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL_image.h>

#include <cstdlib>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

namespace {
// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
}  // namespace

SdlOffscreen::SdlOffscreen() = default;

SdlOffscreen::~SdlOffscreen() {
    // The drawer frees its textures and fonts, so it goes while the renderer and the text library
    // still live.
    drawer_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    libraries_.reset();
}

bool SdlOffscreen::Open(const std::string& assetDir, const std::string& soundDir) {
    // No display is needed: nothing is shown, and the sounds go nowhere.
    if (!HasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0 keeps a driver already set in the environment; both variables must be in place
    // before SDL starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    libraries_ = std::make_unique<SdlLibraries>(0);
    if (!libraries_->ok) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        Log::Warning(std::string("cannot create the screenshot renderer: ") + SDL_GetError());
        return false;
    }
    audio_ = std::make_unique<SdlAudio>(std::vector<std::string>{soundDir, assetDir + "/sounds"});
    // Given the surface, the drawer keeps the last picture there instead of on a canvas texture,
    // and redraws only changed regions.
    drawer_ = std::make_unique<SdlRenderer>(renderer_, assetDir, [surface = surface_] { return surface; });
    // A missing font is logged by Init and does not make Open fail.
    drawer_->Init();
    return true;
}

void SdlOffscreen::Render(const ScreenObject& root) {
    drawer_->Draw(root);
    SDL_RenderPresent(renderer_);
}

void SdlOffscreen::ForgetPicture() { drawer_->ForgetOutput(); }

bool SdlOffscreen::SavePng(const std::string& file) {
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    Log::Warning("cannot write the screenshot " + file + ": " + IMG_GetError());
    return false;
}

SdlAudio& SdlOffscreen::audio() { return *audio_; }

}  // namespace platform::sdl
