/*
 * Builds ten panels that share one recipe: a hidden root with a heading, a UIManager field that
 * receives the root, and a close button that calls a UIManager method. The field and the method
 * are passed as pointers to members, so one helper serves all the panels. UIManager and the
 * returned view end up holding the same roots.
 */
#include "app/scene/Overlays.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"

namespace app {

using platform::ScreenObject;

namespace {

// MakePanel and CloseButton place their parts from these sizes: a large panel has its heading and
// close button at y = 1300 / 2 - 80 = 570, a small one at 600 / 2 - 80 = 220.
constexpr platform::Vec2 kLarge{1000.0f, 1300.0f};
constexpr platform::Vec2 kSmall{900.0f, 600.0f};

// An overlay: its root in UIManager's field, closed by `close` (a closing step of the close chain
// gets the close effect after it; the overlays' own closes play theirs).
PanelView Overlay(ScreenObject& root, const char* name, const char* heading, platform::Vec2 size, UIManager& ui,
                  ScreenObject* UIManager::*field, void (UIManager::*close)(), AudioUnit* effect = nullptr) {
    // No animator parameter is passed, so p.animator stays null and the panel has no slide.
    const PanelParts p = MakePanel(&root, name, heading, kPanelCentre, size);
    ui.*field = p.root;
    return {p.root, CloseButton(p.root, ui, close, effect)};
}

}  // namespace

OverlaysView BuildOverlays(ScreenObject& root, UIManager& ui, AudioUnit& audio) {
    using U = UIManager;
    OverlaysView v;
    v.animalDetail = Overlay(root, "AnimalDetailPanel", "Species", kLarge, ui, &U::animalDetailPanel,
                             &U::AnimalDetailPanelClose);
    v.speciesUnlock = Overlay(root, "SpeciesUnlockPanel", "Unlock Skin", kSmall, ui, &U::speciesUnlockPanel,
                              &U::SpeciesUnlockPanelClose);
    // The cost label is a child of the panel, so it shows and hides with it. It starts empty, and
    // UIManager gets the same pointer as the view.
    v.speciesUnlockCostText = ui.speciesUnlockPanelCostText =
        Label(v.speciesUnlock.panel, "Cost", {0.0f, 0.0f}, {800.0f, 80.0f}, "", 44.0f);
    v.notEnoughGems = Overlay(root, "NotEnoughGemsPanel", "Not Enough Gems", kSmall, ui, &U::notEnoughGemsPanel,
                              &U::NotEnoughGemsPanelClose);
    v.statue = Overlay(root, "StatuePanel", "Biome Statues", kLarge, ui, &U::statuePanel, &U::StatuePanelClose);
    // The one overlay here that passes the audio unit, so its close button gets the effect as a
    // second listener.
    v.pickRareAnimal = Overlay(root, "PickRareAnimalPanel", "Pick a Rare Animal", kLarge, ui, &U::pickRareAnimalPanel,
                               &U::PickRareAnimalPanelClose, &audio);
    v.challengeStart = Overlay(root, "ChallengeStartPanel", "Zoo Challenge", kLarge, ui, &U::challengeStartPanel,
                               &U::ChallengeStartPanelClose);
    v.challengeStartAreYouSure =
        Overlay(root, "ChallengeStartAreYouSurePanel", "Start the Challenge?", kSmall, ui,
                &U::challengeStartAreYouSurePanel, &U::ChallengeStartAreYouSureClose);
    v.challengeProgress = Overlay(root, "ChallengeProgressPanel", "Challenge Progress", kLarge, ui,
                                  &U::challengeProgressPanel, &U::ChallengeProgressPanelClose);
    v.challengePrizeDetail = Overlay(root, "ChallengePrizeDetailPanel", "Challenge Prizes", kSmall, ui,
                                     &U::challengePrizeDetailPanel, &U::ChallengePrizeDetailPanelClose);
    v.challengeBadge = Overlay(root, "ChallengeBadgePanel", "Challenge Badges", kLarge, ui, &U::challengeBadgePanel,
                               &U::ChallengeBadgePanelClose);
    return v;
}

}  // namespace app
