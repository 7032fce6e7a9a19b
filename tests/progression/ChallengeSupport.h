#pragma once
// The zoo challenge as its tests drive it: the challenge, its panels and top-bar entry as the player
// sees them, the clock set by hand, a zoo worth an exact value, and a challenge started from the
// top-bar entry as a player starts it.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "platform/DateTime.h"
#include "progression/Challenge.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

namespace challenge_support {

using testing_support::GameFixture;

inline Challenge& ChallengeOf(GameFixture& game) { return *game.scene().challenge; }
inline const app::ChallengePanelsView& Panels(GameFixture& game) { return game.scene().challengePanels; }

inline platform::DateTime LocalNow() { return platform::DateTime::Now(); }
inline void SetClock(GameFixture& game, const platform::DateTime& local) {
    game.clock().SetNowUtc(local.ToUniversalTime());
}

// A zoo worth exactly `value`: no animals bought beyond the start, the value held as cash.
inline void ZooWorth(float value) {
    Money::cash = value;
    Stats::improvementMoneySpent = 0.0f;
    Stats::upgradeMoneySpent = 0.0f;
}

// The top-bar entries shown: start, in progress, complete.
struct Entries {
    bool start, progress, complete;
    bool operator==(const Entries&) const = default;
};
inline Entries EntriesOf(GameFixture& game) {
    const app::ChallengePanelsView& v = Panels(game);
    return {v.startEntry->owner()->activeSelf(), v.progressEntry->owner()->activeSelf(),
            v.completeEntry->owner()->activeSelf()};
}
inline std::ostream& operator<<(std::ostream& os, const Entries& e) {
    return os << "{start " << e.start << ", progress " << e.progress << ", complete " << e.complete << "}";
}

// The start entry offered, then the start panel, its start button and the confirmation.
inline void StartAsPlayer(GameFixture& game) {
    ChallengeOf(game).ActivateChallengeButton();
    ASSERT_TRUE(game.Press(Panels(game).startEntry));
    ASSERT_TRUE(game.Press(Panels(game).startButton));
    ASSERT_TRUE(game.Press(Panels(game).confirmButton));
}

}  // namespace challenge_support
