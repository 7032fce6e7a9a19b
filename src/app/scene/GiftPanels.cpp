/*
 * Creates five sliding panels of one size from small descriptions, and registers each one's
 * animator and root object in the UIManager field that its description names. The close button
 * gets the matching UIManager method, so opening and closing act on the same panel. The returned
 * view supplies the panels that the gift claims are later placed on, so this has to run first.
 */
#include "app/scene/GiftPanels.h"

#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"

namespace app {

using platform::ScreenObject;

namespace {

constexpr platform::Vec2 kGiftSize{900.0f, 700.0f};

struct Gift {
    const char* name;
    const char* heading;
    const char* parameter;
    // Pointers to members let one function fill different UIManager fields. Swapping animator and
    // root fails to compile, but naming another gift's field or slide-out method does not, so
    // these must be matched by hand.
    platform::Animator* UIManager::*animator;
    ScreenObject* UIManager::*root;
    void (UIManager::*slideOut)();
};

PanelView GiftPanel(ScreenObject& root, const Gift& g, UIManager& ui) {
    const PanelParts p = MakePanel(&root, g.name, g.heading, kPanelCentre, kGiftSize, g.parameter);
    ui.*g.animator = p.animator;
    ui.*g.root = p.root;
    // The view keeps the same root that was stored in UIManager, together with its close button.
    return {p.root, CloseButton(p.root, ui, g.slideOut)};
}

}  // namespace

GiftPanelsView BuildGiftPanels(ScreenObject& root, UIManager& ui) {
    using U = UIManager;
    GiftPanelsView v;
    v.freeGift = GiftPanel(
        root, {"FreeGiftPanel", "Free Gift", "PanelIsHidden2", &U::freeGiftPanel, &U::freeGiftPanel1, &U::panelIsHiddenTrue6},
        ui);
    v.freeGiftAd = GiftPanel(root,
                             {"FreeGiftAdPanel", "Gift", "PanelIsHidden2", &U::freeGiftAdPanel, &U::freeGiftAdPanel1,
                              &U::panelIsHiddenTrue10},
                             ui);
    v.dailyGift = GiftPanel(root,
                            {"DailyGiftPanel", "Daily Gift", "PanelIsHidden2", &U::dailyGiftPanel, &U::dailyGiftPanel1,
                             &U::panelIsHiddenTrue11},
                            ui);
    v.achievementReward = GiftPanel(root,
                                    {"AchievementRewardPanel", "Achievement Reward", "PanelIsHidden2",
                                     &U::achievementRewardPanel, &U::achievementRewardPanel1, &U::panelIsHiddenTrue14},
                                    ui);
    // This panel's animator parameter is PanelIsHidden, where the four above use PanelIsHidden2,
    // so the name has to stay part of the description.
    v.animalDonation = GiftPanel(root,
                                 {"AnimalDonationPanel", "Animal Donation", "PanelIsHidden", &U::animalDonationPanel,
                                  &U::animalDonationPanel1, &U::panelIsHiddenTrue16},
                                 ui);
    return v;
}

}  // namespace app
