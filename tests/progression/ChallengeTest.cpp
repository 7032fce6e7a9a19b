// A zoo challenge's start (which sells the zoo, or not after a doubled sale), its 24-hour end, the
// reward tier its end value picks, and the availability check that offers the next one.
#include <gtest/gtest.h>

#include <limits>

#include "interface/UIManager.h"
#include "progression/ChallengeSupport.h"
#include "progression/ChallengeTiers.h"

using namespace challenge_support;
using platform::DateTime;

TEST(ChallengeStart, SellsTheZooAndRunsForADay) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    Challenge& c = ChallengeOf(game);
    const DateTime now = LocalNow();
    ASSERT_NO_FATAL_FAILURE(StartAsPlayer(game));
    EXPECT_EQ(Stats::zoosSold, 1);
    EXPECT_TRUE(c.challengeActiveBool);
    EXPECT_FALSE(c.challengeRewardReady);
    EXPECT_EQ(c.lastChallengeStartedTime, now);
    EXPECT_EQ(c.challengeEndTime, now.AddHours(24.0));
    EXPECT_TRUE(c.IsRoutineRunning("ChallengeFunction"));
    EXPECT_FALSE(UIManager::challengeStartPanelOpen);
    EXPECT_FALSE(UIManager::challengeStartAreYouSureOpen);
    EXPECT_TRUE(UIManager::challengeProgressPanelOpen);
    EXPECT_EQ(EntriesOf(game), (Entries{false, true, false}));
    EXPECT_TRUE(Panels(game).endEarlyButton->owner()->activeSelf());
    EXPECT_FALSE(Panels(game).claimButton->owner()->activeSelf());
    SetClock(game, now.AddHours(1.0));
    game.Advance(2.0);
    EXPECT_EQ(c.progressTimeRemainingText->text.substr(0, 7), "22:59:5");
}

// The double-fossils option sells the zoo for double fossils and starts the challenge without a
// second sale; a doubled sale made elsewhere is forgotten by the next start's confirmation.
TEST(ChallengeStart, ADoubledSaleIsNotFollowedByASecondSale) {
    for (bool fromTheChallenge : {true, false}) {
        SCOPED_TRACE(fromTheChallenge ? "doubled from the start panel" : "doubled from the sell panel first");
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        Challenge& c = ChallengeOf(game);
        ZooWorth(2e8f);
        Money::science = 100;
        c.ActivateChallengeButton();
        if (fromTheChallenge) {
            ASSERT_TRUE(game.Press(Panels(game).startEntry));
            ASSERT_TRUE(game.Press(Panels(game).doubleFossilsButton));
            EXPECT_EQ(c.doubleFossilsAmountText->text,
                      "Selling your zoo for double fossils earns you 60 fossils \n\nYou will spend 60 gems");
            ASSERT_TRUE(game.Press(Panels(game).doubleFossilsYes));
            EXPECT_EQ(Stats::zoosSold, 1);
        } else {
            game.scene().stats->TradeGemsForFossils();
            ASSERT_EQ(Stats::zoosSold, 1);
            ASSERT_TRUE(c.doubleFossilsBool);
            ASSERT_NO_FATAL_FAILURE(StartAsPlayer(game));
            EXPECT_EQ(Stats::zoosSold, 2);
        }
        EXPECT_EQ(Money::science, 40);
        EXPECT_TRUE(c.challengeActiveBool);
        EXPECT_FALSE(c.doubleFossilsBool);
    }
}

TEST(ChallengeEnd, TheDayRunsOutWithinASecond) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    Challenge& c = ChallengeOf(game);
    ASSERT_NO_FATAL_FAILURE(StartAsPlayer(game));
    const DateTime end = c.challengeEndTime;
    SetClock(game, end.AddSeconds(-2.0));
    game.Advance(1.1);
    EXPECT_TRUE(c.challengeActiveBool);
    SetClock(game, end.AddSeconds(1.0));
    game.Advance(1.1);
    EXPECT_FALSE(c.challengeActiveBool);
    EXPECT_TRUE(c.challengeRewardReady);
    EXPECT_FALSE(c.IsRoutineRunning("ChallengeFunction"));
    EXPECT_EQ(EntriesOf(game), (Entries{false, false, true}));
    // The progress panel was open: its claim button takes the end-early button's place.
    EXPECT_FALSE(Panels(game).endEarlyButton->owner()->activeSelf());
    EXPECT_TRUE(Panels(game).claimButton->owner()->activeSelf());
    EXPECT_EQ(c.endZooValue, Stats::totalZooValue);
    EXPECT_EQ(c.progressTimeRemainingText->text, "Times Up!");
}

// The end value picks the tier; the progress panel shows it and the next. Values at the tier
// boundaries, and the zoo value reached after an early end does not count.
TEST(ChallengeTier, TheEndValuePicksTheRowAtItsBoundaries) {
    struct Case {
        float value;
        int tier, fossils, badges, nextFossils, nextBadges;
        const char *label, *nextLabel;
    };
    const Case cases[] = {
        {999999.0f, 0, 0, 0, 0, 1, "$ 0", "$ 1 Mil"},
        {1e6f, 1, 0, 1, 5, 1, "$ 1 Mil", "$ 10 Mil"},
        {9999999.0f, 1, 0, 1, 5, 1, "$ 1 Mil", "$ 10 Mil"},
        {1e7f, 2, 5, 1, 5, 2, "$ 10 Mil", "$ 100 Mil"},
        {1e9f, 4, 10, 2, 10, 3, "$ 1 Bil", "$ 10 Bil"},
        {1e14f, 9, 25, 5, 30, 5, "$ 100 Tri", "$ 1 q"},
        {1e23f, 18, 70, 9, 75, 10, "$ 100 s", "$ 1 S"},
        {5e24f, 19, 75, 10, 80, 10, "$ 1 S (Max)", "$ Max"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        GameFixture game;
        Challenge& c = ChallengeOf(game);
        ASSERT_NO_FATAL_FAILURE(StartAsPlayer(game));
        ZooWorth(k.value);
        ASSERT_TRUE(game.Press(Panels(game).endEarlyButton));
        ASSERT_EQ(c.endZooValue, k.value);
        ZooWorth(k.value * 100.0f + 1e7f);  // reached after the end
        game.PressBack();
        ASSERT_TRUE(game.Press(Panels(game).completeEntry));
        EXPECT_EQ(c.currentChallengeTier, k.tier);
        EXPECT_EQ(c.zooValueTemp, k.value);
        EXPECT_EQ(c.currentTierZooValueText->text, k.label);
        EXPECT_EQ(c.nextTierZooValueText->text, k.nextLabel);
        EXPECT_EQ(c.currentTierFossils->text, std::to_string(k.fossils));
        EXPECT_EQ(c.currentTierBadges->text, std::to_string(k.badges));
        EXPECT_EQ(c.nextTierFossils->text, std::to_string(k.nextFossils));
        EXPECT_EQ(c.nextTierBadges->text, std::to_string(k.nextBadges));
        EXPECT_TRUE(Panels(game).claimButton->owner()->activeSelf());
        EXPECT_FALSE(Panels(game).endEarlyButton->owner()->activeSelf());
    }
}

TEST(ChallengeTier, AValueThatIsNotANumberKeepsTheLastTier) {
    EXPECT_EQ(challenge_tiers::TierOf(std::numeric_limits<float>::quiet_NaN()), -1);
    EXPECT_EQ(challenge_tiers::TierOf(-5.0f), 0);
    EXPECT_EQ(challenge_tiers::TierOf(std::numeric_limits<float>::infinity()), 19);
}

// After the second sale the start entry comes 72 hours after the last claim, found within 5 s (2 s
// with the statistics panel open); after the first sale it comes with a zoo worth 100 million.
TEST(ChallengeAvailability, TheStartEntryComesByItsRules) {
    struct Case {
        const char* why;
        int zoosSold;
        double hoursSinceClaim;
        float zooValue;
        bool statsOpen, running, rewardReady;
        double wait;
        bool shown;
    };
    constexpr double k72h1s = 72.0 + 1.0 / 3600.0;
    const Case cases[] = {
        {"claimed 71 hours ago", 2, 71.0, 0.0f, false, false, false, 5.1, false},
        {"72 hours and a second", 2, k72h1s, 0.0f, false, false, false, 5.1, true},
        {"72 hours and a second, not yet checked", 2, k72h1s, 0.0f, false, false, false, 1.0, false},
        {"statistics open: checked within 2 s", 2, k72h1s, 0.0f, true, false, false, 2.1, true},
        {"statistics closed: not within 2 s", 2, k72h1s, 0.0f, false, false, false, 2.1, false},
        {"a challenge runs", 2, 100.0, 0.0f, false, true, false, 5.1, false},
        {"a reward waits", 2, 100.0, 0.0f, false, false, true, 5.1, false},
        {"first sale, 100 million", 1, 0.0, 1e8f, false, false, false, 5.1, true},
        {"first sale, just below", 1, 0.0, 99999992.0f, false, false, false, 5.1, false},
        {"first sale, 100 million, a challenge runs", 1, 0.0, 1e8f, false, true, false, 5.1, false},
        {"no sale yet", 0, 100.0, 1e9f, false, false, false, 5.1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        GameFixture game;
        Challenge& c = ChallengeOf(game);
        // The check as a sale starts it; its first step has run before the case is set up and
        // picked its next wait by the statistics panel.
        UIManager::statsOpen = k.statsOpen;
        c.ZooChallengeCheckerStart();
        game.Advance(0.1);
        Stats::zoosSold = k.zoosSold;
        c.lastChallengeFinishedTime = LocalNow().AddHours(-k.hoursSinceClaim);
        c.challengeActiveBool = k.running;
        c.challengeEndTime = LocalNow().AddHours(10.0);
        c.challengeRewardReady = k.rewardReady;
        ZooWorth(k.zooValue);
        game.scene().stats->TotalZooValueCalc();
        ASSERT_EQ(Stats::totalZooValue, k.zooValue);
        game.Advance(k.wait);
        EXPECT_EQ(EntriesOf(game).start, k.shown);
        if (k.zoosSold > 1 && !k.running && !k.rewardReady && k.wait > 5.0)
            EXPECT_EQ(c.nextChallengeAvailableTime, c.lastChallengeFinishedTime.AddHours(72.0));
        if (k.rewardReady) EXPECT_TRUE(EntriesOf(game).complete);
    }
}

// The developer buttons: a challenge offered at once, and a day taken off the running challenge
// and the last claim, which ends the challenge at the next check.
TEST(ChallengeDeveloper, OffersAChallengeAndMovesItsTimesADayBack) {
    GameFixture plain;
    EXPECT_EQ(Panels(plain).developerOffer, nullptr);
    GameFixture game(testing_support::FixtureOptions{.developer = true});
    ASSERT_TRUE(game.PressPlay());
    Challenge& c = ChallengeOf(game);
    ASSERT_TRUE(game.Press(Panels(game).developerOffer));
    EXPECT_TRUE(EntriesOf(game).start);
    ASSERT_TRUE(game.Press(Panels(game).startEntry));
    ASSERT_TRUE(game.Press(Panels(game).startButton));
    ASSERT_TRUE(game.Press(Panels(game).confirmButton));
    const DateTime end = c.challengeEndTime, finished = c.lastChallengeFinishedTime;
    ASSERT_TRUE(game.Press(Panels(game).developerDayBack));
    EXPECT_EQ(c.challengeEndTime, end.AddHours(-24.0));
    EXPECT_EQ(c.lastChallengeFinishedTime, finished.AddHours(-24.0));
    game.Advance(1.1);
    EXPECT_TRUE(c.challengeRewardReady);
}
