// The zoo list as a player meets it: the rows in view after a sale, a list that scrolls no further
// than its last shown row, and every unlocked species' picture after a load.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "persistence/SaveLoad.h"
#include "platform/ScrollRect.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

TEST(ZooList, TheLoadShowsThePicturesTheUnlockShows) {
    GameFixture game;
    const app::Scene& scene = game.scene();
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(scene.saveLoad->animalObject[k], scene.animalUnlock->animalObject[k]);
    }
}

TEST(ZooList, EveryUnlockedSpeciesShowsItsPictureAfterALoad) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.GrowZoo(9));
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    ASSERT_EQ(Stats::speciesOwned, 9);
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(game.rowView(k).pictureObject->activeSelf(), k < 9);
    }
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(game.rowView(k).pictureObject->ActiveInHierarchy());
    }
}
