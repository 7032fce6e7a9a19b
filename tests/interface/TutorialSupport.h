#pragma once
// What the tutorial's tests share: the mascot's zoo with the event and gift loops stopped (their
// draws would change the zoo under the tutorial), the tutorial's pages and controls at hand, and
// the player's way through the pages up to each saved step.
#include <gtest/gtest.h>

#include <string>

#include "interface/MascotSupport.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"

namespace tutorial_support {

inline const char* const kQuestion =
    "First I need to know how much experience you have running a zoo. Would you like me to guide you with a brief "
    "tutorial?";
inline const char* const kFarewell =
    "Silly me, of course you already know what you're doing. You can always check out the help menu in settings.";
inline const char* const kBuyBeetles = "Lets start by buying 20 Dung Beetles";
inline const char* const kMating =
    "Now that you have some beetles, their birth rate has increased.\n\nNotice that they're starting to mate";
inline const char* const kVisitUpgrades =
    "Every second there's a chance that a new animal will be born or die, that's decided by its birth and death rate "
    "percentage.\n\nTo help your odds, I would visit the <color=#ffa500ff> upgrade panel </color>";
inline const char* const kUpgradePanel =
    "This is the animal upgrade menu. Here you can upgrade individual animals. \n\nBuy a few birth rate upgrades, "
    "watch as the birth rate percentage rises";
inline const char* const kSelling =
    "Now you can sell your beetles for cash. Be careful not to sell too many or the birth rate will drop "
    "significantly. \n\nThe trick is to balance the birth rate with the amount you're willing to sell";
inline const char* const kSellPrice =
    "It helps to increase the sell price of your animals once they're populating fast enough on their own. "
    "\n\nContinue selling beetles and upgrading them until you're comfortable building a new enclosure for spiders";
inline const char* const kOtherControls =
    "It looks like you've got the hang of things. I'll go ahead and add the other controls for you to play with";
inline const char* const kIdleTime =
    "When you close the game, your animals will continue to populate. But only for 2 hours.\n\nOnce we open the zoo "
    "we can find a way to increase the max idle time";
inline const char* const kMainGoal =
    "As you continue to build your zoo, I'll explain things here and there. For now, your main goal should be to "
    "increase the zoo's income until you can open the zoo to visitors";

// Where a saved tutorial stopped.
enum class Step {
    BuyingBeetles,    // after Yes, before the upgrade page
    SellingPages,     // the upgrade page read, the selling pages not closed
    WaitingForSpiders,  // the selling pages closed, the closing pages not yet
    Completed,
    Skipped,          // answered No
};

struct TutorialZoo : mascot_support::MascotZoo {
    explicit TutorialZoo(testing_support::FixtureOptions options = {}) : MascotZoo(std::move(options)) {
        game.scene().events->EventStopper();
        game.scene().events->GiftEventStopper();
        help.userRated = true;  // no rate prompt at the 10th species to hold the lock
    }

    const app::WelcomeScreenView& welcome() { return game.scene().welcomeScreen; }
    const app::TutorialArrowsView& arrows() { return game.scene().tutorialArrows; }
    std::string TutorialText() const { return panel.tutorialBox.text->text; }
    bool TutorialBoxShown() const { return panel.tutorialBox.box->ActiveInHierarchy(); }
    bool Shown(const platform::ScreenObject* o) const { return o->ActiveInHierarchy(); }
    bool Shown(const platform::Button* b) const { return b->owner()->ActiveInHierarchy(); }

    // The controls the tutorial hands out, as the player finds them.
    bool GemsShown() { return Shown(game.scene().topBar.gemCounter); }
    bool SmallBarShown() { return Shown(game.scene().multiplierBar.small.bar); }
    bool LargeBarShown() { return Shown(game.scene().multiplierBar.large.bar); }
    bool UpgradeUsable() { return game.rowView(0).upgrade->interactable; }
    // Bottom-bar buttons 2, 3, 5 and 6 usable, and the achievement and statistics buttons shown.
    bool BottomBarUnlocked() {
        UIManager& ui = *game.scene().uiManager;
        for (int k : {2, 3, 5, 6})
            if (!ui.bottomPanelButton[static_cast<std::size_t>(k)]->interactable) return false;
        return Shown(ui.achievementButtonObject) && Shown(ui.statsButtonObject);
    }
    bool BottomBarLocked() {
        UIManager& ui = *game.scene().uiManager;
        for (int k : {2, 3, 5, 6})
            if (ui.bottomPanelButton[static_cast<std::size_t>(k)]->interactable) return false;
        return !Shown(ui.achievementButtonObject) && !Shown(ui.statsButtonObject);
    }
    bool SpiderRowShown() { return Shown(game.rowView(1).panel); }

    // The player buys beetles one at a time until there are `n`.
    void BuyBeetlesUpTo(int n) {
        Money::cash = std::max(Money::cash, 1000.0f);
        while (game.row(0).count < n) ASSERT_TRUE(game.PressBuy(0));
    }

    // From the welcome question (Yes) to `step`, as a player gets there; returns with the page of
    // that step showing (the closing pages: the last OK pressed).
    void PlayTo(Step step) {
        if (step == Step::Skipped) {
            ASSERT_TRUE(game.PressPlay());
            return;
        }
        ASSERT_TRUE(game.PressTutorialYes());
        game.Advance(1.1);
        if (step == Step::BuyingBeetles) return;
        BuyBeetlesUpTo(20);
        game.Advance(8.6);
        ASSERT_TRUE(game.Press(game.rowView(0).upgrade));
        ASSERT_TRUE(game.Press(game.scene().upgradePanel.closeButton));
        ASSERT_TRUE(RunUntil([this] { return help.Tutorial2Complete; }, 9.0));
        if (step == Step::SellingPages) return;
        ASSERT_TRUE(RunUntil([this] { return Shown(panel.tutorialOK1); }, 4.0));
        ASSERT_TRUE(game.Press(panel.tutorialOK1));
        ASSERT_TRUE(game.Press(panel.tutorialOK2));
        if (step == Step::WaitingForSpiders) return;
        UnlockSpiders(4);
        ASSERT_TRUE(RunUntil([this] { return Shown(panel.tutorialEnd2); }, 30.0));
        ASSERT_TRUE(game.Press(panel.tutorialEnd2));
        ASSERT_TRUE(game.Press(panel.tutorialEnd3));
        ASSERT_TRUE(game.Press(panel.tutorialEnd4));
    }

    // The spiders' enclosure built as a player builds it, with `spiders` animals in it; the
    // mascot's spider line is left to run.
    void UnlockSpiders(int spiders) {
        game.SetCount(0, std::max(game.row(0).count, 25));
        Money::cash = std::max(Money::cash, 1000.0f);
        ASSERT_TRUE(game.PressUnlock(1));
        game.SetCount(1, spiders);
    }
};

}  // namespace tutorial_support
