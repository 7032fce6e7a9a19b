#pragma once
// The boosts as their tests set them up: a zoo whose breeding ticks change nothing (every draw is
// 100), gems to spend, the boosts panel opened from the bottom bar, and its buttons and labels as
// the player sees them.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "interface/UIManager.h"
#include "platform/DateTime.h"
#include "progression/Boosts.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

namespace boost_support {

using testing_support::GameFixture;

inline Boosts& BoostsOf(GameFixture& game) { return *game.scene().boosts; }
// Boost n's purchase button (1 is the breeding boost's video button).
inline platform::Button* BoostButton(GameFixture& game, int n) {
    return game.scene().boostsPanel.buttons.at(static_cast<std::size_t>(n - 1));
}
// Boost n's price label (2 to 6).
inline const std::string& PriceLabel(GameFixture& game, int n) {
    return game.scene().boostsPanel.prices.at(static_cast<std::size_t>(n - 2))->text;
}

// A zoo of `species` species with fixed populations and `gems` gems, optionally open.
inline void QuietZoo(GameFixture& game, int species, int gems, bool open) {
    game.random().fallback = 100;
    ASSERT_TRUE(game.GrowZoo(species));
    if (open) ASSERT_TRUE(game.PressOpenZoo());
    Money::science = gems;
}

inline void OpenBoosts(GameFixture& game) {
    if (UIManager::boostsOpen) return;
    ASSERT_TRUE(game.Press(game.scene().bottomBar.boostsButton));
    ASSERT_TRUE(UIManager::boostsOpen);
}

// The local clock moved by `seconds` without frames (time passing while the timers wait).
inline void MoveClock(GameFixture& game, double seconds) {
    game.clock().SetNowUtc(platform::DateTime::UtcNow().AddSeconds(seconds));
}

}  // namespace boost_support
