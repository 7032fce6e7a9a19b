#pragma once
// A toggle: isOn and ordered change handlers. SetIsOn notifies only on a change.
#include <functional>
#include <vector>

namespace platform {

class ScreenObject;

class Toggle {
public:
    explicit Toggle(ScreenObject* owner) : owner_(owner) {}
    bool interactable = true;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // The player's click: flips the toggle when it is interactable and shows.
    bool Press();
    void AddListener(std::function<void(bool)> handler) { onValueChanged_.push_back(std::move(handler)); }
    ScreenObject* owner() const { return owner_; }

private:
    ScreenObject* owner_;
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> onValueChanged_;
};

}  // namespace platform
