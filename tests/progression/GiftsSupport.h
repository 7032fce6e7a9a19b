#pragma once
// The gifts as their tests set them up: a zoo whose breeding loops are stopped, so that the gift
// loop alone draws from the scripted random source (every unscripted draw is 100: no gift), and
// the gift loop restarted now, its first check 9 s away.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "platform/DateTime.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "support/GameFixture.h"

namespace gift_support {

using testing_support::GameFixture;

inline Events& EventsOf(GameFixture& game) { return *game.scene().events; }

// A zoo of `species` species with its breeding stopped, and every gift timer far from due.
inline void QuietZoo(GameFixture& game, int species) {
    game.random().fallback = 100;
    ASSERT_TRUE(game.GrowZoo(species));
    for (int k = 0; k < 40; ++k) game.row(k).StopMyMethod();
    const platform::DateTime now = platform::DateTime::Now();
    Events::eventDailyGiftStartTime = Events::eventFreeGiftStartTime = Events::eventFreeAdGiftStartTime = now;
}

// The gift loop started anew (as a resume does).
inline void RestartLoop(GameFixture& game) {
    EventsOf(game).GiftEventStopper();
    EventsOf(game).GiftEventStarter();
}

// The loop's first check after a restart: 9 s on.
inline void FirstCheck(GameFixture& game) { game.Advance(9.0); }

inline bool Shown(const platform::ScreenObject* o) { return o && o->ActiveInHierarchy(); }

}  // namespace gift_support
