#pragma once
// The drawing kit every scene builder shares: the colours of the zoo screen and the few ways a
// builder puts a box, a label, a picture or a button on it; and the plain message panels of the
// save, load and time-away notices.
#include <string>

#include "platform/Button.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

namespace app {

inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kDark{0.12f, 0.14f, 0.12f, 1.0f};
inline constexpr platform::Color kPanel{0.96f, 0.93f, 0.82f, 1.0f};
inline constexpr platform::Color kGreen{0.36f, 0.68f, 0.33f, 1.0f};
inline constexpr platform::Color kRed{0.80f, 0.36f, 0.30f, 1.0f};
inline constexpr platform::Color kOrange{1.0f, 0.6f, 0.15f, 1.0f};
inline constexpr platform::Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};
inline constexpr platform::Color kBar{0.22f, 0.35f, 0.22f, 1.0f};
inline constexpr platform::Color kDetail{0.99f, 0.97f, 0.90f, 1.0f};
// The background of a panel that covers the whole screen.
inline constexpr platform::Color kFullPanel{0.95f, 0.92f, 0.86f, 1.0f};

// A coloured box.
platform::ScreenObject* Box(platform::ScreenObject* parent, const std::string& name, platform::Vec2 pos,
                            platform::Vec2 size, platform::Color color);
platform::Text* Label(platform::ScreenObject* parent, const std::string& name, platform::Vec2 pos,
                      platform::Vec2 size, const std::string& text, float fontSize,
                      platform::Text::Align align = platform::Text::Align::Center, platform::Color color = kDark);
// A picture (the text font has no emoji, so icons are sprites).
platform::Image* Icon(platform::ScreenObject* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                      const std::string& sprite);
// A coloured button with a white caption (none when the caption is empty).
platform::Button* MakeButton(platform::ScreenObject* parent, const std::string& name, platform::Vec2 pos,
                             platform::Vec2 size, const std::string& caption, platform::Color color,
                             float fontSize = 36.0f);

// The bright frame that marks the selected button of a row of choices: built before the button,
// at the same place, so that it shows around it; its image is enabled while the button is selected.
platform::Image* SelectionFrame(platform::ScreenObject* parent, const std::string& name, platform::Vec2 pos,
                                platform::Vec2 buttonSize);

// A dark message panel with its text, hidden until the game shows it.
platform::ScreenObject* MessagePanel(platform::ScreenObject* parent, const std::string& name, const std::string& text);
// A line of text on a message panel.
platform::Text* MessageLine(platform::ScreenObject* parent, const std::string& name, float y);
// A green button on a message panel.
platform::Button* MessageButton(platform::ScreenObject* parent, const std::string& name, const std::string& text,
                                float y);

}  // namespace app
