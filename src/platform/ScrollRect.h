#pragma once
// A scroll view: its content object moves vertically under the wheel or a drag while enabled.
// The content scrolls by its overflow below the view: its own height, or, for a content that
// sizes to its shown children, the height from its top edge down to the bottom edge of its lowest
// shown child (hidden rows take no room). When the content shrinks, the offset follows it: the
// view never shows empty space past the content's end.
namespace platform {

class ScreenObject;

class ScrollRect {
public:
    explicit ScrollRect(ScreenObject* owner) : owner_(owner) {}
    bool enabled = true;
    ScreenObject* content = nullptr;
    bool sizeToShownChildren = false;
    // A zoomable view (the drawn zoo): the window's wheel over it is a pinch, not a scroll; a drag
    // still pans it.
    bool wheelPinches = false;
    // Scroll offset in design units, 0 at the top, at most the content's overflow.
    float offset() const;
    void ScrollBy(float units);
    void SetOffset(float units);
    float MaxOffset() const;
    // The height the content scrolls through (see above).
    float ContentHeight() const;
    ScreenObject* owner() const { return owner_; }

private:
    ScreenObject* owner_;
    // Clamped whenever it is read, so an offset left past a shrunken content's end is gone for
    // good rather than coming back when the content grows again.
    mutable float offset_ = 0.0f;
};

}  // namespace platform
