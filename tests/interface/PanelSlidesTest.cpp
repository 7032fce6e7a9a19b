// The panels' slides: each slide-out switches its root off once its delay has passed, a slide-in
// within the delay keeps the panel (its pending switch-off stopped), the welcome-back panel's
// second of waiting, the upgrade panel's start and the rare-animal burst.
#include <gtest/gtest.h>

#include "interface/PanelGame.h"
#include "interface/UIManager.h"
#include "platform/Engine.h"
#include "simulation/OpenZoo.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;
using panel_testing::SlidOut;

namespace {

using U = UIManager;

// One panel's slide pair, held as pointers to members of UIManager so that one loop can run the
// same checks on a whole table of panels. A row names fields and methods rather than objects, so
// it can be applied to the new UIManager that comes with the game built for it.
struct SlideCase {
    const char* name;
    void (U::*in)();
    void (U::*out)();
    platform::ScreenObject* U::*root;
    platform::Animator* U::*animator;
    const char* parameter;
    // True when the slide-in call is expected to switch the root on by itself. When false, the
    // caller has to do it first, and the test's own slideIn does so.
    bool rootOnWithIn;
    // The name the pending switch-off runs under, as given to IsRoutineRunning. It is first
    // expected to be running, so a misspelt name fails there instead of slipping through the later
    // checks that expect it stopped.
    const char* switchOff;
    // Seconds from the slide-out to the root going off. It has to be longer than two frames,
    // because the test advances by the delay less two frames.
    double delay;
};

// Several rows use the same parameter name without clashing, since the name is read from the row's
// own animator. The method suffixes are not continuous: 7 and 15 have no row here.
const SlideCase kSlides[] = {
    {"improvements", &U::panelIsHiddenFalse, &U::panelIsHiddenTrue, &U::improvementPanel1, &U::improvementPanel,
     "PanelIsHidden", false, "DeactivateImprovementPanel", 0.5},
    {"open-zoo sign", &U::panelIsHiddenFalse1, &U::panelIsHiddenTrue1, &U::openZooPanel1, &U::openZooPanel,
     "PanelIsHidden2", false, "DeactivateOpenZooPanel", 0.5},
    {"settings", &U::panelIsHiddenFalse2, &U::panelIsHiddenTrue2, &U::settingsPanel1, &U::settingsPanel,
     "PanelIsHidden", false, "DeactivateSettingsPanel", 0.5},
    {"boosts", &U::panelIsHiddenFalse3, &U::panelIsHiddenTrue3, &U::boostsPanel1, &U::boostsPanel, "PanelIsHidden",
     false, "DeactivateBoostsPanel", 0.5},
    {"trading-post sign", &U::panelIsHiddenFalse4, &U::panelIsHiddenTrue4, &U::openTradingPostPanel1,
     &U::openTradingPostPanel, "PanelIsHidden2", false, "DeactivateOpenTradingPostPanel", 0.5},
    {"trading post", &U::panelIsHiddenFalse5, &U::panelIsHiddenTrue5, &U::tradingPostPanel1, &U::tradingPostPanel,
     "TradingPostIsHidden", false, "DeactivateTradingPostPanel", 0.5},
    {"free gift", &U::panelIsHiddenFalse6, &U::panelIsHiddenTrue6, &U::freeGiftPanel1, &U::freeGiftPanel,
     "PanelIsHidden2", true, "DeactivateFreeGiftPanel", 0.5},
    {"welcome", &U::panelIsHiddenFalse8, &U::panelIsHiddenTrue8, &U::welcomePanel1, &U::welcomePanel,
     "slideFromBottomIsHidden", false, "DeactivateWelcomePanel", 0.5},
    {"statistics", &U::panelIsHiddenFalse9, &U::panelIsHiddenTrue9, &U::statsPanel1, &U::statsPanel, "PanelIsHidden",
     false, "DeactivateStatsPanel", 0.5},
    {"ad gift", &U::panelIsHiddenFalse10, &U::panelIsHiddenTrue10, &U::freeGiftAdPanel1, &U::freeGiftAdPanel,
     "PanelIsHidden2", false, "DeactivateFreeGiftAdPanel", 0.5},
    {"daily gift", &U::panelIsHiddenFalse11, &U::panelIsHiddenTrue11, &U::dailyGiftPanel1, &U::dailyGiftPanel,
     "PanelIsHidden2", false, "DeactivateDailyGiftPanel", 0.5},
    {"mascot help", &U::panelIsHiddenFalse12, &U::panelIsHiddenTrue12, &U::helpPanel1, &U::helpPanel, "HelpIsHidden",
     true, "DeactivateHelpPanel", 0.5},
    {"achievements", &U::panelIsHiddenFalse13, &U::panelIsHiddenTrue13, &U::achievementPanel1, &U::achievementPanel,
     "PanelIsHidden", true, "DeactivateAchievementPanel", 0.5},
    {"achievement reward", &U::panelIsHiddenFalse14, &U::panelIsHiddenTrue14, &U::achievementRewardPanel1,
     &U::achievementRewardPanel, "PanelIsHidden2", true, "DeactivateAchievementRewardPanel", 0.15},
    {"animal donation", &U::panelIsHiddenFalse16, &U::panelIsHiddenTrue16, &U::animalDonationPanel1,
     &U::animalDonationPanel, "PanelIsHidden", true, "DeactivateAnimalDonationPanel", 0.4},
    {"animal summary", &U::panelIsHiddenFalse17, &U::panelIsHiddenTrue17, &U::animalSummaryPanel1,
     &U::animalSummaryPanel, "PanelIsHidden", true, "DeactivateAnimalSummaryPanel", 0.4},
    {"rare animals", &U::panelIsHiddenFalse18, &U::panelIsHiddenTrue18, &U::permUpgradePanel1, &U::permUpgradePanel,
     "PanelIsHidden", true, "DeactivatePermanentUpgradePanel", 0.4},
    {"per-species upgrades", &U::IsHiddenFalse, &U::IsHiddenTrue, &U::upgradePanel1, &U::upgradePanel, "isHidden",
     true, "DeactivateObject", 0.25},
};

// The margin around a delay is counted in these frames: two frames before its end the root must
// still be on, and at its end it must be off.
constexpr double kFrame = testing_support::GameFixture::kFrame;

}  // namespace

// Runs two rounds on a new game for each row, so a routine left pending by one panel cannot
// disturb the next. The first round lets the switch-off come; the second interrupts it with
// another slide-in.
TEST(Slides, EachSwitchOffComesAfterItsDelayAndASlideInWithinItKeepsThePanel) {
    for (const SlideCase& c : kSlides) {
        SCOPED_TRACE(c.name);
        PlayedGame game;
        UIManager& ui = game.ui();
        platform::ScreenObject* root = ui.*c.root;  // null while its feature is not built
        // Where the root or the animator is null, the checks on it are skipped, but those on the
        // switch-off routine still run, so the row keeps testing the delay's start and its
        // cancelling.
        platform::Animator* animator = ui.*c.animator;
        // Used for the first showing and both later ones. The first round ends with the root off,
        // so rows whose slide-in does not switch it on need it switched on again here.
        auto slideIn = [&] {
            if (root && !c.rootOnWithIn) root->SetActive(true);  // as its callers show it
            (ui.*c.in)();
        };
        slideIn();
        if (root) { EXPECT_TRUE(Shown(root)); }
        if (animator) { EXPECT_FALSE(SlidOut(animator, c.parameter)); }

        (ui.*c.out)();
        // The parameter changes with the call itself, before time passes; the root follows only
        // after the delay, which leaves the panel visible while it moves out.
        if (animator) { EXPECT_TRUE(SlidOut(animator, c.parameter)); }
        EXPECT_TRUE(ui.IsRoutineRunning(c.switchOff));
        game.Advance(c.delay - 2 * kFrame);
        if (root) { EXPECT_TRUE(Shown(root)); }
        // These two frames complete the delay: for the achievement reward 0.15 s in all, for most
        // panels 0.5 s.
        game.Advance(2 * kFrame);
        if (root) { EXPECT_FALSE(Shown(root)); }
        EXPECT_FALSE(ui.IsRoutineRunning(c.switchOff));

        // Slid in again within the delay: the earlier slide-out's switch-off never comes.
        slideIn();
        (ui.*c.out)();
        // Halfway through the delay, 0.25 s of 0.5 s for example, the switch-off is still pending,
        // so the next slide-in has something to stop.
        game.Advance(c.delay / 2);
        slideIn();
        EXPECT_FALSE(ui.IsRoutineRunning(c.switchOff));
        // Goes well past the moment the stopped switch-off was due: with a delay of 0.5 s this
        // ends 0.75 s after the slide-out. A routine still alive would have hidden the root by
        // then.
        game.Advance(c.delay);
        if (root) { EXPECT_TRUE(Shown(root)); }
        if (animator) { EXPECT_FALSE(SlidOut(animator, c.parameter)); }
    }
}

TEST(Slides, TheWelcomeBackPanelSlidesInASecondAfterItIsAsked) {
    struct Case {
        const char* why;
        double dismissedAfter;
        bool slidIn;
    };
    const Case cases[] = {{"dismissed after half a second", 0.5, false}, {"dismissed after two seconds", 2.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayedGame game;
        UIManager& ui = game.ui();
        OpenZoo::zooIsOpen = true;
        game.Pause();
        // The clock moves while the game is paused, so the resume sees 400 s of absence. The two
        // assertions after it confirm that this is long enough for the panel to be asked for.
        game.clock().Jump(400.0);
        game.Resume();
        ASSERT_TRUE(UIManager::welcomeBackPanelOpen);
        ASSERT_TRUE(Shown(ui.idlePanel1));
        // The root is already on while the animator still reads hidden: the panel waits out of
        // view for its second.
        EXPECT_TRUE(SlidOut(ui.idlePanel, "PanelIsHidden2"));
        game.Advance(1.0 - 2 * kFrame);
        EXPECT_TRUE(SlidOut(ui.idlePanel, "PanelIsHidden2"));
        game.Advance(c.dismissedAfter - (1.0 - 2 * kFrame));
        // The parameter reads true for hidden, so it is negated before it is compared with slidIn.
        EXPECT_EQ(!SlidOut(ui.idlePanel, "PanelIsHidden2"), c.slidIn);
        ASSERT_TRUE(game.Press(game.scene().timeAway.welcomeBackButton));
        EXPECT_FALSE(UIManager::welcomeBackPanelOpen);
        // Long enough to outlast whatever was left of the one-second wait, so a slide-in that the
        // dismissal had failed to stop would show in the next check.
        game.Advance(2.0);
        EXPECT_TRUE(SlidOut(ui.idlePanel, "PanelIsHidden2"));  // a panel dismissed sooner never slides in
        EXPECT_FALSE(Shown(ui.idlePanel1));
    }
}

// Uses a bare engine with just the two panel fields wired by hand, so the parameter can be read
// both before and after start-up.
TEST(Slides, TheUpgradePanelStartsSlidOut) {
    platform::Engine engine;
    platform::ScreenObject* panel = engine.root().AddChild("UpgradePanel");
    UIManager* ui = engine.Add<UIManager>(nullptr);
    ui->upgradePanel = panel->AddAnimator();
    ui->upgradePanel1 = panel;
    EXPECT_FALSE(ui->upgradePanel->GetBool("isHidden"));
    engine.StartUp();
    EXPECT_TRUE(ui->upgradePanel->GetBool("isHidden"));
    EXPECT_TRUE(UIManager::statsCurrentZooOpen);  // the statistics' default tab
    // The static fields outlive this engine, and start-up has written to them; resetting them
    // keeps the change from reaching the next test.
    UIManager::ResetStatics();
}

TEST(Burst, OneDegreeEverySixteenMillisecondsUntilStopped) {
    PlayedGame game;
    UIManager& ui = game.ui();
    // A reference to the live angle, so each later check reads its current value.
    float& z = ui.burstTransform->localEulerAngles.z;
    ui.StartBurstAnimation();
    EXPECT_FLOAT_EQ(z, 1.0f);  // the first turn at once
    game.Frames(10);           // a frame is longer than 0.016 s: one turn each
    EXPECT_FLOAT_EQ(z, 11.0f);
    // The restart turns once at once as well: 11 + 1 + 10 frames = 22. If the first loop were
    // still running beside the new one, the ten frames would add 20 and give 32.
    ui.StartBurstAnimation();  // restarted, still one at a time
    game.Frames(10);
    EXPECT_FLOAT_EQ(z, 22.0f);
    ui.StopBurstAnimation();
    game.Frames(10);
    EXPECT_FLOAT_EQ(z, 22.0f);
}
