#pragma once
// A text label. Rich-text colour tags (<color=#rrggbb> or <color=#rrggbbaa> ... </color>) stay in
// the string as the game wrote them; the renderer parses them (ParseRichText).
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class ScreenObject;

class Text {
public:
    enum class Align { Left, Center, Right };

    explicit Text(ScreenObject* owner) : owner_(owner) {}
    std::string text;
    Color color;
    float fontSize = 40.0f;
    Align align = Align::Center;
    ScreenObject* owner() const { return owner_; }

    struct Run {
        std::string text;
        Color color;
    };
    // Splits a rich-text string into coloured runs; tags that do not parse stay as text.
    static std::vector<Run> ParseRichText(const std::string& s, Color base);
    // The string without its colour tags (what a player reads).
    std::string Plain() const;

private:
    ScreenObject* owner_;
};

}  // namespace platform
