#pragma once
// Unlocking the next species: its price in cash and enough animals of the previous species.
#include <vector>

#include "platform/Component.h"
#include "platform/ScreenObject.h"

class ItemManager;
class Help;
class Visitors;
class Boosts;
class RareAnimals;
class UIUpdates;
class UIManager;
class Challenge;
class Achievements;
class Stats;
class UpgradeManager2;

class AnimalUnlock : public platform::Component {
public:
    std::vector<ItemManager*> animal;
    std::vector<platform::ScreenObject*> animalObject;
    std::vector<platform::ScreenObject*> animalPanel;
    std::vector<platform::ScreenObject*> animalPanelCover;
    Help* help = nullptr;
    Visitors* visitors = nullptr;
    Boosts* boosts = nullptr;
    RareAnimals* rareAnimals = nullptr;
    UIUpdates* uiUpdates = nullptr;
    UIManager* uiManager = nullptr;
    Challenge* challenge = nullptr;
    Achievements* achievements = nullptr;
    Stats* stats = nullptr;
    UpgradeManager2* upgradeManager2 = nullptr;
    platform::ScreenObject* animalSummaryBlankAnimalPanel = nullptr;
    int popRequirement = 0;
    bool popRequirementBool = false;
    int i = 0;

    void animalUnlock();
    void AnimalPanelsSetup();
    // A zoo sale starts the list again below the first species: the panel that tells every species
    // is owned goes.
    void HideBlankAnimalPanel();

private:
    void StartingAnimals(int n);
    void FirstTimeRecord(int n);
    void SettleNewSpecies(int n);
    void UpgradePricesAndCapacity(int n);
    void SetEarlyGameBonus();
    static bool SendsUnlockEvent(int n);
};
