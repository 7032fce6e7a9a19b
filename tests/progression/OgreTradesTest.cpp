// The Ogre and the trades on offer: a trade kept open while the Ogre is bought and levelled to its
// top pays, at every level, what the same trade rolled at that level pays, in cash and in gems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Scene.h"
#include "interface/UIManager.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "support/GameFixture.h"
#include "progression/TradingPostSupport.h"

using testing_support::GameFixture;
using namespace trade_support;

namespace {

constexpr int kOgre = 6;

std::string CashText(float cash) { return "$ " + NumberConverter::instance->GetNumberIntoString(cash, false, false); }

// The Ogre bought from the pick panel's first column, as a player buys it.
void BuyOgre(GameFixture& game) {
    app::Scene& scene = game.scene();
    RareAnimals& rare = *scene.rareAnimals;
    rare.pickRareAnimalInt = {kOgre, 0, 1};
    if (!UIManager::permanentUpgradesOpen) {
        ASSERT_TRUE(game.Press(scene.bottomBar.rareAnimalsButton));
    }
    ASSERT_TRUE(game.Press(scene.rareAnimalsPanel.pickButton));
    game.random().Push({0, 0, 0});  // the offers rolled after the purchase
    ASSERT_TRUE(game.Press(rare.pickRareAnimalPurchaseButton[0]));
    ASSERT_TRUE(rare.animalUnlockedBool[kOgre]);
    ASSERT_TRUE(game.Press(scene.rareAnimalsPanel.detailCloseButton));
}

}  // namespace

TEST(OgreTrades, ATradeKeptOpenPaysWhatATradeRolledAtEachLevelPays) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(GrowQuietZoo(game, 10));
    game.ClearLastingBonuses();  // the sell price stays what it is through the Ogre's purchase
    // Slot 1 keeps its trade throughout; slot 2 is rolled again at every level, with the same
    // draws (species 0, roll 5: 9,800 animals for 5 gems and the bonus).
    ASSERT_NO_FATAL_FAILURE(BuyPost(game, {0, 5}));
    Trader& t = TraderOf(game);
    Money::cash = 2e6f;
    Refresh(game);
    game.random().Push({0, 5});
    ASSERT_TRUE(game.Press(t.tradeUnlock2Button));
    const float sellPrice = game.row(0).sellPrice;
    const float base = t.cashReward1 / 1.5f;  // the asked animals' value
    ASSERT_EQ(t.cashReward1, t.cashReward2);
    ASSERT_EQ(t.scienceReward1, 5.0f);

    RareAnimals& rare = *game.scene().rareAnimals;
    Money::prestigePoints = 1000000;
    for (int level = 1; level <= rare.maxLevel[kOgre]; ++level) {
        SCOPED_TRACE("Ogre level " + std::to_string(level));
        if (level == 1) {
            ASSERT_NO_FATAL_FAILURE(BuyOgre(game));
        } else {
            ASSERT_TRUE(game.Press(rare.upgradeButton[kOgre]));
        }
        ASSERT_EQ(rare.level[kOgre], level);
        ASSERT_EQ(game.row(0).sellPrice, sellPrice);
        const float kept = t.cashReward1;
        const float keptGems = t.scienceReward1;
        game.random().Push({0, 5});
        t.NewTrade2();
        ASSERT_EQ(t.tradeCount2, t.tradeCount1);
        EXPECT_NEAR(kept, t.cashReward2, t.cashReward2 * 1e-5f);
        EXPECT_EQ(keptGems, t.scienceReward2);
        // The Ogre's own numbers: cash share 1.5 + 0.5 + 0.25 a level after the first, gems 5 + 1
        // at levels 1 and 2, + 2 at 3 and 4, and so on.
        EXPECT_NEAR(kept / base, 2.0f + 0.25f * static_cast<float>(level - 1), 1e-4f);
        EXPECT_EQ(keptGems, 5.0f + static_cast<float>((level + 1) / 2));
        // Slot 1's labels follow its rewards while the post's panel is closed.
        ASSERT_FALSE(UIManager::traderOpen);
        EXPECT_EQ(SlotView(game, 1).cashReward->text, CashText(kept));
        EXPECT_EQ(SlotView(game, 1).gemReward->text, std::to_string(static_cast<int>(keptGems)));
    }
    // At the top level a trade pays 5.25 times the animals' value, not 1.5 x 1.5 x 1.25^13.
    EXPECT_NEAR(t.cashReward1 / base, 5.25f, 1e-4f);
}
