#pragma once
// A scroll view: its content object moves vertically under the wheel or a drag while enabled.
namespace platform {

class ScreenObject;

class ScrollRect {
public:
    explicit ScrollRect(ScreenObject* owner) : owner_(owner) {}
    bool enabled = true;
    ScreenObject* content = nullptr;
    // Scroll offset in design units, 0 at the top, at most the content's overflow.
    float offset() const { return offset_; }
    void ScrollBy(float units);
    void SetOffset(float units);
    float MaxOffset() const;
    ScreenObject* owner() const { return owner_; }

private:
    ScreenObject* owner_;
    float offset_ = 0.0f;
};

}  // namespace platform
