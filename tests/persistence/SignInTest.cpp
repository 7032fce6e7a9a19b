// Signing in to the game services: at start-up after the consent question (by what the save and
// the client remember), and with the sub-panel's sign-in/sign-out button.
#include <gtest/gtest.h>

#include <string>

#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "persistence/ServicesSupport.h"
#include "platform/Attribution.h"
#include "platform/GameServices.h"
#include "support/GameFixture.h"

using platform::GameServices;
using services_support::OpenGameServices;
using services_support::WriteClientRecord;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

struct LaunchCase {
    const char* why;
    bool savedBefore;        // an earlier launch saved (with the two flags below)
    bool consentGiven;
    bool noAutoSignIn;
    bool clientSignedIn;     // the client still has the player signed in
    bool signInFails;
    // Expected after the first frame:
    bool consentShown;
    bool attributionStarted;
    bool signedIn;
    bool flagAfter;          // googlePlayNoAutoSignIn
};

}  // namespace

TEST(SignIn, StartUpFollowsTheConsentTheSignInChoiceAndTheClient) {
    const LaunchCase cases[] = {
        {"first launch: consent asked, the local player signed in", false, false, false, false, false, true, false,
         true, false},
        {"first launch, the sign-in fails: automatic sign-in off", false, false, false, false, true, true, false,
         false, true},
        {"consent given before: attribution at once, signed in", true, true, false, false, false, false, true, true,
         false},
        {"automatic sign-in off: no sign-in", true, true, true, false, false, false, true, false, true},
        {"still signed in: the start-up never signs out", true, true, false, true, false, false, true, true, false},
        {"still signed in with automatic sign-in off: left signed in", true, true, true, true, false, false, true, true,
         true},
        {"consent not given before: asked again", true, false, false, false, false, true, false, true, false},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        if (c.savedBefore) {
            GameFixture first(FixtureOptions{.dataDir = dir.path()});
            SaveLoad& sl = *first.scene().saveLoad;
            sl.GDPRBool = c.consentGiven;
            sl.googlePlayNoAutoSignIn = c.noAutoSignIn;
            first.Quit();
        }
        WriteClientRecord(dir.path(), "Robin", c.clientSignedIn);
        GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
        GameServices::failNextSignIn = c.signInFails;
        game.StartUp();
        SaveLoad& sl = *game.scene().saveLoad;
        EXPECT_TRUE(sl.googlePlayServicesInitiated);
        EXPECT_TRUE(GameServices::Active());
        // The sign-in's result comes with the next frame, not inside the start-up.
        if (!c.clientSignedIn) EXPECT_FALSE(GameServices::IsSignedIn());
        game.Frames(1);
        EXPECT_EQ(game.scene().consent.panel->activeSelf(), c.consentShown);
        EXPECT_EQ(game.scene().consent.background->activeSelf(), c.consentShown);
        EXPECT_EQ(platform::Attribution::calls.size(), c.attributionStarted ? 2u : 0u);
        EXPECT_EQ(GameServices::IsSignedIn(), c.signedIn);
        EXPECT_EQ(sl.googlePlayNoAutoSignIn, c.flagAfter);
        if (c.signedIn) EXPECT_EQ(GameServices::UserName(), "Robin");
        // The client's debug log stays off: the player's log gets no line per call.
        EXPECT_FALSE(GameServices::debugLog);
        EXPECT_EQ(services_support::LogLinesStarting("Game services: "), 0);
    }
}

TEST(SignIn, TheStartUpSignInCallbackWritesTheSubPanelTexts) {
    struct Case {
        const char* why;
        bool fails;
        const char* button;
        const char* status;
    };
    const Case cases[] = {
        {"success", false, "Sign Out", "Signed in as: Robin"},
        {"failure", true, "Sign In", "Not signed in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        WriteClientRecord(dir.path(), "Robin", false);
        GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
        GameServices::failNextSignIn = c.fails;
        game.StartUp();
        game.Frames(1);
        EXPECT_EQ(game.scene().services.signInButtonText->text, c.button);
        EXPECT_EQ(game.scene().services.authStatus->text, c.status);
    }
}

TEST(SignIn, TheButtonSignsOutAndTheNextLaunchStaysSignedOutUntilTheButtonAgain) {
    TempFolder dir;
    WriteClientRecord(dir.path(), "Robin", false);
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.PressPlay());
        game.Frames(1);
        ASSERT_TRUE(GameServices::IsSignedIn());
        ASSERT_TRUE(OpenGameServices(game));
        const app::ServicesSettingsView& v = game.scene().services;
        EXPECT_EQ(v.signInButtonText->text, "Sign Out");
        EXPECT_EQ(v.authStatus->text, "Signed in as: Robin");
        EXPECT_TRUE(v.achievementsButton->interactable);
        // Signed in: the button signs out; the refresh at once shows it and turns automatic sign-in off.
        ASSERT_TRUE(game.Press(v.signInButton));
        EXPECT_FALSE(GameServices::IsSignedIn());
        EXPECT_EQ(v.signInButtonText->text, "Sign In");
        EXPECT_EQ(v.authStatus->text, "Not signed in");
        EXPECT_FALSE(v.achievementsButton->interactable);
        EXPECT_TRUE(game.scene().saveLoad->googlePlayNoAutoSignIn);
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    game.Frames(2);
    EXPECT_FALSE(GameServices::IsSignedIn());
    SaveLoad& sl = *game.scene().saveLoad;
    EXPECT_TRUE(sl.googlePlayNoAutoSignIn);
    ASSERT_TRUE(OpenGameServices(game));
    const app::ServicesSettingsView& v = game.scene().services;
    // Signed out: the button starts a sign-in; the refresh that follows at once still sees no player.
    ASSERT_TRUE(game.Press(v.signInButton));
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_EQ(v.authStatus->text, "Not signed in");
    EXPECT_TRUE(sl.googlePlayNoAutoSignIn);
    // The result: signed in, automatic sign-in on again.
    game.Frames(1);
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_EQ(v.signInButtonText->text, "Sign Out");
    EXPECT_EQ(v.authStatus->text, "Signed in as: Robin");
    EXPECT_FALSE(sl.googlePlayNoAutoSignIn);
    // The sub-panel's refresher keeps the achievements button in step every 0.3 s.
    game.Advance(0.35);
    EXPECT_TRUE(v.achievementsButton->interactable);
}

TEST(SignIn, AFailedManualSignInCanBeRetried) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    game.Frames(1);
    ASSERT_TRUE(OpenGameServices(game));
    const app::ServicesSettingsView& v = game.scene().services;
    ASSERT_TRUE(game.Press(v.signInButton));  // signs out
    GameServices::failNextSignIn = true;
    ASSERT_TRUE(game.Press(v.signInButton));
    game.Frames(1);
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_EQ(v.signInButtonText->text, "Sign In");
    EXPECT_TRUE(game.scene().saveLoad->googlePlayNoAutoSignIn);
    ASSERT_TRUE(game.Press(v.signInButton));
    game.Frames(1);
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_FALSE(game.scene().saveLoad->googlePlayNoAutoSignIn);
}

TEST(SignIn, TheManualButtonSetsTheClientUpWhenTheStartUpDidNot) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    // As in a scene whose launch steps ran elsewhere: the client not set up in this run yet.
    GameServices::Shutdown();
    sl.googlePlayServicesInitiated = false;
    sl.googlePlayNoAutoSignIn = true;
    sl.GooglePlayManualSignIn();
    EXPECT_TRUE(sl.googlePlayServicesInitiated);
    EXPECT_TRUE(GameServices::Active());
    game.Frames(1);
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_FALSE(sl.googlePlayNoAutoSignIn);
}
