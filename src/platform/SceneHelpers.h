#pragma once
// Null-safe setters for the scene references a component holds. The scene may leave a reference
// unset (null), and a list may be shorter than an index a rule names: each helper then does
// nothing, so game code states what it shows, enables or writes without guarding every line.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"

namespace platform {

// Shows or hides an object.
inline void Show(ScreenObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Shows or hides element k of a list of objects.
inline void Show(const std::vector<ScreenObject*>& objects, int k, bool on) {
    if (k >= 0 && k < static_cast<int>(objects.size())) Show(objects[static_cast<std::size_t>(k)], on);
}

// Turns a picture on or off (its object stays as it is).
inline void Enable(Image* image, bool on) {
    if (image) image->enabled = on;
}

// Sets a label's text.
inline void Write(Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Makes a button usable or not.
inline void Interactable(Button* button, bool on) {
    if (button) button->interactable = on;
}

// The scroll view that `content` is the content of, or null.
inline ScrollRect* ScrollViewOf(const ScreenObject* content) {
    ScrollRect* view = content && content->parent() ? content->parent()->scrollRect() : nullptr;
    return view && view->content == content ? view : nullptr;
}

// Moves a content `y` units up from its resting place. A scroll view's content is scrolled, so
// that the player can scroll on from there both ways; any other object is placed at that height.
inline void ScrollContentTo(ScreenObject* content, float y) {
    if (ScrollRect* view = ScrollViewOf(content)) {
        view->SetOffset(y);
    } else if (content) {
        content->localPosition = {0.0f, y, 0.0f};
    }
}

// How far a content stands up from its resting place, its scroll view's offset included.
inline float ScrolledBy(const ScreenObject* content) {
    if (!content) return 0.0f;
    const ScrollRect* view = ScrollViewOf(content);
    return content->localPosition.y + (view ? view->offset() : 0.0f);
}

}  // namespace platform
