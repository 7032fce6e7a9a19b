#pragma once
// A picture of the screen-object tree without a window: a software renderer draws the whole
// 1080 x 1920 design area onto a surface, which is written out as a PNG. It needs no display (the
// offscreen video driver when there is none) and its sounds go nowhere (the dummy audio driver).
#include <SDL.h>

#include <memory>
#include <string>

namespace platform {
class ScreenObject;
}

namespace platform::sdl {

struct SdlLibraries;
class SdlAudio;
class SdlRenderer;

class SdlOffscreen {
public:
    SdlOffscreen();
    ~SdlOffscreen();  // closes what Open opened, in reverse
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // Starts SDL, the surface and its renderer, the sounds under soundDir (the build's) or
    // assetDir/sounds and the fonts and pictures under assetDir; false (logged) when SDL or the
    // renderer cannot start.
    bool Open(const std::string& assetDir, const std::string& soundDir);
    // Draws the tree onto the surface: what changed since the last picture, as the window does.
    void Render(const ScreenObject& root);
    // The next Render draws the whole picture again.
    void ForgetPicture();
    const SDL_Surface& surface() const { return *surface_; }
    // Writes the surface as a PNG; false (logged) when the file cannot be written.
    bool SavePng(const std::string& file);
    SdlAudio& audio();

private:
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace platform::sdl
