// The trading post: buying it from its sign, how a trade is rolled (species, asked count, gem and
// cash rewards, with and without the Ogre), the slot unlocks, fulfilling a trade for cash or gems,
// cancelling, and the trade achievements.
#include <gtest/gtest.h>

#include <string>

#include "achievements/Achievements.h"
#include "platform/NumberText.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"
#include "progression/TradingPostSupport.h"

using app::TradeSlotView;
using testing_support::GameFixture;
using namespace trade_support;

namespace {

std::string CashText(float cash) { return "$ " + NumberConverter::instance->GetNumberIntoString(cash, false, false); }

// Owns the Ogre at level L (L = 0: not owned) with its trade bonuses computed.
void OwnOgre(GameFixture& game, int L) {
    RareAnimals& rare = *game.scene().rareAnimals;
    rare.animalUnlockedBool[6] = L > 0;
    rare.level[6] = L > 0 ? L : 1;
    rare.RareAnimalsInitialization();
    rare.CalculateRareAnimalBenefits();
}

}  // namespace

TEST(TradingPost, ExactlyItsPriceBuysThePostFromItsSign) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(GrowQuietZoo(game, 3));
    app::Scene& s = game.scene();
    Trader& t = TraderOf(game);
    ASSERT_NO_FATAL_FAILURE(BuyPost(game, {0, 3}));

    EXPECT_EQ(Money::cash, 0.0f);
    EXPECT_FALSE(s.bottomBar.tradingPostSignButton->owner()->activeSelf());
    EXPECT_TRUE(s.bottomBar.tradingPostButton->owner()->activeSelf());
    // The sign gives way to the post's panel, with slot 1's first trade.
    EXPECT_FALSE(UIManager::traderSignOpen);
    EXPECT_TRUE(UIManager::traderOpen);
    EXPECT_TRUE(s.uiManager->tradingPostPanel1->activeSelf());
    EXPECT_TRUE(t.tradeActive1);
    EXPECT_FALSE(t.tradeActive2);
    EXPECT_TRUE(t.IsRoutineRunning("TradeUIUpdates"));
    EXPECT_TRUE(t.IsRoutineRunning("TradeAvailableChecker"));
    EXPECT_EQ(SlotView(game, 1).asked->text, "400");
    // The start step cached the slots' pictures.
    EXPECT_EQ(t.myImageComponent1, SlotView(game, 1).picture);
    EXPECT_EQ(t.myImageComponent3, SlotView(game, 3).picture);
}

TEST(TradingPost, BelowItsPriceThePostStaysClosed) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(GrowQuietZoo(game, 3));
    Trader& t = TraderOf(game);
    Money::cash = 49999.99f;
    ASSERT_TRUE(game.Press(game.scene().bottomBar.tradingPostSignButton));
    EXPECT_FALSE(game.Press(game.scene().signs.tradingPost.buyButton));
    const int draws = game.random().calls;
    t.openTradePost();  // the purchase checks the price itself
    EXPECT_EQ(Money::cash, 49999.99f);
    EXPECT_FALSE(Trader::tradePostOpen);
    EXPECT_FALSE(t.tradeActive1);
    EXPECT_EQ(game.random().calls, draws);
    EXPECT_TRUE(game.scene().bottomBar.tradingPostSignButton->owner()->activeSelf());
    EXPECT_TRUE(UIManager::traderSignOpen);
}

TEST(TradingPost, ATradeAsksForABatchByTheSpeciesAndTheRoll) {
    struct Case {
        const char* why;
        int owned, speciesDraw, roll;
        int species, asked, gems;
    };
    const Case cases[] = {
        {"two species: the first", 2, 5, 2, 0, 200, 3},
        {"three species: always the first, 2 places below the newest", 3, 2, 3, 0, 400, 4},
        {"6 species, 4 places below: base 1,000, roll 1", 6, 1, 1, 1, 600, 2},
        {"6 species, 4 places below: roll 5", 6, 1, 5, 1, 1400, 5},
        {"10 species, the first: base exactly 10,000 scaled by 0.7, roll 1", 10, 0, 1, 0, 4200, 2},
        {"roll 2", 10, 0, 2, 0, 5600, 3},
        {"roll 3", 10, 0, 3, 0, 7000, 4},
        {"roll 4", 10, 0, 4, 0, 8400, 4},
        {"roll 5", 10, 0, 5, 0, 9800, 5},
        {"20 species: never more than 13 places below the newest", 20, 0, 1, 6, 19000, 2},
        {"20 species: never one of the two newest", 20, 39, 3, 17, 400, 4},
        {"20 species, 8 places below: rounded to the hundred", 20, 11, 1, 11, 3200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, c.owned, {c.speciesDraw, c.roll}));
        Trader& t = TraderOf(game);
        const ItemManager& species = game.row(c.species);
        EXPECT_EQ(t.randomAnimal1, c.species);
        EXPECT_EQ(t.randomDif1, c.roll);
        EXPECT_EQ(t.tradeCount1, c.asked);
        EXPECT_EQ(t.scienceReward1, static_cast<float>(c.gems));
        EXPECT_EQ(t.cashReward1, species.sellPrice / 1.0f * static_cast<float>(c.asked) * 1.5f);
        const TradeSlotView& v = SlotView(game, 1);
        EXPECT_EQ(v.asked->text, platform::NumberText::Format(c.asked, "#,###0"));
        EXPECT_EQ(v.owned->text, platform::NumberText::Format(species.count, "#,###0") + " /");
        EXPECT_EQ(v.gemReward->text, std::to_string(c.gems));
        EXPECT_EQ(v.cashReward->text, CashText(t.cashReward1));
        EXPECT_EQ(v.name->text, species.animalName);
        EXPECT_EQ(v.picture->sprite, game.scene().boosts->animalSprite[static_cast<std::size_t>(c.species)]);
    }
}

TEST(TradingPost, TheCashRewardIsOneAnimalsPriceTimesTheBatchTimesTheOgreBonus) {
    // Species 1 of 6, roll 3: 1,000 animals at 12 each (row price 120 at the x10 multiplier).
    struct Case {
        const char* why;
        int ogreLevel;
        float cash;
        float gems;
        const char* cashText;
    };
    const Case cases[] = {
        {"no Ogre: x 1.5", 0, 18000.0f, 4.0f, "$ 18,000"},
        {"Ogre level 1: x 2, a gem more", 1, 24000.0f, 5.0f, "$ 24,000"},
        {"Ogre level 2: x 2.25, the same gems", 2, 27000.0f, 5.0f, "$ 27,000"},
        {"Ogre level 3: x 2.5, two gems more", 3, 30000.0f, 6.0f, "$ 30,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(GrowQuietZoo(game, 6));
        OwnOgre(game, c.ogreLevel);
        BuyMultiplier::buyMultiplier = 10;
        game.row(1).sellPrice = 120.0f;
        ASSERT_NO_FATAL_FAILURE(BuyPost(game, {1, 3}));
        Trader& t = TraderOf(game);
        ASSERT_EQ(t.tradeCount1, 1000);
        EXPECT_EQ(t.cashReward1, c.cash);
        EXPECT_EQ(t.scienceReward1, c.gems);
        EXPECT_EQ(SlotView(game, 1).cashReward->text, c.cashText);
    }
}

// The Ogre's purchase and level-ups raise the trades already on offer to what a trade rolled then
// pays, and their labels, whether or not the panel is open; a trade rolled afterwards has the
// bonus already.
TEST(TradingPost, TheOgreRaisesTheTradesOnOffer) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 10, {0, 5}));
    Trader& t = TraderOf(game);
    Money::cash = 2e6f;
    Refresh(game);
    game.random().Push({0, 1});
    ASSERT_TRUE(game.Press(t.tradeUnlock2Button));
    ASSERT_EQ(t.scienceReward1, 5.0f);
    ASSERT_EQ(t.scienceReward2, 2.0f);
    const float cash1 = t.cashReward1, cash2 = t.cashReward2;
    game.PressBack();  // the panel closes
    ASSERT_FALSE(UIManager::traderOpen);

    // Cash shares 1.5 without the Ogre, then 2, 2.25 and 2.5 at levels 1 to 3.
    OwnOgre(game, 1);
    t.OgreInitialUnlock();
    EXPECT_EQ(t.scienceReward1, 6.0f);
    EXPECT_EQ(t.scienceReward2, 3.0f);
    const float level1 = cash1 * 2.0f / 1.5f;
    EXPECT_EQ(t.cashReward1, level1);
    EXPECT_EQ(t.cashReward2, cash2 * 2.0f / 1.5f);
    EXPECT_EQ(SlotView(game, 1).gemReward->text, "6");
    EXPECT_EQ(SlotView(game, 2).cashReward->text, CashText(cash2 * 2.0f / 1.5f));

    OwnOgre(game, 2);
    t.TradeRewardFromRareAnimalUpdate();
    EXPECT_EQ(t.scienceReward1, 6.0f);
    const float level2 = level1 * 2.25f / 2.0f;
    EXPECT_EQ(t.cashReward1, level2);
    OwnOgre(game, 3);
    t.TradeRewardFromRareAnimalUpdate();
    EXPECT_EQ(t.scienceReward1, 7.0f);
    EXPECT_EQ(t.cashReward1, level2 * 2.5f / 2.25f);
    EXPECT_EQ(SlotView(game, 1).gemReward->text, "7");
    EXPECT_EQ(SlotView(game, 1).cashReward->text, CashText(level2 * 2.5f / 2.25f));
}

// Slot 3 is saved only together with slot 2: it is bought only once slot 2 is, and its button
// follows. Slot 3's area shows as soon as slot 2 is unlocked, behind its own unlock offer.
TEST(TradingPost, SlotsTwoAndThreeShowFromTheirPriceAndAreBoughtAboveIt) {
    struct Case {
        const char* why;
        int slot;
        bool slot2First;
        float cash;
        bool usable, unlocks;
    };
    const Case cases[] = {
        {"slot 2 below its price", 2, false, 999999.0f, false, false},
        {"slot 2 at exactly its price: the button shows, the purchase needs more", 2, false, 1e6f, true, false},
        {"slot 2 above its price", 2, false, 1000001.0f, true, true},
        {"slot 3 with slot 2 locked: not at any cash", 3, false, 2e9f, false, false},
        {"slot 3 below its price", 3, true, 999e6f, false, false},
        {"slot 3 at exactly its price: the button shows, the purchase needs more", 3, true, 1e9f, true, false},
        {"slot 3 above its price", 3, true, 1.5e9f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 10, {0, 1}));
        Trader& t = TraderOf(game);
        if (c.slot2First) {
            Money::cash = 2e6f;
            Refresh(game);
            ASSERT_TRUE(game.Press(t.tradeUnlock2Button));
        }
        const bool second = c.slot == 2;
        Money::cash = c.cash;
        Refresh(game);
        EXPECT_EQ((second ? t.tradeUnlock2Button : t.tradeUnlock3Button)->interactable, c.usable);
        game.random().Push({0, c.slot});
        second ? t.UnlockTrade2() : t.UnlockTrade3();
        EXPECT_EQ(second ? t.trade2Unlocked : t.trade3Unlocked, c.unlocks);
        EXPECT_EQ(second ? t.tradeActive2 : t.tradeActive3, c.unlocks);
        EXPECT_EQ(Money::cash, c.unlocks ? c.cash - (second ? 1e6f : 1e9f) : c.cash);
        EXPECT_EQ((second ? t.tradeUnlock2 : t.tradeUnlock3)->activeSelf(), !c.unlocks);
        EXPECT_EQ(t.tradePanel3->activeSelf(), t.trade2Unlocked);
        if (c.unlocks) EXPECT_EQ(SlotView(game, c.slot).asked->text, second ? "5,600" : "7,000");
    }
}

// Slot 1 asks for 4,200 animals of species 0 (10 species, roll 1).
TEST(TradingPost, FulfillingPaysItsRewardTakesTheBatchAndCoolsTheSlot) {
    struct Case {
        const char* why;
        bool gems;
    };
    for (const Case& c : {Case{"for cash", false}, Case{"for gems", true}}) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 10, {0, 1}));
        Trader& t = TraderOf(game);
        StockSlot1(game);
        Refresh(game);
        const TradeSlotView& v = SlotView(game, 1);
        ASSERT_TRUE(v.cashButton->interactable);
        ASSERT_TRUE(v.gemButton->interactable);
        const float reward = t.cashReward1;
        Money::cash = 100.0f;
        Money::science = 10;
        ASSERT_TRUE(game.Press(c.gems ? v.gemButton : v.cashButton));

        EXPECT_EQ(Money::cash, c.gems ? 100.0f : 100.0f + reward);
        EXPECT_EQ(Money::science, c.gems ? 12 : 10);
        if (c.gems) EXPECT_EQ(game.scene().topBar.gemsText->text, "12");
        // Exactly the asked count: none are left, and the rates follow.
        EXPECT_EQ(game.row(0).count, 0);
        EXPECT_EQ(game.row(0).birthRate, 0.0f);
        EXPECT_EQ(game.row(0).deathRate, 0.0f);
        EXPECT_EQ(Stats::tradeCount, 1);
        EXPECT_EQ(Stats::tradeCash, c.gems ? 0.0f : reward);
        EXPECT_EQ(Stats::tradeGems, c.gems ? 2 : 0);
        EXPECT_EQ(t.tradeCount, 0);  // the post's own count is never raised
        EXPECT_EQ(t.cancelledTradeCount, 0);
        // The slot cools down under its cover; its buttons no longer pass the count test.
        EXPECT_FALSE(t.tradeActive1);
        EXPECT_TRUE(t.tradeTimerActive1);
        EXPECT_TRUE(v.cover->activeSelf());
        EXPECT_FALSE(v.trade->activeSelf());
        EXPECT_EQ(t.tradeCount1, Trader::kTradeDone);
        EXPECT_EQ(t.tradeStartTime1, t.tradeCompleteTime1.AddHours(4.0));
        game.SetCount(0, 2000000000);
        t.MoneyReward1();
        EXPECT_EQ(game.row(0).count, 2000000000);
        EXPECT_EQ(Stats::tradeCount, 1);
    }
}

// The buttons follow the count at each refresh; a press after deaths took some since counts only
// while the species still holds the asked count.
TEST(TradingPost, ATradeIsFulfilledOnlyWhileTheSpeciesHoldsTheAskedCount) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 10, {0, 1}));
    Trader& t = TraderOf(game);
    const TradeSlotView& v = SlotView(game, 1);
    StockSlot1(game, -1);
    Refresh(game);
    EXPECT_FALSE(v.cashButton->interactable);
    EXPECT_FALSE(v.gemButton->interactable);
    EXPECT_EQ(v.owned->text, "4,199 /");

    StockSlot1(game);
    Refresh(game);
    ASSERT_TRUE(v.cashButton->interactable);
    StockSlot1(game, -1);  // deaths before the next refresh
    const float cash = Money::cash;
    const int gems = Money::science;
    EXPECT_TRUE(game.Press(v.cashButton));
    EXPECT_TRUE(game.Press(v.gemButton));
    EXPECT_EQ(game.row(0).count, 4199);
    EXPECT_EQ(Money::cash, cash);
    EXPECT_EQ(Money::science, gems);
    EXPECT_EQ(Stats::tradeCount, 0);
    EXPECT_TRUE(t.tradeActive1);
    EXPECT_FALSE(t.tradeTimerActive1);
}

// Slots 1, 2 and 3 each offer a trade; a slot's cancel button names its slot.
TEST(TradingPost, CancellingCoolsTheSlotAndPaysNothing) {
    struct Case {
        const char* why;
        int button;    // the slot whose cancel button is pressed; 0: the operation alone
        int selected;  // AnimalUpgradeSelector.tradeNumberStatic for the operation alone
        int slot;
    };
    const Case cases[] = {
        {"slot 1's button", 1, 0, 1},
        {"slot 2's button", 2, 0, 2},
        {"slot 3's button", 3, 0, 3},
        {"no slot named: slot 3", 0, 0, 3},
        {"any other number: slot 3", 0, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 10, {0, 1}));
        Trader& t = TraderOf(game);
        Money::cash = 2e9f;
        Refresh(game);
        game.random().Push({0, 2, 0, 3});
        ASSERT_TRUE(game.Press(t.tradeUnlock2Button));
        ASSERT_TRUE(game.Press(t.tradeUnlock3Button));
        game.SetCount(0, 100000);
        Stats::tradeCount = 2;  // one more trade would earn the first trade achievement
        Money::cash = 500.0f;
        if (c.button > 0) {
            ASSERT_TRUE(game.Press(SlotView(game, c.button).cancelButton));
        } else {
            AnimalUpgradeSelector::tradeNumberStatic = c.selected;
            t.TradeCancel();
        }
        EXPECT_EQ(t.cancelledTradeCount, 1);
        EXPECT_EQ(Stats::tradeCount, 2);
        EXPECT_FALSE(Achievements::achievementTradeCount1);
        EXPECT_EQ(Money::cash, 500.0f);
        EXPECT_EQ(game.row(0).count, 100000);
        const bool active[3] = {t.tradeActive1, t.tradeActive2, t.tradeActive3};
        const bool cooling[3] = {t.tradeTimerActive1, t.tradeTimerActive2, t.tradeTimerActive3};
        const int asked[3] = {t.tradeCount1, t.tradeCount2, t.tradeCount3};
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const bool cancelled = n == c.slot;
            EXPECT_EQ(active[n - 1], !cancelled);
            EXPECT_EQ(cooling[n - 1], cancelled);
            EXPECT_EQ(asked[n - 1] == Trader::kTradeDone, cancelled);
            EXPECT_EQ(SlotView(game, n).cover->activeSelf(), cancelled);
            EXPECT_EQ(SlotView(game, n).trade->activeSelf(), !cancelled);
        }
        // A cooling slot has no trade to give up.
        t.TradeCancel();
        AnimalUpgradeSelector::tradeNumberStatic = c.slot;
        t.TradeCancel();
        EXPECT_EQ(t.cancelledTradeCount, 1);
    }
}

// A fulfilled trade raises the trade count and checks the trade achievements at once.
TEST(TradingPost, EachFulfilledTradeChecksTheTradeAchievements) {
    struct Case {
        int before;
        bool first, second;  // "3 Trades Complete", "10 Trades Complete"
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{9, true, true}}) {
        SCOPED_TRACE(c.before);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(ZooWithPost(game, 10, {0, 1}));
        Stats::tradeCount = c.before;
        StockSlot1(game);
        Refresh(game);
        ASSERT_TRUE(game.Press(SlotView(game, 1).cashButton));
        EXPECT_EQ(Stats::tradeCount, c.before + 1);
        EXPECT_EQ(Achievements::achievementTradeCount1, c.first);
        EXPECT_EQ(Achievements::achievementTradeCount2, c.second);
    }
}
