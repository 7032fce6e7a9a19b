// The close chain: only the first open panel of its fixed order closes, by the back key, the
// on-screen back control or a toggle; each closing step hides its panel, clears its flag and gives
// its bottom-bar picture its closed tint back; with no panel open the back key quits (and the quit
// saves) while the on-screen control does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FixedFrames.h"
#include "interface/UIManager.h"
#include "interface/PanelGame.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/System.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;
using platform::System;

namespace {

// The panel's name serves the failure messages. The flag is a static member, so its address can
// stand in a table that exists before any game does.
struct Link {
    const char* panel;
    bool* open;
};

// The chain's order, without the side game's panel (its flag is its own component's; its place
// is checked on its own).
const Link kChain[] = {
    {"statues", &UIManager::statuePanelOpen},
    {"not enough gems", &UIManager::notEnoughGemsPanelBool},
    {"skin unlock", &UIManager::speciesUnlockPanelBool},
    {"species detail", &UIManager::animalDetailPanelBool},
    {"improvements", &UIManager::improvementsOpen},
    {"boosts", &UIManager::boostsOpen},
    {"trading post", &UIManager::traderOpen},
    {"achievements", &UIManager::achievementsOpen},
    {"statistics", &UIManager::statsOpen},
    {"game services", &UIManager::googlePlayPanelOpen},
    {"settings help", &UIManager::helpPanelOpen},
    {"credits", &UIManager::creditsPanelOpen},
    {"change log", &UIManager::changeLogPanelOpen},
    {"other games", &UIManager::otherGamesOpen},
    {"settings", &UIManager::settingsOpen},
    {"upgrades", &UIManager::upgradesOpen},
    {"challenge badges", &UIManager::challengeBadgePanelOpen},
    {"animal summary", &UIManager::animalSummaryOpen},
    {"rare-animal pick", &UIManager::pickRareAnimalPanelOpen},
    {"sell zoo", &UIManager::sellZooPanelOpen},
    {"rare-animal detail", &UIManager::rareAnimalDetailPanelOpen},
    {"rare animals", &UIManager::permanentUpgradesOpen},
    {"open-zoo sign", &UIManager::improvementsSignOpen},
    {"trading-post sign", &UIManager::traderSignOpen},
    {"welcome back", &UIManager::welcomeBackPanelOpen},
    {"challenge prizes", &UIManager::challengePrizeDetailsPanelOpen},
    {"challenge start confirmation", &UIManager::challengeStartAreYouSureOpen},
    {"challenge progress", &UIManager::challengeProgressPanelOpen},
    {"challenge start", &UIManager::challengeStartPanelOpen},
};

}  // namespace

// The position in the table is the rule under test. Panels that lie on top of another come before
// it, such as credits before settings and the rare-animal detail before the rare animals, so the
// upper one goes first.
TEST(CloseChain, EachPassClosesOnlyTheFirstOpenPanelOfItsOrder) {
    struct Control {
        const char* name;
        bool backKey;
    };
    // The two ways in must walk the same order. They differ only when nothing is left to close.
    for (const Control control : {Control{"back key", true}, Control{"on-screen back control", false}}) {
        SCOPED_TRACE(control.name);
        PlayedGame game;
        // Sets just the flags and shows no panel: the chain decides by the flags, and each step
        // has to cope with a panel that is not on screen.
        for (const Link& l : kChain) *l.open = true;
        for (std::size_t pass = 0; pass < std::size(kChain); ++pass) {
            SCOPED_TRACE(kChain[pass].panel);
            if (control.backKey) game.PressBack();
            else ASSERT_TRUE(game.Press(game.bar().backButton));
            // Checks the whole table after every pass, so closing two panels at once fails as
            // surely as closing the wrong one. After pass 0 the statues' flag alone is down; after
            // pass 14, the settings, everything from the upgrades on is still open.
            for (std::size_t k = 0; k < std::size(kChain); ++k)
                EXPECT_EQ(*kChain[k].open, k > pass) << kChain[k].panel;
            EXPECT_FALSE(System::quitRequested);
            // The request must be used up by the pass that served it; if it stayed set, it could
            // act again in the next one.
            EXPECT_FALSE(game.ui().backButtonBool);
        }
        // Nothing open: the back key quits, the on-screen control does nothing.
        if (control.backKey) game.PressBack();
        else ASSERT_TRUE(game.Press(game.bar().backButton));
        // The quit is expected for the back key alone, so the control's own flag doubles as the
        // expected value.
        EXPECT_EQ(System::quitRequested, control.backKey);
        EXPECT_FALSE(game.ui().backButtonBool);
    }
}

TEST(CloseChain, TheSideGamePanelHasItsPlaceBetweenTheTradingPostSignAndTheWelcomeBack) {
    PlayedGame game;
    Stats& stats = *game.scene().stats;
    // This flag belongs to the Stats object of one game, unlike the static flags of the table
    // above, so it can be set only once a game exists.
    stats.cthulhuPanelOpen = true;
    UIManager::traderSignOpen = true;
    UIManager::welcomeBackPanelOpen = true;
    game.PressBack();
    EXPECT_FALSE(UIManager::traderSignOpen);
    EXPECT_TRUE(UIManager::welcomeBackPanelOpen);
    // The side game's own close (which clears its flag) comes with the side game; the welcome-back
    // panel waits behind it, and the back key never quits while it is open.
    game.PressBack();
    // The second press stops at the side game's place. Had the chain skipped that open flag, the
    // welcome-back panel would have closed here.
    EXPECT_TRUE(UIManager::welcomeBackPanelOpen);
    EXPECT_FALSE(System::quitRequested);
}

namespace {

// One panel opened as the game opens it, then closed by the back key.
struct StepCase {
    // The steps are plain function pointers that receive the game, because the table is built once
    // and each case runs in a new game.
    const char* panel;
    void (*open)(PlayedGame&);
    // Has to be true after opening and false right after the back key, even for a panel that is
    // still sliding out.
    bool* flag;
    platform::ScreenObject* (*root)(PlayedGame&);  // null while its feature is not built
    double slide;                                   // the switch-off delay; 0: hidden at once
    int image;                                      // the bottom-bar picture, -1 for none
    void (*alsoClosed)(PlayedGame&);                 // the step's further effects, or null
};

// A settings sub-panel, opened by its button on the settings panel.
template <int k>
void OpenSettingsSubPanel(PlayedGame& g) {
    // The sub-panels' buttons sit on the settings panel, so that has to be open first. The index
    // is a template parameter because StepCase takes a function pointer and a lambda that captured
    // k would not convert to one.
    ASSERT_TRUE(g.Press(g.bar().settingsButton));
    ASSERT_TRUE(g.Press(g.scene().settings.openButtons[k]));
}

// Run after a sub-panel's close. One press may take one link of the chain, so the settings beneath
// must keep both flag and panel.
void SettingsStayOpen(PlayedGame& g) {
    EXPECT_TRUE(UIManager::settingsOpen);
    EXPECT_TRUE(Shown(g.ui().settingsPanel1));
}

// The same rule for the panels lying over the rare animals. The bottom-bar picture must also keep
// its open tint, since its own panel has not closed.
void RareAnimalsStayOpen(PlayedGame& g) {
    EXPECT_TRUE(UIManager::permanentUpgradesOpen);
    EXPECT_TRUE(Shown(g.ui().permUpgradePanel1));
    EXPECT_TRUE(g.Orange(3));
}

const StepCase kSteps[] = {
    {"statues", [](PlayedGame& g) { g.ui().StatuePanelOpen(); }, &UIManager::statuePanelOpen,
     [](PlayedGame& g) { return g.ui().statuePanel; }, 0, -1, nullptr},
    {"not enough gems", [](PlayedGame& g) { g.ui().NotEnoughGemsPanelOpen(); }, &UIManager::notEnoughGemsPanelBool,
     [](PlayedGame& g) { return g.ui().notEnoughGemsPanel; }, 0, -1, nullptr},
    {"skin unlock (shown as the skin switch will show it)",
     [](PlayedGame& g) {
         // Both halves are set by hand: the flag is what the chain looks at, and the active object
         // is what the test watches disappear.
         UIManager::speciesUnlockPanelBool = true;
         g.ui().speciesUnlockPanel->SetActive(true);
     },
     &UIManager::speciesUnlockPanelBool, [](PlayedGame& g) { return g.ui().speciesUnlockPanel; }, 0, -1, nullptr},
    {"species detail", [](PlayedGame& g) { g.ui().AnimalDetailPanelOpen(); }, &UIManager::animalDetailPanelBool,
     [](PlayedGame& g) { return g.ui().animalDetailPanel; }, 0, -1, nullptr},
    {"improvements",
     [](PlayedGame& g) {
         // The improvements button has to be on the bar before it can be pressed; the trading
         // post's case needs the same preparation.
         g.ShowBoughtButtons();
         ASSERT_TRUE(g.Press(g.bar().improvementsButton));
     },
     &UIManager::improvementsOpen, [](PlayedGame&) -> platform::ScreenObject* { return nullptr; }, 0.5, 1, nullptr},
    {"boosts", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().boostsButton)); }, &UIManager::boostsOpen,
     [](PlayedGame& g) { return g.ui().boostsPanel1; }, 0.5, 2,
     [](PlayedGame&) { EXPECT_EQ(Boosts::timerRefresh, 5); }},
    {"trading post",
     [](PlayedGame& g) {
         g.ShowBoughtButtons();
         ASSERT_TRUE(g.Press(g.bar().tradingPostButton));
     },
     &UIManager::traderOpen, [](PlayedGame& g) { return g.ui().tradingPostPanel1; }, 0.5, 4, nullptr},
    {"achievements",
     [](PlayedGame& g) {
         ASSERT_TRUE(g.Press(g.bar().achievementsButton));
         // Puts the panel on the tab that is not its default, so that the check after closing can
         // see the goals tab brought back.
         g.ui().achievementAnimalPanel->SetActive(true);  // the animals tab current
         g.ui().achievementGoalsPanel->SetActive(false);
     },
     &UIManager::achievementsOpen, [](PlayedGame& g) { return g.ui().achievementPanel1; }, 0, -1,
     [](PlayedGame& g) {  // the goals tab shows at the next open
         EXPECT_TRUE(Shown(g.ui().achievementGoalsPanel));
         EXPECT_FALSE(Shown(g.ui().achievementAnimalPanel));
     }},
    {"statistics", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().statsButton)); }, &UIManager::statsOpen,
     [](PlayedGame& g) { return g.ui().statsPanel1; }, 0, -1,
     [](PlayedGame& g) { EXPECT_FALSE(g.scene().stats->IsRoutineRunning("StatCheck")); }},
    {"game services", [](PlayedGame& g) { g.ui().GooglePlayPanelOpen(); }, &UIManager::googlePlayPanelOpen,
     [](PlayedGame& g) { return g.ui().googlePlayPanel; }, 0, -1,
     [](PlayedGame& g) { EXPECT_FALSE(g.ui().IsRoutineRunning("GooglePlayPanelUpdateFunction")); }},
    {"settings help", OpenSettingsSubPanel<0>, &UIManager::helpPanelOpen,
     [](PlayedGame& g) { return g.ui().settingsHelpPanel; }, 0, -1, SettingsStayOpen},
    {"credits", OpenSettingsSubPanel<1>, &UIManager::creditsPanelOpen,
     [](PlayedGame& g) { return g.ui().creditsPanel; }, 0, -1, SettingsStayOpen},
    {"change log", OpenSettingsSubPanel<2>, &UIManager::changeLogPanelOpen,
     [](PlayedGame& g) { return g.ui().changeLogPanel; }, 0, -1, SettingsStayOpen},
    {"other games", OpenSettingsSubPanel<3>, &UIManager::otherGamesOpen,
     [](PlayedGame& g) { return g.ui().otherGamesPanel; }, 0, -1, SettingsStayOpen},
    {"settings", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().settingsButton)); }, &UIManager::settingsOpen,
     [](PlayedGame& g) { return g.ui().settingsPanel1; }, 0, -1, nullptr},
    {"upgrades", [](PlayedGame& g) { g.ui().IsHiddenFalse(); }, &UIManager::upgradesOpen,
     [](PlayedGame&) -> platform::ScreenObject* { return nullptr; }, 0, -1, nullptr},
    {"challenge badges", [](PlayedGame& g) { g.ui().ChallengeBadgePanelOpen(); }, &UIManager::challengeBadgePanelOpen,
     [](PlayedGame& g) { return g.ui().challengeBadgePanel; }, 0, -1, nullptr},
    {"animal summary", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().animalSummaryButton)); },
     &UIManager::animalSummaryOpen, [](PlayedGame& g) { return g.ui().animalSummaryPanel1; }, 0.4, 0, nullptr},
    {"rare-animal pick (shown as the offers will show it)",
     [](PlayedGame& g) {
         UIManager::pickRareAnimalPanelOpen = true;
         g.ui().pickRareAnimalPanel->SetActive(true);
     },
     &UIManager::pickRareAnimalPanelOpen, [](PlayedGame& g) { return g.ui().pickRareAnimalPanel; }, 0, -1, nullptr},
    {"sell zoo over the rare animals",
     [](PlayedGame& g) {
         ASSERT_TRUE(g.OpenSellZooPanel());
         // Leaves the confirmation showing on top, to check that closing the sale takes it along
         // and does not leave it for the next opening.
         g.scene().sellZoo.confirmPanel->SetActive(true);
     },
     &UIManager::sellZooPanelOpen, [](PlayedGame& g) { return g.ui().sellZooPanel; }, 0, -1,
     [](PlayedGame& g) {
         EXPECT_FALSE(g.scene().sellZoo.confirmPanel->activeSelf());
         RareAnimalsStayOpen(g);
     }},
    {"rare-animal detail with its burst",
     [](PlayedGame& g) {
         ASSERT_TRUE(g.Press(g.bar().rareAnimalsButton));
         ASSERT_TRUE(g.Press(g.scene().rareAnimalsPanel.detailButtons[18]));
         // The burst has two parts, the panel and its running routine. Both are started here
         // because the close has to hide the one and end the other.
         g.ui().burstPanel->SetActive(true);
         g.ui().StartBurstAnimation();
     },
     &UIManager::rareAnimalDetailPanelOpen, [](PlayedGame& g) { return g.ui().rareAnimalDetailPanel; }, 0, -1,
     [](PlayedGame& g) {
         EXPECT_FALSE(Shown(g.ui().burstPanel));
         EXPECT_FALSE(g.ui().IsRoutineRunning("BurstAnimation"));
         RareAnimalsStayOpen(g);
     }},
    {"rare animals", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().rareAnimalsButton)); },
     &UIManager::permanentUpgradesOpen, [](PlayedGame& g) { return g.ui().permUpgradePanel1; }, 0.4, 3, nullptr},
    {"open-zoo sign", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().improvementsSignButton)); },
     &UIManager::improvementsSignOpen, [](PlayedGame& g) { return g.ui().openZooPanel1; }, 0.5, 5,
     [](PlayedGame& g) { EXPECT_FALSE(g.ui().IsRoutineRunning("OpenZooButtonUpdate")); }},
    {"trading-post sign", [](PlayedGame& g) { ASSERT_TRUE(g.Press(g.bar().tradingPostSignButton)); },
     &UIManager::traderSignOpen, [](PlayedGame& g) { return g.ui().openTradingPostPanel1; }, 0.5, 6,
     [](PlayedGame& g) { EXPECT_FALSE(g.ui().IsRoutineRunning("TradePostButtonInteractableUpdate")); }},
    {"welcome back after 400 s away",
     [](PlayedGame& g) {
         // Opened before the pause, so that the whole absence of 400 s is spent with an open zoo.
         OpenZoo::zooIsOpen = true;
         g.Pause();
         g.clock().Jump(400.0);
         g.Resume();
         g.Advance(1.0);  // slid in
     },
     &UIManager::welcomeBackPanelOpen, [](PlayedGame& g) { return g.ui().idlePanel1; }, 0.5, -1, nullptr},
    {"challenge prizes", [](PlayedGame& g) { g.ui().ChallengePrizeDetailPanelOpen(); },
     &UIManager::challengePrizeDetailsPanelOpen, [](PlayedGame& g) { return g.ui().challengePrizeDetailPanel; }, 0, -1,
     nullptr},
    {"challenge start confirmation", [](PlayedGame& g) { g.ui().ChallengeStartAreYouSureOpen(); },
     &UIManager::challengeStartAreYouSureOpen, [](PlayedGame& g) { return g.ui().challengeStartAreYouSurePanel; }, 0,
     -1, nullptr},
    {"challenge progress", [](PlayedGame& g) { g.ui().ChallengeProgressPanelOpen(); },
     &UIManager::challengeProgressPanelOpen, [](PlayedGame& g) { return g.ui().challengeProgressPanel; }, 0, -1,
     nullptr},
    {"challenge start", [](PlayedGame& g) { g.ui().ChallengeStartPanelOpen(); }, &UIManager::challengeStartPanelOpen,
     [](PlayedGame& g) { return g.ui().challengeStartPanel; }, 0, -1, nullptr},
};

}  // namespace

// Each case goes through opening, one back key and the state left behind. The table chooses which
// checks apply: no root skips the visibility checks, and image -1 skips the tint checks.
TEST(CloseChain, EachClosingStepHidesItsPanelAndGivesItsPictureTheClosedTint) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.panel);
        PlayedGame game;
        c.open(game);
        // Looked up after the opening and kept, so the same object is examined before and after
        // the close.
        platform::ScreenObject* root = c.root(game);
        ASSERT_TRUE(*c.flag);
        if (root) { ASSERT_TRUE(Shown(root)); }
        // Orange is the tint of an open panel's picture and white that of a closed one. Seeing
        // orange first keeps the later check for white from passing on a picture that never
        // changed.
        if (c.image >= 0) { EXPECT_TRUE(game.Orange(c.image)); }
        game.PressBack();
        // The flag and the tint change with the press itself; only the panel's root may lag behind
        // while it slides.
        EXPECT_FALSE(*c.flag);
        if (c.image >= 0) { EXPECT_TRUE(game.White(c.image)); }
        // With a slide of 0 this part is skipped, so the panel has to be hidden without further
        // time passing. The boosts, with 0.5 s, must still show here and be gone half a second
        // later.
        if (root && c.slide > 0) {
            // It slides out first; its root goes once the delay has passed.
            EXPECT_TRUE(Shown(root));
            game.Advance(c.slide);
        }
        if (root) { EXPECT_FALSE(Shown(root)); }
        if (c.alsoClosed) c.alsoClosed(game);
        EXPECT_FALSE(System::quitRequested);
        EXPECT_FALSE(game.ui().backButtonBool);
        // The click-off object must go with the panel and not stay on screen after it.
        EXPECT_FALSE(Shown(game.ui().clickOff));
    }
}

TEST(CloseChain, SettingsWithCreditsThenTheStatisticsButton) {
    PlayedGame game;
    ASSERT_TRUE(game.Press(game.bar().settingsButton));
    ASSERT_TRUE(game.Press(game.scene().settings.openButtons[1]));  // credits
    ASSERT_TRUE(UIManager::creditsPanelOpen);
    // The statistics' toggle runs the chain once: it closes only the credits.
    ASSERT_TRUE(game.Press(game.bar().statsButton));
    // Credits come before settings in the chain, so the single pass made by the toggle ends there.
    // The settings stay open and the statistics open as well.
    EXPECT_FALSE(UIManager::creditsPanelOpen);
    EXPECT_TRUE(UIManager::settingsOpen);
    EXPECT_TRUE(UIManager::statsOpen);
    EXPECT_TRUE(Shown(game.ui().settingsPanel1));
    EXPECT_TRUE(Shown(game.ui().statsPanel1));
    // Statistics stand before settings in the order, so they close first although both are open;
    // the next press then takes the settings.
    game.PressBack();
    EXPECT_FALSE(UIManager::statsOpen);
    EXPECT_TRUE(UIManager::settingsOpen);
    game.PressBack();
    EXPECT_FALSE(UIManager::settingsOpen);
    EXPECT_FALSE(Shown(game.ui().settingsPanel1));
    EXPECT_FALSE(System::quitRequested);
}

// Guards against a back request that outlives its press. Left set, it would meet an empty chain at
// the next toggle, and an empty chain reached by the back key means quitting.
TEST(CloseChain, TheBackKeyAfterAClosedStatuePanelLeavesNoQuitBehind) {
    PlayedGame game;
    game.ShowBoughtButtons();
    game.ui().StatuePanelOpen();
    game.PressBack();
    EXPECT_FALSE(UIManager::statuePanelOpen);
    // The improvements' toggle runs the chain with nothing open: it opens and does not quit.
    ASSERT_TRUE(game.Press(game.bar().improvementsButton));
    EXPECT_TRUE(UIManager::improvementsOpen);
    EXPECT_TRUE(game.Orange(1));
    EXPECT_FALSE(System::quitRequested);
}

TEST(CloseChain, TheSummaryButtonUnderTheSpeciesDetailClosesTheDetailOnly) {
    PlayedGame game;
    ASSERT_TRUE(game.Press(game.bar().animalSummaryButton));
    game.ui().AnimalDetailPanelOpen();
    // The button's toggle runs the chain first, and the species detail comes before the summary in
    // it. That pass is spent on the detail, so the summary stays open with its orange picture
    // although its own button was pressed.
    ASSERT_TRUE(game.Press(game.bar().animalSummaryButton));
    EXPECT_FALSE(UIManager::animalDetailPanelBool);
    EXPECT_FALSE(Shown(game.ui().animalDetailPanel));
    EXPECT_TRUE(UIManager::animalSummaryOpen);
    EXPECT_TRUE(Shown(game.ui().animalSummaryPanel1));
    EXPECT_TRUE(game.Orange(0));
}

TEST(CloseChain, ChallengePanelsRunTheChainOnlyWhenTheyOpen) {
    struct Case {
        const char* panel;
        // A member pointer, so that the same steps can be run for both panels.
        void (UIManager::*open)();
        bool* flag;
    };
    const Case cases[] = {
        {"challenge start", &UIManager::ChallengeStartPanelOpen, &UIManager::challengeStartPanelOpen},
        {"challenge progress", &UIManager::ChallengeProgressPanelOpen, &UIManager::challengeProgressPanelOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        PlayedGame game;
        UIManager& ui = game.ui();
        // The statue panel is first in the chain, so it is the one that any pass would close. That
        // makes it a good marker of whether a pass ran.
        ui.StatuePanelOpen();
        (ui.*c.open)();  // closes the statue panel, the first open one
        EXPECT_FALSE(UIManager::statuePanelOpen);
        EXPECT_TRUE(*c.flag);
        // Opened again on top of the challenge panel, whose flag stays up. The second call finds
        // its panel already open and must leave the statues alone.
        ui.StatuePanelOpen();
        (ui.*c.open)();  // already open: nothing else closes
        EXPECT_TRUE(UIManager::statuePanelOpen);
        EXPECT_TRUE(*c.flag);
    }
}

TEST(CloseChain, TheUpgradePanelOpensOverTheOthersWithoutClosingThem) {
    PlayedGame game;
    ASSERT_TRUE(game.Press(game.bar().animalSummaryButton));
    game.ui().StatuePanelOpen();
    // Despite its name, this is the call that opens the upgrade panel and raises upgradesOpen.
    // Unlike the toggles it runs no close chain, so three panels are open together afterwards.
    game.ui().IsHiddenFalse();
    EXPECT_TRUE(UIManager::upgradesOpen);
    EXPECT_TRUE(UIManager::animalSummaryOpen);
    EXPECT_TRUE(UIManager::statuePanelOpen);
    // Its close: the flag goes and its switch-off runs.
    game.ui().UpgradeManagerClose();
    EXPECT_FALSE(UIManager::upgradesOpen);
    // The flag falls at once, but the object is switched off by a routine that is still waiting at
    // this point.
    EXPECT_TRUE(game.ui().IsRoutineRunning("DeactivateObject"));
    EXPECT_TRUE(UIManager::animalSummaryOpen);
}

TEST(CloseChain, EveryStatueAtItsTopLevelLogsAtEachOpening) {
    PlayedGame game;
    // A reference to the game's own list, so the changes made between the openings are the levels
    // the next opening sees.
    std::vector<int>& levels = game.scene().events->statueLevel;
    auto countLines = [] {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of lines with exactly this
        // text.
        for (const platform::Log::Line& line : platform::Log::Recent()) n += line.text == "Statues Maxed";
        return n;
    };
    // Eight statues at level 6, then the last one lowered to 5: a single statue below the top must
    // be enough to keep the line out of the log.
    levels.assign(8, 6);
    levels[7] = 5;
    game.ui().StatuePanelOpen();
    EXPECT_EQ(countLines(), 0);
    game.ui().StatuePanelClose();
    levels[7] = 6;
    game.ui().StatuePanelOpen();
    game.ui().StatuePanelClose();
    game.ui().StatuePanelOpen();
    // Two openings with all statues at 6 give two lines. The message belongs to the opening and is
    // not limited to the first time.
    EXPECT_EQ(countLines(), 2);
    EXPECT_TRUE(Shown(game.ui().statuePanel));
}

TEST(CloseChain, TheBackKeyWithNothingOpenEndsTheRunAndTheQuitSaves) {
    PlayedGame game;
    const std::string save = platform::Files::PathOf("/playerInfo.dat");
    // Removes any save already there, so that a file found at the end can only have been written
    // by the quit.
    platform::Files::Delete(save);
    const std::uint64_t before = game.engine().frameCount();
    platform::Input::backKeyDown = true;  // held: every frame of the run sees it
    // Ten seconds are allowed, but the run has to stop after a single frame because that frame
    // asks to quit.
    app::RunFixedFrames(game.game(), 10.0);
    // The key state is static, so it must be released by hand; otherwise later frames, in this
    // test or the next, would still see it held.
    platform::Input::backKeyDown = false;
    EXPECT_TRUE(System::quitRequested);
    EXPECT_EQ(game.engine().frameCount(), before + 1) << "the run ends at the frame that asked to quit";
    // Asking to quit saves nothing by itself. The file appears only once Quit has run, so a caller
    // of the frame loop has to follow it with the quit path.
    EXPECT_FALSE(platform::Files::Exists(save));
    game.Quit();  // the quit path the runs take once their frames end
    EXPECT_TRUE(platform::Files::Exists(save));
}
