// Claiming a challenge's reward: the fossils, the badge award with its message and grid, and the
// badges' lasting effect on breeding.
#include <gtest/gtest.h>

#include "achievements/Achievements.h"
#include "interface/UIManager.h"
#include "progression/Boosts.h"
#include "progression/ChallengeSupport.h"
#include "simulation/ItemManager.h"

using namespace challenge_support;

namespace {

// A three-species zoo (three species ever unlocked) whose challenge ended early at `value`, the
// progress panel open on its claim button.
void EndedAt(GameFixture& game, float value) {
    game.random().fallback = 100;
    ASSERT_TRUE(game.GrowZoo(3));
    ASSERT_NO_FATAL_FAILURE(StartAsPlayer(game));
    ZooWorth(value);
    ASSERT_TRUE(game.Press(Panels(game).endEarlyButton));
    ASSERT_TRUE(ChallengeOf(game).challengeRewardReady);
}

bool Shown(const platform::ScreenObject* o) { return o->activeSelf(); }

}  // namespace

TEST(ChallengeClaim, PaysTheTierAndAwardsItsBadgesOneByOne) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(EndedAt(game, 1e10f));  // tier 5: 10 fossils, 3 badges
    Challenge& c = ChallengeOf(game);
    ASSERT_EQ(game.scene().stats->animalsUnlockedOnce, 3);
    const int fossils = Money::prestigePoints;
    const platform::DateTime now = LocalNow();
    game.random().Push({0, 2, 0});  // the same species may receive several badges
    ASSERT_TRUE(game.Press(Panels(game).claimButton));
    EXPECT_EQ(Money::prestigePoints, fossils + 10);
    EXPECT_FALSE(c.challengeRewardReady);
    EXPECT_EQ(c.challengesCompleted, 1);
    EXPECT_EQ(c.bestChallengeTier, 5);
    EXPECT_EQ(c.lastChallengeFinishedTime, now);
    EXPECT_EQ(EntriesOf(game), (Entries{false, false, false}));
    EXPECT_FALSE(UIManager::challengeProgressPanelOpen);
    EXPECT_TRUE(UIManager::challengeBadgePanelOpen);
    EXPECT_EQ(c.animalBadges[0], 2);
    EXPECT_EQ(c.animalBadges[1], 0);
    EXPECT_EQ(c.animalBadges[2], 1);
    EXPECT_EQ(c.badgePickInt[0], 0);
    EXPECT_EQ(c.badgePickInt[1], 2);
    EXPECT_EQ(c.badgePickInt[2], 0);

    // The grid as it stood before the award, then each badge in turn.
    EXPECT_FALSE(Shown(c.badgePanelDescriptionTextObject));
    EXPECT_TRUE(Shown(c.badgePanelRewardTextObject));
    EXPECT_EQ(c.badgePanelRewardText->text, "You earned 3 badges\n3/3");
    EXPECT_FALSE(Shown(c.badgePanelBadgeNumberObject[0]));
    struct Step {
        int species;
        const char* count;
        const char* message;
    };
    const Step steps[] = {{0, "1", "You earned 3 badges\n2/3"},
                          {2, "1", "You earned 3 badges\n1/3"},
                          {0, "2", "You earned 3 badges\n0/3"}};
    game.Advance(1.55);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        EXPECT_TRUE(Shown(c.badgePanelBadgeNumberObject[s.species]));
        EXPECT_EQ(c.badgePanelBadgeNumberText[s.species]->text, s.count);
        EXPECT_EQ(c.badgeSquareImage[s.species]->color(), c.badgeSquareHighlightColor);
        EXPECT_EQ(c.badgePanelRewardText->text, s.message);
        game.Advance(1.2);
        EXPECT_EQ(c.badgeSquareImage[s.species]->color(), c.badgeSquareActiveColor);
    }
    EXPECT_TRUE(Shown(c.badgePanelRewardTextObject));
    game.Advance(0.5);
    EXPECT_TRUE(Shown(c.badgePanelDescriptionTextObject));
    EXPECT_FALSE(Shown(c.badgePanelRewardTextObject));

    // Opened again, the grid shows the counts; a species never unlocked shows the unknown picture.
    game.PressBack();
    ASSERT_FALSE(UIManager::challengeBadgePanelOpen);
    game.scene().uiManager->ChallengeBadgePanelOpen();
    EXPECT_EQ(c.badgePanelBadgeNumberText[0]->text, "2");
    EXPECT_FALSE(Shown(c.badgePanelBadgeNumberObject[1]));
    EXPECT_EQ(c.badgeSquareImage[1]->color(), c.badgeSquareInactiveColor);
    EXPECT_EQ(c.badgePanelAnimalImage[0]->sprite, game.scene().boosts->animalSprite[0]);
    EXPECT_EQ(c.badgePanelAnimalImage[5]->sprite, game.scene().achievements->unknownAchievementSprite);
    EXPECT_FALSE(Shown(c.badgePanelBadgeNumberObject[5]));
}

TEST(ChallengeClaim, BelowAMillionEarnsNoBadge) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(EndedAt(game, 999999.0f));
    Challenge& c = ChallengeOf(game);
    const int fossils = Money::prestigePoints;
    ASSERT_TRUE(game.Press(Panels(game).claimButton));
    EXPECT_EQ(Money::prestigePoints, fossils);
    EXPECT_EQ(c.bestChallengeTier, 0);
    EXPECT_EQ(c.challengesCompleted, 1);
    for (int b : c.animalBadges) EXPECT_EQ(b, 0);
    EXPECT_EQ(c.badgePanelRewardText->text, "You didn't earn any badges this challenge");
    game.Advance(3.9);
    EXPECT_TRUE(Shown(c.badgePanelRewardTextObject));
    game.Advance(0.2);
    EXPECT_FALSE(Shown(c.badgePanelRewardTextObject));
    EXPECT_TRUE(Shown(c.badgePanelDescriptionTextObject));
}

// Each badge shortens the species' breeding interval by the factor 1 / (1 + 0.2 a badge), at once
// and in every later breeding refresh.
TEST(ChallengeClaim, BadgesSpeedUpTheirSpeciesBreeding) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(EndedAt(game, 1e8f));  // tier 3: 2 badges
    Challenge& c = ChallengeOf(game);
    ItemManager& bred = game.row(0);
    ASSERT_GE(Stats::speciesOwned, 1);
    game.scene().boosts->MatingSpeedCalc();
    const float before = bred.matingSpeed;
    game.random().Push({0, 0});
    ASSERT_TRUE(game.Press(Panels(game).claimButton));
    EXPECT_FLOAT_EQ(c.animalBadgeBenefit[0], 0.4f);
    EXPECT_FLOAT_EQ(bred.matingSpeed, before / 1.4f);
    game.Advance(2.0);
    game.scene().boosts->MatingSpeedCalc();
    EXPECT_FLOAT_EQ(bred.matingSpeed, before / 1.4f);
}

// The animal summary marks each owned species with badges by its breeding bonus, on its row.
TEST(ChallengeClaim, TheAnimalSummaryMarksABadgedSpeciesByItsBonus) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(EndedAt(game, 1e10f));  // tier 5: 3 badges
    Challenge& c = ChallengeOf(game);
    game.random().Push({0, 1, 0});
    ASSERT_TRUE(game.Press(Panels(game).claimButton));
    ASSERT_EQ(Stats::speciesOwned, 1);
    game.scene().uiManager->AnimalSummaryOpen();
    ASSERT_EQ(c.animalSummaryBadgeObject[0], game.scene().animalStatsToolTip.badges[0]);
    EXPECT_TRUE(c.animalSummaryBadgeObject[0]->ActiveInHierarchy());
    EXPECT_EQ(c.animalSummaryBadgeText[0]->text, "+40%");
    ASSERT_EQ(c.animalBadges[1], 1);
    EXPECT_FALSE(c.animalSummaryBadgeObject[1]->activeSelf());  // not owned in this zoo
}
