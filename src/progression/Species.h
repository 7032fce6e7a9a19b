#pragma once
// Alternate species skins. Until skins can be unlocked every species shows its standard look and
// its skin bonus is 1.
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/ScreenObject.h"

class Species : public platform::Component {
public:
    std::vector<float> speciesBonusTotal = std::vector<float>(40, 1.0f);
    int speciesUnlockedCountTotal = 0;

    // Saved skin state (skins come with their own feature); column 0 of each row is the standard look.
    std::vector<int> animalSpeciesInt = std::vector<int>(40, 0);
    std::vector<std::array<bool, 4>> speciesUnlocked = std::vector<std::array<bool, 4>>(40, {false, false, false, false});
    int gemsSpentOnSpecies = 0;
    bool animalDetailPanelOpenedOnceBool = false, skinsTutorialCompleteBool = false;
    bool skinsTutorialActiveBool = false;
    // The skins tutorial's introduction and its first arrow (scene data; null where the scene has none).
    platform::ScreenObject* skinsIntroPanel = nullptr;
    platform::ScreenObject* tutorialArrow1 = nullptr;
    void SpeciesInitialization() {}  // TODO(pending): the skin bonuses and pictures of every species
    void SpeciesPanelUpdate() {}     // TODO(pending): the detail panel's skins part and its statistics refresher
};
