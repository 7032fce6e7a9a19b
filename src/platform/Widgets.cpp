// Behaviour of the small widgets: text colour tags, buttons, toggles, sliders, scroll views.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace platform {

namespace {
// Takes 6 or 8 hex digits without the '#' and writes `out` only once all have passed. "ff8000"
// gives red 1, green 128/255, blue 0 and alpha 1.
bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    auto byte = [&](std::size_t i) { return std::strtol(hex.substr(i, 2).c_str(), nullptr, 16) / 255.0f; };
    out.r = byte(0);
    out.g = byte(2);
    out.b = byte(4);
    out.a = hex.size() == 8 ? byte(6) : 1.0f;
    return true;
}
}  // namespace

// Keeps a stack of colours with `base` at the bottom, so a closing tag brings back the enclosing
// colour. Text is flushed before each push or pop and so takes the colour it stood under:
// "a<color=#ff0000>b</color>c" gives "a" in base, "b" in red, "c" in base. A closing tag with
// nothing open stays as text.
std::vector<Text::Run> Text::ParseRichText(const std::string& s, Color base) {
    std::vector<Run> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, stack.back()});
        current.clear();
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 8, "<color=#") == 0) {
            std::size_t close = s.find('>', i);
            Color c;
            if (close != std::string::npos && ParseHexColor(s.substr(i + 8, close - i - 8), c)) {
                flush();
                stack.push_back(c);
                i = close + 1;
                continue;
            }
        } else if (s.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
            flush();
            stack.pop_back();
            i += 8;
            continue;
        }
        // A tag that failed to parse arrives here too and is copied one character at a time.
        current += s[i++];
    }
    flush();
    return runs;
}

std::string Text::Plain() const {
    std::string out;
    for (const Run& r : ParseRichText(text, color)) out += r.text;
    return out;
}

bool Button::Press() {
    if (!interactable || (owner_ && !owner_->ActiveInHierarchy())) return false;
    // Copy: a handler may add listeners.
    auto handlers = onClick_;
    for (auto& h : handlers) h();
    return true;
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the handlers run, so they read the new state, and one that sets the same value
    // again ends at the check above.
    isOn_ = on;
    auto handlers = onValueChanged_;
    for (auto& h : handlers) h(on);
}

bool Toggle::Press() {
    if (!interactable || (owner_ && !owner_->ActiveInHierarchy())) return false;
    SetIsOn(!isOn_);
    return true;
}

void Slider::SetValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    if (wholeNumbers) v = std::nearbyint(v);
    if (v == value_) return;
    value_ = v;
    auto handlers = onValueChanged_;
    for (auto& h : handlers) h(v);
}

float ScrollRect::ContentHeight() const {
    if (!content) return 0.0f;
    if (!sizeToShownChildren) return content->size.y;
    // Measured down from the content's top edge, in the content's own units.
    const float top = content->size.y / 2.0f;
    float lowest = 0.0f;
    for (const auto& child : content->children()) {
        if (!child->activeSelf()) continue;
        // A mirrored child has a negative scale but still takes up height, hence the absolute
        // value.
        const float half = child->size.y * std::fabs(child->localScale.y) / 2.0f;
        // With y upwards from the centre, content 400 high has its top at 200; a child 100 high at
        // y = -150 ends at 200 - (-150 - 50) = 400.
        lowest = std::max(lowest, top - (child->localPosition.y - half));
    }
    return lowest;
}

float ScrollRect::MaxOffset() const {
    if (!content || !owner_) return 0.0f;
    // Content shorter than the view gives 0, which also keeps the clamps' upper bound from falling
    // below their lower one.
    return std::max(0.0f, ContentHeight() - owner_->size.y);
}

float ScrollRect::offset() const {
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    return offset_;
}

// Works while the view is disabled too; `enabled` holds back ScrollBy alone.
void ScrollRect::SetOffset(float units) { offset_ = std::clamp(units, 0.0f, MaxOffset()); }

void ScrollRect::ScrollBy(float units) {
    if (enabled) SetOffset(offset() + units);
}

}  // namespace platform
