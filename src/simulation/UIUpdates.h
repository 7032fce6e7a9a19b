#pragma once
// The shared refresher: the birth and death chances and the capacity of the species rows (told
// which species through `i`), their prices, the species name labels, the animal summary's
// breeding-rate text, the pictures of the species' upgrade buttons, the improvements' prices and
// affordability routines (their operations in UIUpdatesImprovements.cpp), and the back key: polled
// every frame, it closes the first open panel (with none open it quits); and the drawn zoo behind
// the panels (its operations in UIUpdatesBackground.cpp).
#include <array>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Build;
class Events;
class Help;
class ItemManager;
class RareAnimals;
class Species;
class Stats;
class UpgradeManager2;
class UIManager;

class UIUpdates : public platform::Component {
public:
    std::vector<platform::Text*> costDisplay;       // the 23 improvements' price labels
    std::vector<ItemManager*> animal;               // the 40 species rows
    std::vector<platform::Text*> animalName;        // 40 species name labels
    std::vector<platform::Text*> animalUnlockName;  // 39 unlock-button labels
    std::vector<Build*> build;                      // the 23 improvements, in improvement order
    Help* help = nullptr;
    Stats* stats = nullptr;
    RareAnimals* rareAnimals = nullptr;
    UIManager* uiManager = nullptr;
    int i = 0;  // the species the single-species operations work on; callers set it first
    int j = 0;
    platform::Text* animalSummaryMatingRateText = nullptr;
    float birthRateDifficultyAdjuster = 0.0f;
    platform::Wait timer0{2.0f};

    UIUpdates();
    void Start() override;
    // The back-key poll.
    void Update() override;
    // The on-screen back control: the close chain without the back key's quit.
    void BackButtonFunction();

    void BirthRateUpdate();
    void BirthRateUpdateSingleAnimal();
    void DeathRateUpdate();
    void DeathRateUpdateSingleAnimal();
    void EnclosureUpdateAllAnimals();
    void EnclosureUpdateSingleAnimal();
    void AnimalPricesUpdate();
    void AnimalNameFill();
    platform::Routine AnimalSummaryMatingRateUpdate();

    // The improvements: the affordability routines of the rows shown, their prices and labels.
    void StartImprovementUIUpdate();
    void StopImprovementUIUpdate();
    void StartImprovementUIUpdateOnce();
    void ImprovementPriceRefresh();
    void ImprovementPermPriceBoost();

    // The zoo background (UIUpdatesBackground.cpp).
    // Every 2 s: each species in the shown range shows its pictures by population, each owned
    // rare animal its picture.
    platform::Routine ZooBGMethod();
    void ZooGateOpenClose();
    void AnimalBGButtonsFunction();
    void ReplaceBGAnimatorsSpecies();
    void ZooBGClearAnimals();
    void ChangeBGPettingZooImage();
    void RareAnimalBGFunction();
    void BGZooImagesCheck();
    void EntertainerBGImageChange();
    // The background glides while the animal summary is open (checked every 1 s).
    void AnimalSummaryPanelLocationCheckerStart();
    platform::Routine AnimalSummaryPanelLocationChecker();
    platform::Routine ZooBGMover();
    // The battery saver: every decorative animation off, or on again.
    void AnimationEnableDisable();
    void AnimationDisableCheckAtStart();

    // The species rows' upgrade buttons: orange, green once the birth-rate, death-rate and
    // sell-price upgrades have all reached the top level.
    UpgradeManager2* upgradeManager2 = nullptr;
    std::string orangeUpgradeButton;
    std::string greenUpgradeButton;
    std::vector<platform::Image*> upgradeButtonImages;  // one a species
    // Every owned species that has reached the top levels shows the green picture (after a load).
    void UpgradeButtonChanger();
    // The same for species AnimalUpgradeSelector::uP (after a rate or sell-price upgrade).
    void UpgradeButtonChangerSingleCheck();
    // Every owned species shows the orange picture (a new game, a zoo sale).
    void UpgradeButtonChangerReset();
    // The upgrade prices of all 40 species (a zoo sale).
    void SellZooAnimalUpgradePriceRefresh();

    // The zoo background: the tap target of each species and the pictures of the bought
    // improvements (scene data; null where the scene has none).
    std::vector<platform::ScreenObject*> animalBGButtonObject = std::vector<platform::ScreenObject*>(40, nullptr);
    platform::ScreenObject *bgBathroom = nullptr, *bgDrinks = nullptr, *bgBurgers = nullptr, *bgEntertainer = nullptr,
                          *bgClassroom = nullptr, *bgPettingZoo = nullptr, *bgRestaurant = nullptr, *bgSafari = nullptr,
                          *bgFerrisWheel = nullptr, *bgCoaster = nullptr, *bgGolfCart = nullptr, *bgHotel = nullptr,
                          *bgRobomonkey = nullptr;
    // The thirteen scenery objects above, in that order (the improvements' order).
    using SceneryField = platform::ScreenObject* UIUpdates::*;
    static constexpr SceneryField kBGScenery[13] = {
        &UIUpdates::bgBathroom, &UIUpdates::bgDrinks,      &UIUpdates::bgBurgers, &UIUpdates::bgEntertainer,
        &UIUpdates::bgClassroom, &UIUpdates::bgPettingZoo, &UIUpdates::bgRestaurant, &UIUpdates::bgSafari,
        &UIUpdates::bgFerrisWheel, &UIUpdates::bgCoaster,  &UIUpdates::bgGolfCart, &UIUpdates::bgHotel,
        &UIUpdates::bgRobomonkey};
    std::vector<platform::ScreenObject*> BGScenery() const {
        std::vector<platform::ScreenObject*> scenery;
        for (SceneryField field : kBGScenery) scenery.push_back(this->*field);
        return scenery;
    }
    // The background picture of each rare animal (scene data; null where the scene has none).
    std::vector<platform::ScreenObject*> rareAnimalBGImage = std::vector<platform::ScreenObject*>(20, nullptr);
    bool animationsDisabledBool = false;  // battery saver: the decorative animations are off

    // Species i's background pictures (animalImage0 ... animalImage39, one array here): entry 0 shown
    // from 1 animal, entry 1 from 100, entry 2 from 1000.
    using AnimalPictures = std::array<platform::ScreenObject*, 3>;
    std::array<AnimalPictures, 40> animalImage{};
    Events* events = nullptr;
    Species* species = nullptr;
    platform::Image* pettingZooImage = nullptr;
    platform::Image* entertainerImage = nullptr;
    platform::ScreenObject* zooGateObject = nullptr;  // the closed gate in front of the zoo
    platform::Vec2 zooMoveDestination;
    platform::Vec2 zooInitialLocation;
    platform::ScreenObject* zooBGTransform = nullptr;  // the root of the drawn zoo
    float lerpTime = 0.0f;
    bool zooBGMovingBool = false;
    // Species i's three background animators at 3i, 3i + 1, 3i + 2.
    std::vector<platform::Animator*> animalBGAnimator = std::vector<platform::Animator*>(120, nullptr);
    std::vector<platform::Animator*> animalMenuAnimator;
    std::vector<platform::Animator*> rareAnimalBGAnimator;
    std::vector<platform::Animator*> rareAnimalMenuAnimator;
    platform::Animator* fountainAnimator = nullptr;

    // The difficulty term of species index k.
    static float DifficultyAdjuster(int k);

private:
    void ImprovementIconsRefresh();
    void SetBackgroundAnimators(bool on);
    void ShowBySize(int species);
    void WriteImprovementPrice(int k);
    void BirthRateOf(ItemManager& row);
    void DeathRateOf(ItemManager& row);
    void EnclosureOf(ItemManager& row);
    void BoostOverride();
};
