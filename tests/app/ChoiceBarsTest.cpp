// The buy-multiplier and game-speed bars show which choice is in force: the selected button's
// picture shows, the others' do not, through presses, the zoo sale and a return to the game.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "app/Scene.h"
#include "persistence/SaveLoad.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/SpeedControl.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

// The index of the one selection picture shown, -1 for none, -2 for several.
template <class Pictures>
int Selected(const Pictures& pictures) {
    // -1 stands for "none so far", so an empty list, or one with no enabled picture, returns -1
    // without a case of its own.
    int found = -1;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        if (!pictures[k]->enabled) continue;
        // The first enabled picture sets its index and a second one turns the result to -2. As -2
        // is no longer -1, further ones leave it there: pictures 1, 3 and 4 enabled give 1, then
        // -2, then -2.
        found = found == -1 ? static_cast<int>(k) : -2;
    }
    return found;
}

}  // namespace

TEST(ChoiceBars, TheSmallMultiplierBarMarksThePressedButtonAndTheSaleMarksX1) {
    // x1 comes last because a fresh game already shows it: pressing it must keep the mark rather
    // than move it.
    const int values[] = {10, 100, 1000, 1};
    for (std::size_t k = 0; k < std::size(values); ++k) {
        SCOPED_TRACE(values[k]);
        // Each value gets a game of its own, so each press starts from the x1 selection checked
        // below.
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        const app::MultiplierBarView& bars = game.scene().multiplierBar;
        EXPECT_TRUE(bars.small.bar->ActiveInHierarchy());
        EXPECT_FALSE(bars.large.bar->ActiveInHierarchy());
        EXPECT_EQ(Selected(bars.small.selected), 0) << "x1 at the start";
        ASSERT_TRUE(game.PressMultiplier(values[k]));
        // The bar runs x1, x10, x100, x1000, while the array holds x1 at its end. So 100 (k = 1)
        // marks picture 2, and 1 (k = 3) marks picture 0.
        EXPECT_EQ(Selected(bars.small.selected), k == 3 ? 0 : static_cast<int>(k) + 1);
        Money::cash = 1e8f;
        ASSERT_TRUE(game.SellZoo());
        EXPECT_EQ(BuyMultiplier::buyMultiplier, 1);
        EXPECT_EQ(Selected(bars.small.selected), 0) << "x1 after the sale";
    }
}

TEST(ChoiceBars, TheLargeBarComesWithTwentyThousandAnimalsAndTheSaleMarksItsX1) {
    GameFixture game;
    const app::MultiplierBarView& bars = game.scene().multiplierBar;
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.PressMultiplier(1000));
    // The row's limit goes up to 30000 first, so that the count of 20001, one past twenty
    // thousand, fits under it.
    game.row(0).maxCount = 30000;
    game.SetCount(0, 20001);
    game.Advance(6.0);  // the achievement checker
    EXPECT_TRUE(SaveLoad::bottomPanelLargeActive);
    EXPECT_FALSE(bars.small.bar->ActiveInHierarchy());
    EXPECT_TRUE(bars.large.bar->ActiveInHierarchy());
    // The x1000 pressed on the small bar does not carry over: the large bar comes with x1 in
    // force.
    EXPECT_EQ(BuyMultiplier::buyMultiplier, 1);
    EXPECT_EQ(Selected(bars.large.selected), 0);
    ASSERT_TRUE(game.PressMultiplier(100000));
    EXPECT_EQ(BuyMultiplier::buyMultiplier, 100000);
    // The large bar's pictures follow the powers of ten from x1, so x100000, ten to the fifth, is
    // index 5.
    EXPECT_EQ(Selected(bars.large.selected), 5);
    Money::cash = 1e8f;
    ASSERT_TRUE(game.SellZoo());
    EXPECT_EQ(Selected(bars.large.selected), 0);
    // The sale resets the multiplier but does not bring the small bar back.
    EXPECT_TRUE(bars.large.bar->ActiveInHierarchy());
}

TEST(ChoiceBars, TheSpeedBarMarksTheSpeedInForce) {
    GameFixture game;
    const app::SpeedBarView& bar = game.scene().speedBar;
    game.Frames(1);
    EXPECT_EQ(Selected(bar.selected), 0) << "x1 at the start";
    for (std::size_t k = 0; k < bar.buttons.size(); ++k) {
        SCOPED_TRACE(app::SpeedBarView::kSpeeds[k]);
        ASSERT_TRUE(game.Press(bar.buttons[k]));
        // A frame runs between the press and the look at the pictures.
        game.Frames(1);
        EXPECT_EQ(Selected(bar.selected), static_cast<int>(k));
    }
    // Back from the background the game runs at x1 again, and the bar says so.
    game.Pause();
    game.Resume();
    game.Frames(1);
    EXPECT_EQ(SpeedControl::gameSpeed, 1.0f);
    EXPECT_EQ(Selected(bar.selected), 0);
}

TEST(ChoiceBars, AReloadedZooGetsTheBarItEarnedWithItsControls) {
    // The folder is declared outside the block so that it outlives the first game, and the second
    // one loads what the first left there.
    testing_support::TempFolder dir;
    {
        GameFixture game(testing_support::FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.PressPlay());
        game.UseLargeMultiplierBar();
        game.Quit();
    }
    GameFixture game(testing_support::FixtureOptions{.dataDir = dir.path()});
    const app::MultiplierBarView& bars = game.scene().multiplierBar;
    EXPECT_FALSE(game.scene().welcomeScreen.panel->activeSelf()) << "the question was answered before";
    EXPECT_FALSE(bars.small.bar->ActiveInHierarchy());
    EXPECT_TRUE(bars.large.bar->ActiveInHierarchy());
    EXPECT_EQ(Selected(bars.large.selected), 0);
    EXPECT_TRUE(game.PressMultiplier(10000));
}
