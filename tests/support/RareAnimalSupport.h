#pragma once
// Test set-up for the rare animals: one owned at a level as a load restores it, and the
// rare-animals list opened as a player opens it in a new game.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "progression/RareAnimals.h"
#include "support/GameFixture.h"

namespace testing_support {

// Owns rare animal k at level L (besides the two every game owns) and recomputes as a load does.
inline void OwnRareAnimal(GameFixture& game, int k, int L) {
    RareAnimals& rare = *game.scene().rareAnimals;
    rare.animalUnlockedBool[static_cast<std::size_t>(k)] = true;
    rare.level[static_cast<std::size_t>(k)] = L;
    rare.RareAnimalsInitialization();
    rare.CalculateRareAnimalBenefits();
}

// The new game's welcome panel played, then the bottom bar's rare-animals button.
inline void OpenRareAnimals(GameFixture& game) {
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.Press(game.scene().bottomBar.rareAnimalsButton));
}

}  // namespace testing_support
