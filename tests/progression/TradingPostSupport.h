#pragma once
// The trading post as the trade tests set it up: a zoo whose breeding ticks change nothing (every
// breeding draw is 100), the post bought from its sign with slot 1's draws scripted, and the
// slots' texts and buttons as the player sees them.
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/Scene.h"
#include "interface/UIManager.h"
#include "progression/Trader.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

namespace trade_support {

using testing_support::GameFixture;

inline Trader& TraderOf(GameFixture& game) { return *game.scene().trader; }
inline const app::TradeSlotView& SlotView(GameFixture& game, int n) {
    return game.scene().tradingPostPanel.slots.at(static_cast<std::size_t>(n - 1));
}

// A zoo of `species` species with fixed populations.
inline void GrowQuietZoo(GameFixture& game, int species) {
    game.random().fallback = 100;
    ASSERT_TRUE(game.GrowZoo(species));
}

// Buys the post with exactly its price; slot 1's trade takes `draws` (species, then roll).
inline void BuyPost(GameFixture& game, std::initializer_list<int> draws) {
    Money::cash = Trader::kPostPrice;
    ASSERT_TRUE(game.Press(game.scene().bottomBar.tradingPostSignButton));
    game.random().Push(draws);
    ASSERT_TRUE(game.PressBuyTradingPost());
    ASSERT_TRUE(Trader::tradePostOpen);
}

// A zoo of `species` species with the post bought and slot 1's trade drawn from `draws`.
inline void ZooWithPost(GameFixture& game, int species, std::initializer_list<int> draws) {
    GrowQuietZoo(game, species);
    BuyPost(game, draws);
}

// Slot 1's species holds its asked count plus `extra`.
inline void StockSlot1(GameFixture& game, int extra = 0) {
    Trader& t = TraderOf(game);
    game.SetCount(t.randomAnimal1, t.tradeCount1 + extra);
}

// Runs the open panel's 1 s refresh once.
inline void Refresh(GameFixture& game) { game.Advance(1.0); }

}  // namespace trade_support
