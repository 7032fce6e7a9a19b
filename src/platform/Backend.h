#pragma once
// What a front end gives the engine: the input phase and the render phase of a frame. The null
// backend (headless) does nothing in either; the SDL window backend reads the mouse and keys and
// draws the screen-object tree.
namespace platform {

class ScreenObject;

class Backend {
public:
    virtual ~Backend() = default;
    virtual void PollInput() {}
    virtual void Render(const ScreenObject& /*root*/) {}
};

class NullBackend : public Backend {};

}  // namespace platform
