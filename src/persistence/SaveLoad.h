#pragma once
// The save-and-load component: the game's entry at start-up. What stands here already is the
// early-game breeding bonus and the species base table applied to the 40 species rows.
#include <vector>

#include "platform/Component.h"

class ItemManager;
class Stats;
class UIUpdates;

class SaveLoad : public platform::Component {
public:
    // Every breeding interval is multiplied by (1 - this); it follows how many different species
    // the player has ever unlocked.
    static inline float matingSpeedBonusAtGameStart = 0.0f;
    static void ResetStatics() { matingSpeedBonusAtGameStart = 0.0f; }

    std::vector<ItemManager*> animal;  // the 40 species rows
    Stats* stats = nullptr;
    UIUpdates* uiUpdates = nullptr;

    void OnEnable() override;

    // Writes the species base table into the 40 rows, fills the name labels and marks species 0
    // as unlocked once.
    void AnimalInitialization();
    // Sells the zoo for the fossils the sell panel last computed and starts the next zoo.
    void SellZoo();
    // The early-game bonus for a count of different species ever unlocked.
    static float MatingSpeedBonusFor(int animalsUnlockedOnce);
};
