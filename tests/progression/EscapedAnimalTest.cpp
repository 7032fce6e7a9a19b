// The escaped animal: the draws that let it out, its hiding spot and species (never the newest),
// its picture in the spot and on the top bar, the tap that finds it and offers 2 gems on the
// free-gift panel, and a waiting animal across a quit and the next start, and a zoo sale.
#include <gtest/gtest.h>

#include <vector>

#include "app/Scene.h"
#include "platform/DateTime.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/RandomEventsSupport.h"
#include "support/GameFixture.h"

using platform::DateTime;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;
using namespace events_support;

namespace {

// Lets an animal out at the cycle's first check with the draws (roll, spot, species).
void LetOut(GameFixture& game, const std::vector<int>& draws) {
    SetDue(game, false, true);
    game.random().queue.insert(game.random().queue.end(), draws.begin(), draws.end());
    game.Advance(11.5);
}

// The animal of species `species` waits in spot `spot`: its picture there and on the top bar.
void ExpectWaiting(GameFixture& game, int spot, int species) {
    const Events& e = *game.scene().events;
    ASSERT_TRUE(e.escapeAnimalBool);
    EXPECT_EQ(e.escapeAnimalRandomInt, spot);
    EXPECT_EQ(e.escapeAnimalSpeciesRandomInt, species);
    const std::string& picture = game.scene().boosts->animalSprite[static_cast<std::size_t>(species)];
    for (int k = 0; k < 15; ++k) EXPECT_EQ(e.escapedAnimalObject[k]->activeSelf(), k == spot) << "spot " << k;
    EXPECT_EQ(e.escapedAnimalImage[static_cast<std::size_t>(spot)]->sprite, picture);
    EXPECT_TRUE(e.escapeAnimalTopButtonObject->activeSelf());
    EXPECT_EQ(e.escapeAnimalTopButtonImage->sprite, picture);
}

void ExpectNoneWaiting(GameFixture& game) {
    const Events& e = *game.scene().events;
    EXPECT_FALSE(e.escapeAnimalBool);
    for (int k = 0; k < 15; ++k) EXPECT_FALSE(e.escapedAnimalObject[k]->activeSelf()) << "spot " << k;
    EXPECT_FALSE(e.escapeAnimalTopButtonObject->activeSelf());
}

}  // namespace

TEST(EscapedAnimal, TheDrawsLetItOut) {
    struct Case {
        const char* why;
        int species;
        std::vector<int> draws;  // roll, spot, species
        bool out;
        int spot, escaped;
    };
    const Case cases[] = {
        {"roll 70 loses", 5, {70}, false, 0, 0},
        {"roll 69 wins", 5, {69, 14, 3}, true, 14, 3},
        {"roll 0, the first spot and species", 5, {0, 0, 0}, true, 0, 0},
        {"never the newest species: the draw stops below it", 5, {0, 7, 4}, true, 7, 3},
        {"a larger zoo", 12, {0, 3, 10}, true, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, c.species));
        const DateTime before = Events::eventStartTime;
        LetOut(game, c.draws);
        EXPECT_EQ(game.scene().events->randomPercent3, c.draws[0]);
        if (!c.out) {
            ExpectNoneWaiting(game);
            EXPECT_EQ(Events::eventStartTime, before);
            continue;
        }
        ExpectWaiting(game, c.spot, c.escaped);
        EXPECT_GT(Events::eventStartTime, before);
    }
}

TEST(EscapedAnimal, ATapFindsItAndOffersTwoGems) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 6));
    Events& e = *game.scene().events;
    LetOut(game, {0, 9, 2});
    ASSERT_NO_FATAL_FAILURE(ExpectWaiting(game, 9, 2));

    ASSERT_FALSE(game.scene().giftPanels.freeGift.panel->activeSelf());
    ASSERT_TRUE(game.Press(game.scene().escapedAnimals.spotButtons[9]));
    EXPECT_TRUE(game.scene().giftPanels.freeGift.panel->activeSelf());
    EXPECT_EQ(e.freeGemGift, 2);
    EXPECT_TRUE(e.freeGiftIsGems);
    EXPECT_EQ(e.escapedAnimalsFoundCount, 1);
    EXPECT_EQ(e.escapedAnimalLastTime, DateTime::Now());
    ExpectNoneWaiting(game);
    // A hidden spot takes no tap.
    EXPECT_FALSE(game.Press(game.scene().escapedAnimals.spotButtons[9]));
    EXPECT_EQ(e.escapedAnimalsFoundCount, 1);

    // The next one comes no sooner than 24 hours after the find.
    EXPECT_EQ(DrawTimes(game, 120.0), (std::vector<double>{}));
}

TEST(EscapedAnimal, AWaitingAnimalOutlastsAQuitAndShowsAgain) {
    TempFolder dir;
    DateTime found;
    {
        GameFixture first(FixtureOptions{.dataDir = dir.path()});
        ASSERT_NO_FATAL_FAILURE(QuietZoo(first, 6));
        first.scene().events->escapedAnimalsFoundCount = 4;
        LetOut(first, {0, 11, 4});
        ASSERT_NO_FATAL_FAILURE(ExpectWaiting(first, 11, 4));
        found = first.scene().events->escapedAnimalLastTime;
        first.Quit();
    }
    GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
    game.random().fallback = 100;
    game.StartUp();
    ExpectWaiting(game, 11, 4);
    EXPECT_EQ(game.scene().events->escapedAnimalsFoundCount, 4);
    EXPECT_EQ(game.scene().events->escapedAnimalLastTime, found);
    ASSERT_TRUE(game.Press(game.scene().escapedAnimals.spotButtons[11]));
    EXPECT_EQ(game.scene().events->escapedAnimalsFoundCount, 5);
}

TEST(EscapedAnimal, AZooSaleTakesAWaitingAnimalAway) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 6));
    LetOut(game, {0, 5, 1});
    ASSERT_NO_FATAL_FAILURE(ExpectWaiting(game, 5, 1));
    ASSERT_TRUE(game.SellZoo());
    ExpectNoneWaiting(game);
    EXPECT_EQ(game.scene().events->escapedAnimalsFoundCount, 0);
}
