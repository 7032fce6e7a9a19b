// The bottom-bar toggles' protocol, the two sign loops and the settings' attention gift.
#include <gtest/gtest.h>

#include "interface/Help.h"
#include "interface/PanelGame.h"
#include "interface/UIManager.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;
using panel_testing::SlidOut;

namespace {

using Bar = app::BottomBarView;
using U = UIManager;

// One bottom-bar button with the panel it opens and what can be observed of it. Roots, animators
// and buttons are member pointers, applied to the objects of the game built for the row.
struct ToggleCase {
    const char* name;
    platform::Button* Bar::*button;
    bool bought;  // the button of an open zoo or a bought post
    // A plain pointer, because the open flags are static members of UIManager and need no
    // instance. They are therefore shared by all games in the process.
    bool* flag;
    platform::ScreenObject* U::*root;
    platform::Animator* U::*animator;
    // Null for achievements, statistics and settings, whose slide is then not checked here; the
    // flag, root and switch-off checks still apply to them.
    const char* slideIn;  // the parameter the toggle slides in, or null
    // Called directly in step 2 to make a switch-off pending without going through the button.
    void (U::*slideOut)();
    const char* switchOff;
    // Index into bottomPanelButtonImage. The -1 must be tested before use: converted to an
    // unsigned index it would be far out of range, and at() would throw.
    int image;                       // -1: none
    bool (*refreshed)(PlayedGame&);  // step 5 where a player sees it, or null
};

// The refresh checks are lambdas without captures, which is what lets them convert to the plain
// function pointer in the row; all they need comes through the game passed in.
const ToggleCase kToggles[] = {
    {"improvements", &Bar::improvementsButton, true, &U::improvementsOpen, &U::improvementPanel1, &U::improvementPanel,
     "PanelIsHidden", &U::panelIsHiddenTrue, "DeactivateImprovementPanel", 1, nullptr},
    {"animal summary", &Bar::animalSummaryButton, false, &U::animalSummaryOpen, &U::animalSummaryPanel1,
     &U::animalSummaryPanel, "PanelIsHidden", &U::panelIsHiddenTrue17, "DeactivateAnimalSummaryPanel", 0,
     [](PlayedGame& g) {
         // The second half depends on the test having set speciesOwned to 3 before the press; with
         // two species the blank row stays off.
         return g.scene().species->skinsTutorialActiveBool && Shown(g.scene().animalUnlock->animalSummaryBlankAnimalPanel);
     }},
    {"rare animals", &Bar::rareAnimalsButton, false, &U::permanentUpgradesOpen, &U::permUpgradePanel1,
     &U::permUpgradePanel, "PanelIsHidden", &U::panelIsHiddenTrue18, "DeactivatePermanentUpgradePanel", 3,
     [](PlayedGame& g) {
         const RareAnimals& r = *g.scene().rareAnimals;
         // Two different entries are read, object 18 and level text 19, and both have to be right
         // for the step to pass.
         return Shown(r.animalPanelObject[18]) && r.levelText[19]->text == "Lv 1";
     }},
    {"boosts", &Bar::boostsButton, false, &U::boostsOpen, &U::boostsPanel1, &U::boostsPanel, "PanelIsHidden",
     &U::panelIsHiddenTrue3, "DeactivateBoostsPanel", 2, nullptr},
    {"trading post", &Bar::tradingPostButton, true, &U::traderOpen, &U::tradingPostPanel1, &U::tradingPostPanel,
     "TradingPostIsHidden", &U::panelIsHiddenTrue5, "DeactivateTradingPostPanel", 4, nullptr},
    {"achievements", &Bar::achievementsButton, false, &U::achievementsOpen, &U::achievementPanel1,
     &U::achievementPanel, nullptr, &U::panelIsHiddenTrue13, "DeactivateAchievementPanel", -1, nullptr},
    {"statistics", &Bar::statsButton, false, &U::statsOpen, &U::statsPanel1, &U::statsPanel, nullptr,
     &U::panelIsHiddenTrue9, "DeactivateStatsPanel", -1,
     [](PlayedGame& g) { return g.scene().stats->IsRoutineRunning("StatCheck"); }},
    {"settings", &Bar::settingsButton, false, &U::settingsOpen, &U::settingsPanel1, &U::settingsPanel, nullptr,
     &U::panelIsHiddenTrue2, "DeactivateSettingsPanel", -1, nullptr},
    {"open-zoo sign", &Bar::improvementsSignButton, false, &U::improvementsSignOpen, &U::openZooPanel1,
     &U::openZooPanel, "PanelIsHidden2", &U::panelIsHiddenTrue1, "DeactivateOpenZooPanel", 5,
     [](PlayedGame& g) { return g.ui().IsRoutineRunning("OpenZooButtonUpdate"); }},
    {"trading-post sign", &Bar::tradingPostSignButton, false, &U::traderSignOpen, &U::openTradingPostPanel1,
     &U::openTradingPostPanel, "PanelIsHidden2", &U::panelIsHiddenTrue4, "DeactivateOpenTradingPostPanel", 6,
     [](PlayedGame& g) { return g.ui().IsRoutineRunning("TradePostButtonInteractableUpdate"); }},
};

}  // namespace

// Checks the steps in the order 3, 4, 5 and 6, 1, 2, since closing and reopening can only be tried
// once the panel is open. The button is pressed four times: open, close the earlier panel, close
// this one, reopen.
TEST(Toggles, TheSixStepsOfTheProtocol) {
    for (const ToggleCase& c : kToggles) {
        SCOPED_TRACE(c.name);
        PlayedGame game;
        UIManager& ui = game.ui();
        // Has to come before the first press: the improvements and trading-post rows press buttons
        // whose place is taken by the signs' buttons in a new game.
        if (c.bought) game.ShowBoughtButtons();
        Stats::speciesOwned = 3;  // the summary shows its blank row from three species on
        platform::Button* button = game.bar().*c.button;
        platform::ScreenObject* root = ui.*c.root;  // null while its feature is not built
        platform::Animator* animator = ui.*c.animator;

        // 3: two panels earlier in the chain are open; the toggle closes the first only.
        ui.StatuePanelOpen();
        // With both open, one press can show that the chain closes a single panel at a time: the
        // statue panel goes, this one stays for the second press to close.
        ui.NotEnoughGemsPanelOpen();
        ASSERT_TRUE(game.Press(button));
        EXPECT_FALSE(UIManager::statuePanelOpen);
        EXPECT_TRUE(UIManager::notEnoughGemsPanelBool);
        // 4: flag, root, slide in.
        EXPECT_TRUE(*c.flag);
        if (root) { EXPECT_TRUE(Shown(root)); }
        if (c.slideIn && animator) { EXPECT_FALSE(SlidOut(animator, c.slideIn)); }
        // 5 and 6: its refresh, its picture tinted orange.
        if (c.refreshed) { EXPECT_TRUE(c.refreshed(game)); }
        if (c.image >= 0) { EXPECT_TRUE(game.Orange(c.image)); }

        // 1: pressed while open, it only runs the chain, which closes the earlier panel first.
        ASSERT_TRUE(game.Press(button));
        // The second press is spent on the not-enough-gems panel, so the toggle's own flag is
        // still true after it.
        EXPECT_FALSE(UIManager::notEnoughGemsPanelBool);
        EXPECT_TRUE(*c.flag);
        // Nothing earlier in the chain is open now, so the third press reaches the toggle's own
        // panel and closes it.
        ASSERT_TRUE(game.Press(button));
        EXPECT_FALSE(*c.flag);
        if (c.image >= 0) { EXPECT_TRUE(game.White(c.image)); }
        if (c.slideIn && animator) { EXPECT_TRUE(SlidOut(animator, c.slideIn)); }

        // 2: reopened while its slide-out's switch-off is pending, it stays.
        (ui.*c.slideOut)();
        // The switch-off is pending while the flag is already false, so the next press counts as
        // an opening and has to cancel the routine.
        EXPECT_TRUE(ui.IsRoutineRunning(c.switchOff));
        // Well inside the delay of these panels, which is 0.4 or 0.5 s, so the reopening comes
        // before the switch-off.
        game.Advance(0.1);
        ASSERT_TRUE(game.Press(button));
        EXPECT_FALSE(ui.IsRoutineRunning(c.switchOff));
        // Now 0.1 + 0.6 = 0.7 s after the slide-out, beyond the longest of these delays. A
        // switch-off that had not been stopped would have hidden the reopened root.
        game.Advance(0.6);
        EXPECT_TRUE(*c.flag);
        if (root) { EXPECT_TRUE(Shown(root)); }
    }
}

TEST(Toggles, TheSummaryShowsItsBlankRowFromThreeSpeciesAndStartsTheSkinsTutorialOnce) {
    struct Case {
        int owned;
        bool tutorialDone;
        bool blank, tutorial;
    };
    // Two and three species sit on either side of the blank row's limit, while the tutorial starts
    // in both. The third case shows that a completed tutorial stays off although the row is shown.
    const Case cases[] = {{2, false, false, true}, {3, false, true, true}, {40, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        PlayedGame game;
        Species& species = *game.scene().species;
        // The count and the tutorial flag are set before the press, because the opening is what
        // reads them.
        Stats::speciesOwned = c.owned;
        species.skinsTutorialCompleteBool = c.tutorialDone;
        ASSERT_TRUE(game.Press(game.bar().animalSummaryButton));
        EXPECT_EQ(Shown(game.scene().animalUnlock->animalSummaryBlankAnimalPanel), c.blank);
        EXPECT_EQ(species.skinsTutorialActiveBool, c.tutorial);
    }
}

TEST(Signs, TheirButtonsFollowCashEverySecondWhileTheSignIsOpen) {
    struct Case {
        const char* sign;
        platform::Button* Bar::*toggle;
        platform::Button* U::*buyButton;
        // The threshold itself is enough to enable the button; below is a hundredth less. Floats
        // near 50000 are about 0.004 apart, so 49999.99f is still distinct from 50000.0f, but a
        // much smaller gap would be rounded away.
        float below, threshold;
    };
    const Case cases[] = {
        {"open zoo", &Bar::improvementsSignButton, &U::openZooButton, 199.99f, 200.0f},
        {"trading post", &Bar::tradingPostSignButton, &U::openTradePostButton, 49999.99f, 50000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        PlayedGame game;
        platform::Button* buy = game.ui().*c.buyButton;
        // Cash is set short before the sign opens, so the check right after the press shows the
        // update made on opening, not a later round of the loop.
        Money::cash = c.below;
        ASSERT_TRUE(game.Press(game.bar().*c.toggle));
        EXPECT_FALSE(buy->interactable);  // at once
        Money::cash = c.threshold;
        // Just short of the loop's first second: the cash is already enough, but the button has
        // not been looked at again. The next 0.03 s brings the total to 1.01 s and passes the
        // round.
        game.Advance(0.98);
        EXPECT_FALSE(buy->interactable);
        game.Advance(0.03);
        EXPECT_TRUE(buy->interactable);  // each second
        Money::cash = c.below;
        // Ends at 2.01 s after the opening, just past the second round, which takes the button
        // away again.
        game.Advance(1.0);
        EXPECT_FALSE(buy->interactable);
        // Closed, the loop stops and the button keeps its state; reopened, it follows at once.
        ASSERT_TRUE(game.Press(game.bar().*c.toggle));
        Money::cash = c.threshold;
        // Two whole periods of the loop, so a loop still running after the close would have
        // enabled the button.
        game.Advance(2.0);
        EXPECT_FALSE(buy->interactable);
        ASSERT_TRUE(game.Press(game.bar().*c.toggle));
        EXPECT_TRUE(buy->interactable);
    }
}

// The first press spends the armed gift and leaves the settings closed; the second one opens them
// normally.
TEST(Settings, AnArmedAttentionGiftShowsTheFreeGiftInsteadOnce) {
    PlayedGame game;
    UIManager& ui = game.ui();
    // Armed directly on Help; the press below is expected to clear it, which is what makes the
    // gift come once.
    game.scene().help->settingsGiftBool = true;
    ASSERT_TRUE(game.Press(game.bar().settingsButton));
    EXPECT_FALSE(UIManager::settingsOpen);
    EXPECT_FALSE(Shown(ui.settingsPanel1));
    EXPECT_TRUE(Shown(ui.freeGiftPanel1));
    EXPECT_FALSE(SlidOut(ui.freeGiftPanel, "PanelIsHidden2"));
    EXPECT_FALSE(game.scene().help->settingsGiftBool);
    // The gift panel has not been dismissed here, and the same button still opens the settings.
    ASSERT_TRUE(game.Press(game.bar().settingsButton));
    EXPECT_TRUE(UIManager::settingsOpen);
    EXPECT_TRUE(Shown(ui.settingsPanel1));
    // Game services only where the platform has them; this one has the local client.
    EXPECT_TRUE(Shown(ui.googlePlayButtonObject));
}
