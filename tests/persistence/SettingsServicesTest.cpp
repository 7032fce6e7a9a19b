// The consent question, the settings' links, the battery saver and the beta-tester reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/Help.h"
#include "persistence/SaveLoad.h"
#include "persistence/ServicesSupport.h"
#include "platform/Attribution.h"
#include "platform/GameServices.h"
#include "platform/System.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using services_support::OpenSettings;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

// The tick box is a toggle that gates the play button, and agreeing checks the tick again for
// itself. The attribution service is not called until the agreement has gone through.
TEST(Consent, ThePlayButtonWaitsForTheTickAndTickingTwiceTakesItBack) {
    GameFixture game;
    const app::ConsentPanelView& v = game.scene().consent;
    SaveLoad& sl = *game.scene().saveLoad;
    ASSERT_TRUE(v.panel->activeSelf());
    EXPECT_FALSE(v.checkMark->activeSelf());
    // Press reports whether the button took the press, so false is the expected answer while the
    // box is unticked.
    EXPECT_FALSE(game.Press(v.playButton));
    ASSERT_TRUE(game.Press(v.checkBox));
    EXPECT_TRUE(sl.GDPRCheckMarkBool);
    EXPECT_TRUE(v.checkMark->activeSelf());
    EXPECT_TRUE(v.playButton->interactable);
    ASSERT_TRUE(game.Press(v.checkBox));
    EXPECT_FALSE(sl.GDPRCheckMarkBool);
    EXPECT_FALSE(v.checkMark->activeSelf());
    EXPECT_FALSE(game.Press(v.playButton));
    // Whatever presses play without the tick is not an agreement.
    sl.GDPRAgree();
    // The tick was taken back above, so the direct call, which goes around the disabled button,
    // must leave both the flag and the panel as they were.
    EXPECT_FALSE(sl.GDPRBool);
    EXPECT_TRUE(v.panel->activeSelf());
    EXPECT_TRUE(platform::Attribution::calls.empty());
    ASSERT_TRUE(game.AcceptConsent());
    EXPECT_TRUE(sl.GDPRBool);
    EXPECT_FALSE(v.panel->activeSelf());
    EXPECT_FALSE(v.background->activeSelf());
    // The list was empty just before the agreement, so both calls come from it.
    EXPECT_EQ(platform::Attribution::calls.size(), 2u);
}

// Reset starts a new game, but the player's answer to the consent question is not part of what it
// clears.
TEST(Consent, ANewGameKeepsTheAgreement) {
    GameFixture game;
    ASSERT_TRUE(game.AcceptConsent());
    game.scene().saveLoad->Reset();
    EXPECT_TRUE(game.scene().saveLoad->GDPRBool);
}

// The backup is saved while the question is still open. Restoring it must neither count as an
// answer nor lose the sign-in made at launch.
TEST(Consent, ARestoreOfTheBackupKeepsAnUnansweredQuestionAndTheSignedInPlayer) {
    GameFixture game;
    // The sign-in is looked for only after one frame has run.
    game.Frames(1);
    ASSERT_TRUE(platform::GameServices::IsSignedIn());
    SaveLoad& sl = *game.scene().saveLoad;
    // The location is switched first so that the next Save goes to the backup instead of the main
    // file.
    sl.SaveLocationChangeToBackup();
    sl.Save();
    ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
    ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
    game.Frames(1);
    // The views and the save object are fetched from the scene again, so the checks look at what
    // is there after the restore.
    const app::ConsentPanelView& v = game.scene().consent;
    EXPECT_TRUE(v.panel->activeSelf());
    EXPECT_TRUE(v.background->activeSelf());
    EXPECT_TRUE(platform::Attribution::calls.empty());
    EXPECT_TRUE(game.scene().saveLoad->googlePlayServicesInitiated);
    EXPECT_TRUE(platform::GameServices::IsSignedIn());
    ASSERT_TRUE(game.AcceptConsent());
    // Exactly two, as in a launch without a restore: loading the backup adds no calls of its own.
    EXPECT_EQ(platform::Attribution::calls.size(), 2u);
}

TEST(Settings, LinksOpenTheConfiguredPages) {
    struct Case {
        const char* why;
        // A plain function pointer is enough because none of the lambdas captures anything.
        bool (*open)(GameFixture&);
        std::string url;
    };
    const Case cases[] = {
        {"end-user agreement", [](GameFixture& g) { return g.Press(g.scene().consent.endUserAgreementButton); },
         "https://pellbrook.example.org/end-user-agreement"},
        {"privacy policy", [](GameFixture& g) { return g.Press(g.scene().consent.privacyPolicyButton); },
         "https://pellbrook.example.org/privacy-policy"},
        {"players' forum", [](GameFixture& g) { g.scene().saveLoad->RedditLink(); return true; },
         "https://pellbrook.example.org/forum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_TRUE(c.open(game));
        // Comparing the whole list checks the address and also that one press opens one page; it
        // needs the list to be empty when each case starts.
        EXPECT_EQ(platform::System::openedUrls, std::vector<std::string>{c.url});
    }
}

// The folder outlives both launches, so the second game reads what the first one saved when it
// quit.
TEST(BatterySaver, ThirtyFramesAtOnceAndAgainAtTheNextLaunch) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.PressPlay());
        EXPECT_EQ(platform::System::targetFrameRate, 60);
        ASSERT_TRUE(OpenSettings(game));
        const app::ServicesSettingsView& v = game.scene().services;
        EXPECT_FALSE(v.batterySaverMark->activeSelf());
        ASSERT_TRUE(game.Press(v.batterySaverButton));
        EXPECT_EQ(platform::System::targetFrameRate, 30);
        EXPECT_TRUE(v.batterySaverMark->activeSelf());
        EXPECT_TRUE(game.scene().saveLoad->batterySaver);
        game.Quit();
    }
    // The frame rate is static and would still be 30 from the first game. Setting it to 60 makes
    // the 30 below proof that the second launch applied the saved setting.
    platform::System::targetFrameRate = 60;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_EQ(platform::System::targetFrameRate, 30);
        EXPECT_TRUE(game.scene().services.batterySaverMark->activeSelf());
        ASSERT_TRUE(OpenSettings(game));
        // The same button switches the saver off again, which puts the rate back to 60 at once.
        ASSERT_TRUE(game.Press(game.scene().services.batterySaverButton));
        EXPECT_EQ(platform::System::targetFrameRate, 60);
        EXPECT_FALSE(game.scene().services.batterySaverMark->activeSelf());
        EXPECT_FALSE(game.scene().saveLoad->batterySaver);
    }
}

// The routine is started by name in both launches. The panel comes up each time, but the gems are
// paid only while the reward is unclaimed.
TEST(BetaReward, ShownTwoSecondsAfterItsDelayAndPaidOnceAcrossAReload) {
    TempFolder dir;
    // Declared outside the first launch's scope because the second launch compares its loaded gems
    // with it.
    int gems = 0;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        SaveLoad& sl = *game.scene().saveLoad;
        const app::ServicesSettingsView& v = game.scene().services;
        sl.StartRoutine("BetaRewardDelay");
        // 1.9 seconds is just short of the delay and the further 0.2 makes 2.1, so the two checks
        // enclose the two-second mark.
        game.Advance(1.9);
        EXPECT_FALSE(v.betaRewardPanel->activeSelf());
        game.Advance(0.2);
        ASSERT_TRUE(v.betaRewardPanel->activeSelf());
        // Read right before the claim, so the difference of 50 is the reward alone.
        gems = Money::science;
        ASSERT_TRUE(game.Press(v.betaRewardClaimButton));
        EXPECT_EQ(Money::science, gems + 50);
        EXPECT_FALSE(v.betaRewardPanel->activeSelf());
        EXPECT_TRUE(sl.betaRewardClaimedBool);
        EXPECT_TRUE(v.betaRatePanel->activeSelf());
        // A second claim in the same run pays nothing.
        sl.BetaRewardClaim();
        EXPECT_EQ(Money::science, gems + 50);
        // This total already includes the reward. If the claim took 10 gems to 60, the next launch
        // must load 60 and still show 60 after its own claim.
        gems = Money::science;
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    SaveLoad& sl = *game.scene().saveLoad;
    const app::ServicesSettingsView& v = game.scene().services;
    EXPECT_TRUE(sl.betaRewardClaimedBool);
    sl.StartRoutine("BetaRewardDelay");
    game.Advance(2.1);
    // An earlier claim does not keep the panel away; pressing its button then just closes it
    // without paying.
    ASSERT_TRUE(v.betaRewardPanel->activeSelf());
    ASSERT_TRUE(game.Press(v.betaRewardClaimButton));
    EXPECT_EQ(Money::science, gems);
    EXPECT_FALSE(v.betaRewardPanel->activeSelf());
}

TEST(BetaReward, TheReviewOpensTheStorePageAndTheRatePromptIsNotOfferedAgain) {
    GameFixture game;
    const app::ServicesSettingsView& v = game.scene().services;
    // The rate prompt is switched on directly, so this test does not depend on the reward's delay
    // or claim.
    v.betaRatePanel->SetActive(true);
    ASSERT_TRUE(game.Press(v.betaReviewButton));
    EXPECT_EQ(platform::System::openedUrls, std::vector<std::string>{"market://details?id=org.example.pellbrook"});
    // Pressing review is enough to mark the player as having rated; the flag lives in the help
    // object, not with the reward.
    EXPECT_TRUE(game.scene().help->userRated);
    EXPECT_FALSE(v.betaRatePanel->activeSelf());
}
