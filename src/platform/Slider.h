#pragma once
// A slider: a value clamped to [minValue, maxValue] (whole numbers when asked), with change handlers.
#include <functional>
#include <vector>

namespace platform {

class ScreenObject;

class Slider {
public:
    explicit Slider(ScreenObject* owner) : owner_(owner) {}
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    float value() const { return value_; }
    void SetValue(float v);  // clamps, notifies on a change
    void AddListener(std::function<void(float)> handler) { onValueChanged_.push_back(std::move(handler)); }
    ScreenObject* owner() const { return owner_; }

private:
    ScreenObject* owner_;
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> onValueChanged_;
};

}  // namespace platform
