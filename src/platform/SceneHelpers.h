#pragma once
// Null-safe setters for the scene references a component holds. The scene may leave a reference
// unset (null), and a list may be shorter than an index a rule names: each helper then does
// nothing, so game code states what it shows, enables or writes without guarding every line.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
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

}  // namespace platform
