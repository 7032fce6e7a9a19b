// The unlock toast (the mascot's lock, its 5 s, its texts and picture, several at once, the dismiss
// tap) and the gem rewards (how many wait, what each claim pays, the marker, a save and a load).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/SpeciesTable.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// Game seconds a ToastGame has already run when a test body starts. A test that needs a moment
// counted from the game's start subtracts it: 5.1 - 1.1 leaves 4.0 s to advance.
constexpr double kPastForcedClose = 1.1;

// A new game past its welcome panel and past the new game's forced close of the help panel (which
// frees the mascot's lock 1 s after the start, so a test's lock is its own), with nothing the first
// checker pass (at 5 s) would unlock: no species near 100 animals and none of the two rare animals
// every player starts with.
struct ToastGame {
    // Declared before `a`, whose initializer reads the scene through it; members are initialized
    // in this order, so swapping the two would read a game that does not exist yet.
    GameFixture game;
    Achievements& a = *game.scene().achievements;

    explicit ToastGame(FixtureOptions options = {}) : game(std::move(options)) {
        game.PressPlay();
        game.Advance(kPastForcedClose);
        for (int k = 0; k < 40; ++k) game.row(k).count = 0;
        game.scene().rareAnimals->rareAnimalsOwned = 0;
    }

    // The banner has two separate states: whether its object is active, and whether its animator
    // holds it in view. During the slide out it is still active but no longer slid in, and the
    // tests time the two changes apart.
    bool BannerActive() const { return a.achievementDisplayPanel->activeSelf(); }
    bool SlidIn() const { return !a.achievementDisplay->GetBool("IsHidden"); }
    std::string Text() const { return a.achievementDescriptionDisplay->text; }
    double Now() { return game.engine().time(); }

    // Frame by frame until `done` holds; the game time it took (-1 when not within `limit`).
    double Until(const std::function<bool()>& done, double limit) {
        const double from = Now();
        // The condition is tested before the first frame, so a state that already holds gives 0.
        // Time moves a whole frame at a time, so the result can run up to a frame late, which is
        // why callers compare with a tolerance of kFrame. The -1 of a timeout falls outside the
        // ranges they accept.
        while (!done()) {
            if (Now() - from > limit) return -1.0;
            game.Frames(1);
        }
        return Now() - from;
    }

    // The rewards as the player reaches them: the achievements panel from the bottom bar, then
    // its reward button, which fills the popup and slides it in.
    bool OpenRewardPopup() {
        // The panel's button is pressed only when the panel is closed, so a test can claim several
        // rewards in a row without leaving the panel. The result is false when the reward button
        // takes no tap, which EachClaimPaysItsGems uses at its end.
        if (!UIManager::achievementsOpen && !game.Press(game.scene().bottomBar.achievementsButton)) return false;
        return game.Press(a.rewardButton);
    }
    bool PressClaim() { return game.Press(game.scene().achievementReward.claimButton); }
    std::string Caption() const { return a.achievementRewardButtonDisplay->text; }
    bool Marker() const { return a.achievementAvailableIcon->activeSelf(); }
};

constexpr double kFrame = GameFixture::kFrame;

}  // namespace

// Follows one toast from unlock to hidden, with the mascot's lock free and with it held. The 7.3 s
// case holds the lock longer than a toast lasts, so it would fail if the waiting time were taken
// off the 5 s on show.
TEST(AchievementToast, WaitsForTheMascotThenShowsFiveSecondsAndSlidesOut) {
    struct Case {
        const char* why;
        double lockHeld;  // seconds the mascot holds its lock after the unlock (0: free)
    };
    const Case cases[] = {{"lock free", 0.0}, {"lock held 2.5 s", 2.5}, {"lock held 7.3 s", 7.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ToastGame t;
        // Set before the unlock, because with the lock free the banner is expected at once,
        // without a single frame in between.
        Help::helpActive = c.lockHeld > 0.0;
        t.a.ConquerWorldAchievement();
        if (c.lockHeld > 0.0) {
            // Nothing shows while the mascot talks, and the toast leaves the lock to the mascot.
            t.game.Advance(c.lockHeld);
            EXPECT_FALSE(t.BannerActive());
            EXPECT_FALSE(t.SlidIn());
            EXPECT_TRUE(Help::helpActive);
            // Released by hand in the mascot's place. The release can fall just after one of the
            // toast's tests of the lock, so the banner may take up to 1 s and one frame more to
            // appear.
            Help::helpActive = false;
            // The toast tests the lock once a second.
            const double shownAfter = t.Until([&t] { return t.BannerActive(); }, 2.0);
            EXPECT_GE(shownAfter, 0.0);
            EXPECT_LE(shownAfter, 1.0 + kFrame);
        }
        ASSERT_TRUE(t.BannerActive());
        EXPECT_TRUE(t.SlidIn());
        // The lock is free again in all three cases by now, and a toast on show must not take it.
        EXPECT_FALSE(Help::helpActive);
        const auto& siblings = t.a.achievementDisplayPanel->parent()->children();
        EXPECT_EQ(siblings.back().get(), t.a.achievementDisplayPanel);  // drawn over everything

        // Timed from the moment the banner appeared, not from the unlock, so the same 5 s is
        // expected whether or not the toast had to wait. The limit of 6 s only stops the loop if
        // the banner never leaves.
        const double shown = t.Until([&t] { return !t.SlidIn(); }, 6.0);
        EXPECT_NEAR(shown, 5.0, kFrame);
        EXPECT_TRUE(t.BannerActive());  // sliding out
        const double slidingOut = t.Until([&t] { return !t.BannerActive(); }, 2.0);
        EXPECT_NEAR(slidingOut, 1.0, kFrame);
        // Runs on well past the end, to show that nothing brings the banner back.
        t.game.Advance(10.0);
        EXPECT_FALSE(t.BannerActive());
    }
}

// Unlocks one achievement by each of three routes, in a fresh game each time, and compares the
// banner's text and picture with that achievement's own.
TEST(AchievementToast, TitleTextAndPictureOfTheUnlock) {
    struct Case {
        const char* why;
        std::function<void(ToastGame&)> unlock;
        const char* text;
        std::function<std::string(const Achievements&)> picture;
    };
    // The expected picture is a function and not a string, because two of the cases read it from
    // the Achievements object of a game that is created only inside the loop.
    const Case cases[] = {
        {"a species, at the checker's pass",
         [](ToastGame& t) {
             t.game.row(3).count = 100;
             t.game.Advance(5.1);
         },
         "Own 100 Snakes", [](const Achievements&) { return std::string(kSpeciesTable[3].picture); }},
        {"a family, at its counted action",
         [](ToastGame& t) {
             Stats::speciesOwned = 5;
             t.a.SpeciesOwnedAchievementCheck();
         },
         "Own 5 Different Species", [](const Achievements& a) { return a.achievementSprite[120]; }},
        {"a special achievement", [](ToastGame& t) { t.a.NoVisitorsAchievement(); }, "A Zoo All to Myself",
         [](const Achievements& a) { return a.mysteryAchievementSprite[3]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ToastGame t;
        c.unlock(t);
        // Exactly one unlock, so the text and picture checked below can only belong to the
        // achievement of this case. It ends the test at once, as the later checks would mean
        // nothing otherwise.
        ASSERT_EQ(Achievements::achievementCount, 1);
        EXPECT_TRUE(t.BannerActive());
        EXPECT_EQ(t.a.achievementTitleDisplay->text, "Achievement");
        EXPECT_EQ(t.Text(), c.text);
        // The banner's picture is the image of its picture object.
        EXPECT_EQ(t.a.myImageComponent, t.a.achievementImage->image());
        // Guards the comparison after it: if the expected picture were empty, a banner without a
        // picture would match it and pass.
        EXPECT_FALSE(c.picture(t.a).empty());
        EXPECT_EQ(t.a.myImageComponent->sprite, c.picture(t.a));
    }
}

TEST(AchievementToast, SeveralUnlocksShareTheBanner) {
    {
        SCOPED_TRACE("three in one pass: the last one shows, and they end together");
        ToastGame t;
        // Rows 3, 4 and 5 reach 100 together, so a single checker pass unlocks all three. Row 5 is
        // the last of them, and its text and picture are the ones that remain on the banner.
        for (int k = 3; k < 6; ++k) t.game.row(k).count = 100;
        t.game.Advance(5.1 - kPastForcedClose);  // just past the first check
        EXPECT_EQ(Achievements::achievementCount, 3);
        EXPECT_EQ(t.Text(), "Own 100 Geckos");
        EXPECT_EQ(t.a.myImageComponent->sprite, kSpeciesTable[5].picture);
        EXPECT_TRUE(t.BannerActive());
        // The toasts began at the pass at 5 s and the clock stands at about 5.1 s, so 0.1 s of
        // their 5 s is already gone. Two frames of tolerance cover the rounding at both ends.
        EXPECT_NEAR(t.Until([&t] { return !t.SlidIn(); }, 6.0), 4.9, 2 * kFrame);
        EXPECT_NEAR(t.Until([&t] { return !t.BannerActive(); }, 2.0), 1.0, kFrame);
    }
    {
        SCOPED_TRACE("three while the mascot talks: all wait, then show the last one");
        ToastGame t;
        Help::helpActive = true;
        for (int k = 3; k < 6; ++k) t.game.row(k).count = 100;
        // Long enough to go past the checker's pass at 5 s with the lock held throughout: the
        // achievements are counted at once, and only their banner waits.
        t.game.Advance(8.0);
        EXPECT_EQ(Achievements::achievementCount, 3);
        EXPECT_FALSE(t.BannerActive());
        Help::helpActive = false;
        t.game.Advance(1.0);
        EXPECT_TRUE(t.BannerActive());
        EXPECT_EQ(t.Text(), "Own 100 Geckos");
    }
    {
        SCOPED_TRACE("a second unlock 3 s later: the first toast's end slides the banner out");
        ToastGame t;
        t.a.ConquerWorldAchievement();
        t.game.Advance(3.0);
        // The banner takes the new text at once, but the first toast keeps its own clock. It began
        // 3 s earlier, so it slides the banner out after 5 - 3 = 2 s, and the second toast is cut
        // short with it.
        t.a.NoVisitorsAchievement();
        EXPECT_EQ(t.Text(), "A Zoo All to Myself");
        EXPECT_NEAR(t.Until([&t] { return !t.SlidIn(); }, 6.0), 2.0, 2 * kFrame);
        EXPECT_NEAR(t.Until([&t] { return !t.BannerActive(); }, 2.0), 1.0, kFrame);
        // The second toast's own end hides the hidden banner again; nothing slides back in.
        for (int f = 0; f < 6 * 60; ++f) {
            t.game.Frames(1);
            ASSERT_FALSE(t.SlidIn());
        }
        EXPECT_FALSE(t.BannerActive());
    }
}

TEST(AchievementToast, TappingTheBannerDismissesItsToasts) {
    {
        SCOPED_TRACE("during the 5 s: out at once, hidden 1 s later, and it stays hidden");
        ToastGame t;
        t.a.ConquerWorldAchievement();
        t.game.Advance(2.0);
        // Pressed 2 s into the 5 s. The slide out then takes the same 1 s as at a normal end, so
        // the banner is hidden about 3 s after the unlock.
        ASSERT_TRUE(t.game.Press(t.game.scene().achievementDisplay.dismissButton));
        EXPECT_FALSE(t.SlidIn());
        EXPECT_NEAR(t.Until([&t] { return !t.BannerActive(); }, 2.0), 1.0, kFrame);
        t.game.Advance(10.0);
        EXPECT_FALSE(t.BannerActive());
        EXPECT_FALSE(t.SlidIn());
        // The tap has to end the toast's routine too, not just hide the banner; a routine left
        // running would act on the banner again later.
        EXPECT_FALSE(t.a.IsRoutineRunning("AchievementDisplay"));
    }
    {
        SCOPED_TRACE("a random event's toast, waiting for the mascot, still shows later");
        ToastGame t;
        t.a.ConquerWorldAchievement();
        Help::helpActive = true;
        Events& events = *t.game.scene().events;
        // The same toast routine, but run by the Events component under the same name. The tap
        // must end the toasts Achievements runs itself and leave this one waiting. The lock is
        // taken just before, so that it waits instead of showing at once.
        events.StartRoutine("AchievementDisplay", t.a.AchievementDisplay());
        ASSERT_TRUE(t.game.Press(t.game.scene().achievementDisplay.dismissButton));
        // Longer than the 1 s slide out, so the dismissed toast's banner is hidden before the lock
        // is released and the next appearance can only come from the Events toast.
        t.game.Advance(1.5);
        EXPECT_FALSE(t.BannerActive());
        Help::helpActive = false;
        const double shownAfter = t.Until([&t] { return t.BannerActive(); }, 2.0);
        EXPECT_GE(shownAfter, 0.0);
        EXPECT_LE(shownAfter, 1.0 + kFrame);
        EXPECT_TRUE(t.SlidIn());
        EXPECT_NEAR(t.Until([&t] { return !t.SlidIn(); }, 6.0), 5.0, kFrame);
    }
}

// The number waiting is the count divided by ten, rounded down, less the rewards claimed: 19 gives
// 1, and 20 with one claimed gives 2 - 1 = 1.
TEST(GemRewards, OneWaitsForEveryTenAchievements) {
    struct Case {
        int count;
        int claimed;
        int waiting;
    };
    const Case cases[] = {{9, 0, 0}, {10, 0, 1}, {19, 0, 1}, {20, 0, 2}, {20, 1, 1}, {20, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " achievements, " << c.claimed << " claimed");
        ToastGame t;
        // The count is written directly, without unlocking anything, so no toast is involved. The
        // waiting rewards, the caption and the marker follow only when the checker next runs.
        Achievements::achievementCount = c.count;
        Achievements::rewardsClaimed = c.claimed;
        t.game.Advance(5.1);  // the checker's first pass counts them
        EXPECT_EQ(Achievements::rewardAvailableCount, c.waiting);
        EXPECT_EQ(t.Caption(), "Rewards: " + std::to_string(c.waiting));
        EXPECT_EQ(t.a.rewardButton->interactable, c.waiting > 0);
        EXPECT_EQ(t.Marker(), c.waiting > 0);
    }
}

TEST(GemRewards, EachClaimPaysItsGems) {
    // Ten rewards claimed one after the other through the panel: 3, 4, ... 10, then 10 each.
    ToastGame t;
    Achievements::achievementCount = 100;
    t.game.Advance(5.1);
    // The reward after n claims pays 3 + n gems, held at 10 from the eighth on: n = 7 gives 10,
    // and so do n = 8 and n = 9.
    const int pays[] = {3, 4, 5, 6, 7, 8, 9, 10, 10, 10};
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n + 1);
        ASSERT_TRUE(t.OpenRewardPopup());
        EXPECT_EQ(t.a.achievementRewardPopupTextDisplay->text, " x " + std::to_string(pays[n]));
        // Read anew in each round, just before the claim, so each check covers one payment and not
        // the sum so far.
        const int gems = Money::science;
        ASSERT_TRUE(t.PressClaim());
        EXPECT_EQ(Money::science, gems + pays[n]);
        EXPECT_EQ(t.game.scene().topBar.gemsText->text, std::to_string(gems + pays[n]));
        EXPECT_EQ(Achievements::rewardsClaimed, n + 1);
        EXPECT_EQ(t.Caption(), "Rewards: " + std::to_string(9 - n));
        t.game.Advance(0.2);  // the popup slides away
        EXPECT_FALSE(t.game.scene().achievementReward.claimButton->owner()->ActiveInHierarchy());
    }
    // A hundred achievements give ten rewards and all ten are claimed, so the button is off and
    // the popup can no longer be opened.
    EXPECT_FALSE(t.a.rewardButton->interactable);
    EXPECT_FALSE(t.OpenRewardPopup());
}

TEST(GemRewards, AClaimPaysOnlyWhileARewardWaits) {
    struct Case {
        const char* why;
        int count;
        int taps;  // on the popup's claim before it has slid away
        int gems;
        int claimed;
    };
    // Gems are the total over all taps. With 20 achievements two rewards wait, so two taps pay 3 +
    // 4 = 7 and a third adds nothing.
    const Case cases[] = {
        {"one reward, a double tap", 10, 2, 3, 1},
        {"two rewards, a double tap: each its own gems", 20, 2, 3 + 4, 2},
        {"two rewards, three taps", 20, 3, 3 + 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ToastGame t;
        Achievements::achievementCount = c.count;
        t.game.Advance(5.1);
        ASSERT_TRUE(t.OpenRewardPopup());
        const int before = Money::science;
        // No frame runs between the taps, so the popup has not slid away and its button still
        // takes each one. A tap that pays nothing still counts as a press, so only the gems tell
        // them apart.
        for (int k = 0; k < c.taps; ++k) ASSERT_TRUE(t.PressClaim());
        EXPECT_EQ(Money::science - before, c.gems);
        EXPECT_EQ(Achievements::rewardsClaimed, c.claimed);
        EXPECT_EQ(Achievements::rewardAvailableCount, c.count / 10 - c.claimed);
    }
    {
        SCOPED_TRACE("nothing waiting: a claim pays nothing");
        ToastGame t;
        Achievements::achievementCount = 9;
        t.game.Advance(5.1);
        const int before = Money::science;
        // Called directly, because with nothing waiting the reward button takes no tap. This shows
        // that the claim itself refuses to pay and does not rely on the button being off.
        t.a.AchievementRewardSetup();
        t.a.AchievementRewardClaim();
        EXPECT_EQ(Money::science, before);
        EXPECT_EQ(Achievements::rewardsClaimed, 0);
        EXPECT_EQ(Achievements::rewardAvailableCount, 0);
    }
}

TEST(GemRewards, TheMarkerShowsExactlyWhileARewardWaits) {
    ToastGame t;
    // The count, the marker and the button must agree at each step; `when` names the step in a
    // failure's output.
    auto check = [&](const char* when, bool waiting) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Achievements::rewardAvailableCount > 0, waiting);
        EXPECT_EQ(t.Marker(), waiting);
        EXPECT_EQ(t.a.rewardButton->interactable, waiting);
    };
    check("at the start", false);
    Achievements::achievementCount = 9;
    t.game.Advance(5.1);
    check("9 achievements", false);
    // Added to the nine set by hand, this one real unlock makes ten, so the first reward appears
    // through the checker's own counting.
    t.game.row(3).count = 100;  // the tenth
    t.game.Advance(5.0);
    ASSERT_EQ(Achievements::achievementCount, 10);
    check("the tenth, at the next pass", true);
    ASSERT_TRUE(t.OpenRewardPopup());
    ASSERT_TRUE(t.PressClaim());
    check("claimed: at once, not at the next pass", false);
    // A further pass counts the rewards again; it must take the claimed one into account and not
    // offer it a second time.
    t.game.Advance(5.0);
    check("the pass after the claim", false);
}

TEST(GemRewards, ASaveAndALoadKeepTheRewards) {
    TempFolder dir;
    {
        // The first game lives in its own block, so it has quit and is destroyed before the second
        // opens the same folder. The folder is declared outside and outlives both.
        ToastGame t(FixtureOptions{.dataDir = dir.path()});
        t.game.scene().help->TutorialCompleted = true;  // the achievements button stays after the load
        Achievements::achievementCount = 25;
        t.game.Advance(5.1);
        ASSERT_TRUE(t.OpenRewardPopup());
        ASSERT_TRUE(t.PressClaim());
        ASSERT_EQ(Achievements::rewardAvailableCount, 1);
        t.game.Quit();
    }
    // The constructor clears animals and rare animals but not the achievement counts, so the 25
    // and the 1 below come from the save.
    ToastGame t(FixtureOptions{.dataDir = dir.path()});
    EXPECT_EQ(Achievements::achievementCount, 25);
    EXPECT_EQ(Achievements::rewardsClaimed, 1);
    t.game.Advance(5.1);
    EXPECT_EQ(Achievements::rewardAvailableCount, 1);
    EXPECT_TRUE(t.Marker());
    EXPECT_EQ(t.Caption(), "Rewards: 1");
    ASSERT_TRUE(t.OpenRewardPopup());
    // Shows that the claim was kept as well as the count: with one reward claimed the next pays 3
    // + 1 = 4, while a lost claim would offer 3 again.
    EXPECT_EQ(t.a.achievementRewardPopupTextDisplay->text, " x 4");  // the second reward
}
