#pragma once
// Species skins: the rare, epic and legendary looks of the species, unlocked once with gems and
// shown instead of the standard look; every unlocked skin speeds up its species' breeding (the
// skin bonus divides the breeding interval). The species detail panel shows the skins of one
// species and its statistics, refreshed every second while the panel is open. A short tutorial
// gives the rare skin of species 0 for free.
//
// Tiers: 0 standard, 1 rare, 2 epic, 3 legendary. The species shown is
// AnimalUpgradeSelector::toolTipInt, the tier picked on a tier button IntSelect::speciesInt.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class UIManager;
class UIUpdates;
class AudioUnit;
class ItemManager;
class RareAnimals;
class Events;
class Challenge;
class Money;
class Boosts;
class Stats;

class Species : public platform::Component {
public:
    static constexpr int kSpecies = 40;
    static constexpr int kTiers = 4;
    using Object = platform::ScreenObject*;

    // A look of a species in one tier: its picture and the tint that marks the tier (scene data,
    // the stand-in for the tier's animation set).
    struct Look {
        std::string sprite;
        platform::Color tint;
    };

    UIManager* uiManager = nullptr;
    UIUpdates* uiUpdates = nullptr;
    AudioUnit* audioUnit = nullptr;
    std::vector<ItemManager*> animal;  // the 40 species rows
    RareAnimals* rareAnimals = nullptr;
    Events* events = nullptr;
    Challenge* challenge = nullptr;
    Money* money = nullptr;
    Boosts* boosts = nullptr;
    Stats* stats = nullptr;

    std::vector<std::array<bool, kTiers>> speciesAvailable =
        std::vector<std::array<bool, kTiers>>(kSpecies, {false, false, false, false});
    // Saved: columns 1 to 3; column 0 (the standard look) is never written.
    std::vector<std::array<bool, kTiers>> speciesUnlocked =
        std::vector<std::array<bool, kTiers>>(kSpecies, {false, false, false, false});
    bool alternateSpeciesAvailableBool = false;
    std::vector<int> animalSpeciesInt = std::vector<int>(kSpecies, 0);
    std::vector<float> speciesBonusTotal = std::vector<float>(kSpecies, 1.0f);
    int speciesUnlockCost = 0;
    int gemsSpentOnSpecies = 0;
    std::array<Object, kTiers> speciesButtonObject{};
    std::array<platform::Image*, kTiers> speciesButtonImage{};
    platform::Image* speciesPanelAnimalAnimator = nullptr;
    std::array<platform::Image*, kTiers> speciesPanelSpeciesAnimator{};
    Object noAlternateBreedsTextObject = nullptr;
    platform::Text* animalNameText = nullptr;
    platform::Text* biomeText = nullptr;
    Object badgeObject = nullptr;
    platform::Text* badgeText = nullptr;
    std::array<Object, kTiers> gemCostObject{};
    std::array<Object, kTiers> lockObject{};
    std::vector<std::string> stat = std::vector<std::string>(13);
    std::vector<platform::Text*> statDisplay;
    Object shinigamiTextObject = nullptr;
    Object lockPanel = nullptr;
    platform::Text* totalBonusBottomText = nullptr;
    std::vector<platform::Image*> animalSummaryAnimator = std::vector<platform::Image*>(kSpecies, nullptr);
    int speciesUnlockedCountTotal = 0;
    bool animalDetailPanelOpenedOnceBool = false;
    bool skinsTutorialCompleteBool = false;
    bool skinsTutorialActiveBool = false;
    Object skinsIntroPanel = nullptr;
    Object tutorialArrow1 = nullptr;
    Object tutorialArrow2 = nullptr;
    std::vector<std::string> speciesSpriteArray;  // not used
    platform::Color greenColor{0.3f, 0.8f, 0.35f, 1.0f};
    platform::Color noColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<platform::Color, 8> biomeColor{};
    float valuePerSec = 0.0f, totalValue = 0.0f, popPerSec = 0.0f;
    std::array<Object, kTiers> speciesPackRequiredTextObject{};

    Species();
    void Start() override;

    // The fixed skin table: does tier t of species s exist (tier 0 always does)?
    static bool TierExists(int s, int t);
    // The gems tier t costs: 100 rare, 200 epic, 400 for any other tier.
    static int UnlockPrice(int t);
    // The look of tier t of species s (any tier above 2 is the legendary look).
    static Look TierLook(int s, int t);

    void SpeciesInitialization();
    void CalculateAllSpeciesBonuses();
    void CalculateSingleSpeciesBonus();
    void CalculateTotalSpeciesUnlocked();
    void InitializeAnimatorsAndSprites();
    void SpeciesPanelUpdate();
    platform::Routine UpdateFunction();
    void StatsUpdate();
    void SwitchSpecies();
    void SpeciesUnlock();
    void SpeciesForwardButton();
    void SpeciesBackwardButton();
    platform::Routine TutorialFunction();

private:
    // The skin bonus of species n from its unlocked tiers.
    void CalculateBonus(int n);
    // The statistics refresher restarted: at most one runs.
    void StartUpdateFunction();
    void ShowTier(platform::Image* target, int s, int t);
    void PanelTierButtons(int s);
    void PanelTexts(int s);
    void PanelPictures(int s);
};
