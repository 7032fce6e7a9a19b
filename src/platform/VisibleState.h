#pragma once
// What the player sees of a screen-object tree, written down so that one frame's picture can be
// compared with the last drawn one. For every shown object (an object whose own flag is off hides
// its whole branch, as the renderer skips it) it records each value the window's renderer reads:
// the object and its place among its siblings, position, scale, turn and size; the animator's
// controller, progress and loop pose (so a slide, a fade or a loop in progress shows as a change);
// the scroll view's content and offset; the buttons' and switches' interactable flags, the toggle's
// mark and the slider's value; the picture's sprite, colour and alpha; the label's string, size,
// alignment and colour. The record is compared whole, byte for byte, so no change is ever mistaken
// for none. Whatever the renderer starts to read must be recorded here too.
#include <string>

namespace platform {

class ScreenObject;

class VisibleState {
public:
    // Records the shown tree under `root`; true when it differs from the last record (and always
    // the first time or after Forget).
    bool Changed(const ScreenObject& root);
    // The next Changed reports a change whatever the tree shows (the picture on screen is gone:
    // an exposed or resized window).
    void Forget() { known_ = false; }

private:
    void Record(const ScreenObject& o);
    template <class T>
    void Put(const T& value);
    void PutString(const std::string& s);

    std::string last_;
    std::string now_;
    bool known_ = false;
};

}  // namespace platform
