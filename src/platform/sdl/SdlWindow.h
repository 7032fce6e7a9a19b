#pragma once
// The game window as a backend the app drives: a resizable window whose renderer draws the
// screen-object tree letterboxed into it, the window's mouse and keys turned into the game's input
// (Escape is the back key), the sounds through SDL2_mixer, and the window's own events: close,
// focus, minimise, expose. A lost focus drops any press in progress. The frame loop that uses all
// this belongs to the game, not to this file.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/VisibleState.h"
#include "platform/Window.h"

namespace platform::sdl {

struct SdlLibraries;
class SdlAudio;
class SdlInput;
class SdlRenderer;

class SdlWindow : public Window {
public:
    SdlWindow();
    ~SdlWindow() override;  // closes what Open opened, in reverse
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL and opens the window at `width` x `height` points with its renderer, the sounds
    // under soundDir (the build's) or assetDir/sounds and the fonts and pictures under assetDir;
    // false (logged) when SDL, the window or its renderer cannot start. A missing audio device or
    // font only logs.
    bool Open(const std::string& title, int width, int height, const std::string& assetDir,
              const std::string& soundDir);

    WindowEvents PollEvents(bool holdInput) override;
    bool shown() const override { return focused_ && !minimised_; }
    double Now() const override;
    void Sleep(double seconds) override;
    void WaitForEvent(int milliseconds) override;

    // The input phase: this frame's touches, back key and click, and sounds that have ended.
    void PollInput() override;
    // The render phase: draws the tree and presents it when anything visible changed since the
    // last drawn frame or the window needs its picture again; otherwise the picture on screen stays.
    void Render(const ScreenObject& root) override;
    // Called once, right after the first picture is presented (none: nothing is called).
    std::function<void()> onFirstPresent;
    // How many frames were drawn and presented (the rest showed no change).
    std::uint64_t drawnFrames() const { return drawnFrames_; }

    // The scene is going away: its playing sounds and any press in progress are forgotten and the
    // game's input is cleared.
    void ForgetScene();
    SdlAudio& audio();

private:
    // The picture on screen is gone (an exposed or resized window, a new scene): the next frame
    // draws and presents it again whatever changed.
    void LosePicture();

    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlInput> input_;
    VisibleState shown_;
    std::uint64_t drawnFrames_ = 0;
    bool surfaceKept_ = false;  // drawn by the software renderer on the window's surface
    bool focused_ = true;
    bool minimised_ = false;
};

}  // namespace platform::sdl
