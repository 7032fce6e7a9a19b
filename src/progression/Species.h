#pragma once
// Alternate species skins. Until skins can be unlocked every species shows its standard look and
// its skin bonus is 1.
#include <array>
#include <vector>

#include "platform/Component.h"

class Species : public platform::Component {
public:
    std::vector<float> speciesBonusTotal = std::vector<float>(40, 1.0f);
    int speciesUnlockedCountTotal = 0;

    // Saved skin state (skins come with their own feature); column 0 of each row is the standard look.
    std::vector<int> animalSpeciesInt = std::vector<int>(40, 0);
    std::vector<std::array<bool, 4>> speciesUnlocked = std::vector<std::array<bool, 4>>(40, {false, false, false, false});
    int gemsSpentOnSpecies = 0;
    bool animalDetailPanelOpenedOnceBool = false, skinsTutorialCompleteBool = false;
    void SpeciesInitialization() {}  // TODO(pending): the skin bonuses and pictures of every species
};
