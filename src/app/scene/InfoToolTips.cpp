/*
 * Builds the "?" buttons and the hidden bubbles they bring up, and connects both to one ToolTips
 * component. That component shows and closes the bubbles: the listeners here just call its
 * methods, and it finds each bubble in the slot that ToolTip(number) returns. Tooltips 2 to 4 go
 * on the visitor boost's row and 5 to 14 on one panel each. The view stores tooltip n at index n -
 * 2, while the stop buttons, which start with tooltip 5, use n - 5.
 */
#include "app/scene/InfoToolTips.h"

#include <cstddef>

#include "app/scene/Drawing.h"
#include "interface/ToolTips.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// One panel's tooltip. Show and stop must belong to the same tooltip number, and that number must
// be the entry's position plus 5, because the bubble is stored in that slot.
struct PanelTip {
    const char* text;
    void (ToolTips::*show)();
    void (ToolTips::*stop)();
    bool atFoot = false;  // the button at the panel's bottom right (its top left holds a control)
};

// Tooltips 5 to 14, on the panels in the order of InfoToolTipPanels.
const PanelTip kPanelTips[10] = {
    {"Rare animals cost fossils. Their bonuses stay with you through every zoo sale.",
     &ToolTips::ToolTip5, &ToolTips::ToolTipTimerStop5, true},
    {"Selling the zoo pays fossils for its value. Gems, fossils and rare animals stay.",
     &ToolTips::ToolTip6, &ToolTips::ToolTipTimerStop6},
    {"Traders ask for animals and pay cash and gems. A cancelled trade needs time to return.",
     &ToolTips::ToolTip7, &ToolTips::ToolTipTimerStop7},
    {"The current zoo, all your zoos together, and every zoo you sold.", &ToolTips::ToolTip8,
     &ToolTips::ToolTipTimerStop8},
    {"Improvements bring more visitors, more income per visitor and better prices.",
     &ToolTips::ToolTip9, &ToolTips::ToolTipTimerStop9},
    {"Every species at a glance: its animals, its breeding and its badges.",
     &ToolTips::ToolTip10, &ToolTips::ToolTipTimerStop10},
    {"Each statue speeds up the breeding of its biome's five species.", &ToolTips::ToolTip11,
     &ToolTips::ToolTipTimerStop11},
    {"A challenge sells your zoo and starts a new one with a goal and a time limit.",
     &ToolTips::ToolTip12, &ToolTips::ToolTipTimerStop12},
    {"Boosts cost gems: gems come from gifts, trades, achievements and the side-game.", &ToolTips::ToolTip13,
     &ToolTips::ToolTipTimerStop13},
    {"Upgrades raise this species' births, lower its deaths, raise its price or its space.",
     &ToolTips::ToolTip14, &ToolTips::ToolTipTimerStop14},
};

// Tooltips 2, 3 and 4, in the order of the visitorShows methods in BuildInfoToolTips.
const char* const kVisitorBoostTips[3] = {
    "Four times the visitors while the boost runs.",
    "The boost runs for 2 hours; the time left shows on its button.",
    "Each visitor boost costs more gems than the last.",
};

// The bubble starts inactive, so nothing shows until ToolTips brings it up. The text area is 40
// narrower and 10 lower than the box, which leaves a margin around the words.
ScreenObject* Bubble(ScreenObject* parent, const std::string& name, platform::Vec2 pos, const char* text) {
    ScreenObject* bubble = Box(parent, name, pos, {900.0f, 150.0f}, kDark);
    Label(bubble, "Text", {0.0f, 0.0f}, {860.0f, 140.0f}, text, 32.0f, Text::Align::Center, kWhite);
    bubble->SetActive(false);
    return bubble;
}

// The question mark scales with the button: a side of 80 gives a text size of 48, and a side of 56
// gives 33.6.
platform::Button* InfoButton(ScreenObject* parent, const std::string& name, platform::Vec2 pos, float side) {
    return MakeButton(parent, name, pos, {side, side}, "?", kBar, side * 0.6f);
}

}  // namespace

// The panels must be non-null and already have their final size, as the places of the buttons and
// bubbles are worked out from it once, here. The listeners keep the component's pointer, so it has
// to outlive the buttons.
InfoToolTipsView BuildInfoToolTips(platform::Engine& engine, ScreenObject& systems, ScreenObject& visitorBoostRow,
                                   const InfoToolTipPanels& panels) {
    InfoToolTipsView v;
    ToolTips* t = v.toolTips = engine.Add<ToolTips>(&systems);
    void (ToolTips::*visitorShows[3])() = {&ToolTips::VisitorBoostToolTip2, &ToolTips::VisitorBoostToolTip3,
                                          &ToolTips::VisitorBoostToolTip4};
    for (int k = 0; k < 3; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const std::string n = std::to_string(k + 2);
        // The three buttons stand at x = 20, 85 and 150. Being 56 wide, they keep 9 units between
        // them.
        v.showButtons[at] = InfoButton(&visitorBoostRow, "ToolTip" + n + "Button", {20.0f + 65.0f * k, 45.0f}, 56.0f);
        v.showButtons[at]->AddListener([t, show = visitorShows[k]] { (t->*show)(); });
        // The view and the component's slot get the same bubble. The three bubbles share one place
        // above the row's centre, so two shown together would cover each other.
        v.bubbles[at] = t->ToolTip(k + 2) = Bubble(&visitorBoostRow, "ToolTip" + n, {0.0f, 170.0f}, kVisitorBoostTips[k]);
    }
    for (int k = 0; k < 10; ++k) {
        const PanelTip& tip = kPanelTips[k];
        ScreenObject* panel = panels[static_cast<std::size_t>(k)];
        // Skips the three visitor boost entries: k = 0 is tooltip 5 at index 3, and k = 9 is
        // tooltip 14 at index 12.
        const auto at = static_cast<std::size_t>(k + 3);
        const std::string n = std::to_string(k + 5);
        const platform::Vec2 half{panel->size.x / 2.0f, panel->size.y / 2.0f};
        // Measured from the panel's centre. A panel of 1080 x 1485 puts a top-left button at
        // (-470, 662.5) and a button at the foot at (440, -662.5).
        const platform::Vec2 place{tip.atFoot ? half.x - 100.0f : -half.x + 70.0f, tip.atFoot ? -half.y + 80.0f : half.y - 80.0f};
        v.showButtons[at] = InfoButton(panel, "ToolTip" + n + "Button", place, 80.0f);
        v.showButtons[at]->AddListener([t, show = tip.show] { (t->*show)(); });
        // The bubble opens towards the panel's middle, above a button at the foot and below one at
        // the top, so it stays inside the panel and clear of its button. With the button at 662.5
        // the bubble's centre is at 492.5.
        const float bubbleY = tip.atFoot ? place.y + 170.0f : place.y - 170.0f;
        v.bubbles[at] = t->ToolTip(k + 5) = Bubble(panel, "ToolTip" + n, {0.0f, bubbleY}, tip.text);
        // Tapping the bubble closes it.
        v.stopButtons[static_cast<std::size_t>(k)] = v.bubbles[at]->AddButton();
        v.stopButtons[static_cast<std::size_t>(k)]->AddListener([t, stop = tip.stop] { (t->*stop)(); });
    }
    return v;
}

}  // namespace app
