#pragma once
// The random events as their tests set them up: a zoo whose breeding loops are stopped (so that
// every draw goes to the events; a draw not scripted is 100 and wins no check), the event cycle
// started anew, the two checks made due or not, and what a running event shows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Scene.h"
#include "platform/DateTime.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

namespace events_support {

using testing_support::GameFixture;

enum class Kind { None, Mating, Outbreak };

// Starts the event cycle anew: its first check comes 11 s from now.
inline void RestartCycle(GameFixture& game) {
    game.scene().events->EventStopper();
    game.scene().events->EventStarter();
}

// A zoo of `species` species, none of them breeding and no gift loop drawing; the event cycle just
// started, so every scripted draw goes to the events.
inline void QuietZoo(GameFixture& game, int species) {
    game.random().fallback = 100;
    ASSERT_TRUE(game.GrowZoo(species));
    for (int k = 0; k < 40; ++k) game.row(k).StopMyMethod();
    game.scene().events->GiftEventStopper();
    game.random().queue.clear();
    RestartCycle(game);
}

// The event check due (the last event 5 minutes ago) or not (one just started); the escape check
// due (the last find 25 hours ago) or not (one just found).
inline void SetDue(GameFixture& game, bool eventDue, bool escapeDue) {
    const platform::DateTime now = platform::DateTime::Now();
    Events::eventStartTime = eventDue ? now.AddMinutes(-5.0) : now;
    game.scene().events->escapedAnimalLastTime = escapeDue ? now.AddHours(-25.0) : now;
}

// The times of the draws over the next `seconds`, in whole seconds from now.
inline std::vector<double> DrawTimes(GameFixture& game, double seconds) {
    std::vector<double> times;
    const double start = game.engine().time();
    int calls = game.random().calls;
    while (game.engine().time() < start + seconds - 1e-9) {
        game.Frames(1);
        for (; calls < game.random().calls; ++calls) times.push_back(std::round(game.engine().time() - start));
    }
    return times;
}

// Species `target` under the event `kind`: its boost and marker, the outbreak sign, the timer.
inline void ExpectEventOn(GameFixture& game, Kind kind, int target) {
    const Events& e = *game.scene().events;
    const ItemManager& row = game.row(target);
    const bool mating = kind == Kind::Mating;
    EXPECT_EQ(row.birthRateEventBoost, mating ? 5.0f : 0.0f);
    EXPECT_EQ(row.deathRateEventBoost, mating ? 0.0f : 5.0f);
    EXPECT_EQ(row.birthBoostText->activeSelf(), mating);
    EXPECT_EQ(row.deathBoostText->activeSelf(), !mating);
    EXPECT_EQ(e.eventBoostText->activeSelf(), !mating);
    EXPECT_EQ(e.eventNoneText->activeSelf(), mating);
    EXPECT_TRUE(e.IsRoutineRunning("EventTimer"));
    for (int k = 0; k < Stats::speciesOwned; ++k) {
        if (k == target) continue;
        EXPECT_EQ(game.row(k).birthRateEventBoost, 0.0f) << "species " << k;
        EXPECT_EQ(game.row(k).deathRateEventBoost, 0.0f) << "species " << k;
    }
}

// No event on any species: boosts at rest, markers and the outbreak sign hidden, no timer.
inline void ExpectNoEvent(GameFixture& game) {
    const Events& e = *game.scene().events;
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(game.row(k).birthRateEventBoost, Events::kRestingEventBoost);
        EXPECT_EQ(game.row(k).deathRateEventBoost, Events::kRestingEventBoost);
        EXPECT_FALSE(game.row(k).birthBoostText->activeSelf());
        EXPECT_FALSE(game.row(k).deathBoostText->activeSelf());
    }
    EXPECT_FALSE(e.eventBoostText->activeSelf());
    EXPECT_FALSE(e.IsRoutineRunning("EventTimer"));
}

}  // namespace events_support
