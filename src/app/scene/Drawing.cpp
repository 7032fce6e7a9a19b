/*
 * Creates child objects under a given parent, places and sizes them, and attaches the image, text
 * or button they need. The result is the new object or its component; a caller holding a component
 * gets back to the object through owner(). MakeButton and SelectionFrame start from Box, while the
 * message functions set up their objects themselves with fixed sizes and colours. No click action
 * is set here, so a builder must add a listener to the button it receives.
 */
#include "app/scene/Drawing.h"

namespace app {

using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

ScreenObject* Box(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size, platform::Color color) {
    ScreenObject* o = parent->AddChild(name);
    o->SetAnchoredPosition(pos);
    o->size = size;
    o->AddImage()->SetColor(color);
    return o;
}

Text* Label(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
            float fontSize, Text::Align align, platform::Color color) {
    ScreenObject* o = parent->AddChild(name);
    o->SetAnchoredPosition(pos);
    o->size = size;
    Text* t = o->AddText();
    t->text = text;
    t->fontSize = fontSize;
    t->align = align;
    t->color = color;
    return t;
}

platform::Image* Icon(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite) {
    ScreenObject* o = parent->AddChild(name);
    o->SetAnchoredPosition(pos);
    o->size = size;
    platform::Image* image = o->AddImage();
    image->sprite = sprite;
    return image;
}

platform::Button* MakeButton(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                             const std::string& caption, platform::Color color, float fontSize) {
    ScreenObject* o = Box(parent, name, pos, size, color);
    platform::Button* b = o->AddButton();
    // The caption is a child as large as the button, at offset zero, so it stays centred on it.
    if (!caption.empty()) Label(o, "Caption", {0.0f, 0.0f}, size, caption, fontSize, Text::Align::Center, kWhite);
    return b;
}

platform::Image* SelectionFrame(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 buttonSize) {
    constexpr platform::Color kSelected{1.0f, 0.92f, 0.35f, 1.0f};
    // The extra 14 leaves a rim of 7 on every side: a 100 by 60 button gets a 114 by 74 frame.
    platform::Image* frame = Box(parent, name, pos, {buttonSize.x + 14.0f, buttonSize.y + 14.0f}, kSelected)->image();
    // The image is switched off, not the object, so selecting means setting enabled on the
    // returned image.
    frame->enabled = false;
    return frame;
}

ScreenObject* MessagePanel(ScreenObject* parent, const std::string& name, const std::string& text) {
    ScreenObject* panel = parent->AddChild(name);
    panel->size = {900.0f, 500.0f};
    panel->AddImage()->SetColor({0.1f, 0.1f, 0.15f, 1.0f});
    ScreenObject* label = panel->AddChild("Text");
    label->size = {860.0f, 200.0f};
    // The text box covers y 20 to 220 of a panel reaching from -250 to 250, which leaves the lower
    // half for buttons.
    label->SetAnchoredPosition({0.0f, 120.0f});
    label->AddText()->text = text;
    panel->SetActive(false);
    return panel;
}

Text* MessageLine(ScreenObject* parent, const std::string& name, float y) {
    ScreenObject* o = parent->AddChild(name);
    o->size = {860.0f, 70.0f};
    o->SetAnchoredPosition({0.0f, y});
    Text* t = o->AddText();
    t->fontSize = 34.0f;
    return t;
}

platform::Button* MessageButton(ScreenObject* parent, const std::string& name, const std::string& text, float y) {
    ScreenObject* o = parent->AddChild(name);
    o->size = {360.0f, 80.0f};
    o->SetAnchoredPosition({0.0f, y});
    o->AddImage()->SetColor({0.2f, 0.55f, 0.25f, 1.0f});
    // Unlike MakeButton, the caption sits on the button's own object, with no Caption child.
    o->AddText()->text = text;
    return o->AddButton();
}

}  // namespace app
