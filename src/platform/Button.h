#pragma once
// A button: ordered click handlers, run by Press while the button is interactable and its object
// shows. Tests and the window both press through Press.
#include <functional>
#include <vector>

namespace platform {

class ScreenObject;

class Button {
public:
    explicit Button(ScreenObject* owner) : owner_(owner) {}
    bool interactable = true;
    void AddListener(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    // Runs the handlers in the order they were added; false (nothing run) when the button is not
    // interactable or its object does not show.
    bool Press();
    ScreenObject* owner() const { return owner_; }

private:
    ScreenObject* owner_;
    std::vector<std::function<void()>> onClick_;
};

}  // namespace platform
