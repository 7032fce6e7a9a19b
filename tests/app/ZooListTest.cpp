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

namespace {

// Whether a row of the list lies wholly inside the scroll view, at the list's scroll offset.
bool InView(const app::Scene& scene, const platform::ScreenObject* row) {
    const platform::ScreenObject& view = *scene.zooList.scrollView;
    const float y = scene.zooList.content->localPosition.y + row->localPosition.y + view.scrollRect()->offset();
    return row->ActiveInHierarchy() && y + row->size.y / 2.0f <= view.size.y / 2.0f &&
           y - row->size.y / 2.0f >= -view.size.y / 2.0f;
}

}  // namespace

TEST(ZooList, TheListEndsAtItsLastShownRow) {
    struct Case {
        int species;
        int rows;  // shown: the owned species and the next one's cover
    };
    const Case cases[] = {{1, 1}, {2, 3}, {12, 13}, {39, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        GameFixture game;
        if (c.species > 1) { ASSERT_TRUE(game.GrowZoo(c.species)); }
        const platform::ScrollRect& scroll = *game.scene().zooList.scrollView->scrollRect();
        EXPECT_EQ(scroll.ContentHeight(), app::kSpeciesRowHeight * static_cast<float>(c.rows) - 7.0f);
    }
}

TEST(ZooList, ASaleScrolledDownShowsTheFirstSpeciesAndTheNextCover) {
    GameFixture game;
    const app::Scene& scene = game.scene();
    ASSERT_TRUE(game.GrowZoo(12));
    platform::ScrollRect& scroll = *scene.zooList.scrollView->scrollRect();
    scroll.ScrollBy(1e6f);
    ASSERT_GT(scroll.offset(), 0.0f);
    ASSERT_FALSE(InView(scene, game.rowView(0).panel));
    ASSERT_TRUE(InView(scene, game.rowView(12).panel));  // the next species' cover, at the end

    Money::cash = 1e9f;
    ASSERT_TRUE(game.SellZoo());
    EXPECT_EQ(scroll.offset(), 0.0f);
    EXPECT_EQ(scroll.MaxOffset(), 0.0f);
    EXPECT_TRUE(InView(scene, game.rowView(0).panel));
    EXPECT_TRUE(InView(scene, game.rowView(1).panel));
    EXPECT_TRUE(game.rowView(1).cover->ActiveInHierarchy());
    // The list grows again with the next zoo's species, from the top.
    Money::cash = 1e12f;
    for (int k = 1; k < 8; ++k) {
        game.SetCount(k - 1, 50);
        ASSERT_TRUE(game.PressUnlock(k)) << k;
    }
    EXPECT_EQ(scroll.offset(), 0.0f);
    EXPECT_TRUE(InView(scene, game.rowView(0).panel));
}

TEST(ZooList, TheFullZoosLastPanelGoesWithTheSale) {
    GameFixture game;
    const app::Scene& scene = game.scene();
    ASSERT_TRUE(game.GrowZoo(40));
    platform::ScreenObject* last = scene.zooList.allSpeciesOwnedPanel;
    const platform::ScrollRect& scroll = *scene.zooList.scrollView->scrollRect();
    EXPECT_TRUE(last->activeSelf());
    EXPECT_EQ(scroll.ContentHeight(), app::kSpeciesRowHeight * 41.0f - 7.0f);
    ASSERT_TRUE(game.SellZoo());
    EXPECT_FALSE(last->activeSelf());
    // The beetle row and the next species' cover are all the list holds.
    EXPECT_EQ(scroll.ContentHeight(), app::kSpeciesRowHeight * 2.0f - 7.0f);
}
