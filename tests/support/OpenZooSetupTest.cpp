// The measured zoo is what it claims: grown, saved by the quit path and loaded by the next launch,
// it has all 40 species, the zoo open, and no panel of the set-up left over it.
#include "support/OpenZooSetup.h"

#include <gtest/gtest.h>

#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"

namespace {

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

TEST(OpenZooSetup, TheSavedZooLoadsWithEverySpeciesAndTheZooOpen) {
    TempFolder folder;
    FixtureOptions options;
    options.dataDir = folder.path();
    {
        GameFixture grown(options);
        ASSERT_TRUE(testing_support::GrowOpenZoo(grown));
        EXPECT_FALSE(grown.scene().helpPanel.openZooBox.box->ActiveInHierarchy());
        grown.Quit();
    }
    Stats::speciesOwned = 0;
    OpenZoo::zooIsOpen = false;
    GameFixture loaded(options);
    loaded.Frames(1);
    EXPECT_EQ(Stats::speciesOwned, 40);
    EXPECT_TRUE(OpenZoo::zooIsOpen);
    EXPECT_FALSE(loaded.scene().consent.panel->ActiveInHierarchy());
    EXPECT_FALSE(loaded.scene().welcomeScreen.noButton->owner()->ActiveInHierarchy());
}

}  // namespace
