#pragma once
// What every panel builder shares: the animators behind the panels' parameter names, the panel
// area between the top bar and the bottom bar, and a panel's root with its heading and close
// button. A panel's close button runs its own closing step with the close effect.
#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Geometry.h"
#include "platform/ScreenObject.h"

class AudioUnit;
class UIManager;

namespace app {

// The area between the top bar and the bottom bar, where the bottom bar's panels show.
inline constexpr platform::Vec2 kPanelCentre{0.0f, 97.0f};
inline constexpr platform::Vec2 kPanelSize{1080.0f, 1480.0f};
// The animal summary is a lower sheet: the top of the species list stays in sight above it (the
// tutorial's first page opens it and points at the first species' buy button).
inline constexpr platform::Vec2 kSummaryCentre{0.0f, -171.5f};
inline constexpr platform::Vec2 kSummarySize{1080.0f, 943.0f};

// The tween a parameter name stands for: "PanelIsHidden" and "slideFromBottomIsHidden" slide down
// off the screen, "TradingPostIsHidden" and "isHidden" slide off to the right, "HelpIsHidden"
// slides down, "PanelIsHidden2" fades.
std::shared_ptr<const platform::AnimatorController> PanelController(const std::string& parameter);

// Gives `object` an animator driven by `parameter`, standing where the parameter points: a panel
// whose showing sets its parameter false starts hidden so that it slides in; one the game shows by
// switching its root on starts shown.
platform::Animator* AddPanelAnimator(platform::ScreenObject* object, const std::string& parameter, bool startsHidden);

// What a panel builder's view holds of a panel: its root and its close button.
struct PanelView {
    platform::ScreenObject* panel = nullptr;
    platform::Button* closeButton = nullptr;

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("closeButton", closeButton);
    }
};

struct PanelParts {
    platform::ScreenObject* root = nullptr;
    platform::Animator* animator = nullptr;  // null for a panel without a slide
};

// A panel root (switched off until the game shows it) with its heading at the top; with a
// parameter, its animator too.
PanelParts MakePanel(platform::ScreenObject* parent, const std::string& name, const std::string& heading,
                     platform::Vec2 pos, platform::Vec2 size, const std::string& parameter = "",
                     bool startsHidden = true);

// The close button at a panel's top right, bound to `close` (and, for a closing step of the close
// chain, the close effect after it).
platform::Button* CloseButton(platform::ScreenObject* panel, UIManager& ui, void (UIManager::*close)(),
                              AudioUnit* effect = nullptr);

}  // namespace app
