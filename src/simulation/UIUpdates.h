#pragma once
// The shared refresher: the birth and death chances and the capacity of the species rows (told
// which species through `i`), their prices, the species name labels, the animal summary's
// breeding-rate text, the pictures of the species' upgrade buttons, the improvements' prices and
// affordability routines (their operations in UIUpdatesImprovements.cpp), and the back key: polled
// every frame, it closes the first open panel (with none open it quits). The zoo background it also
// drives comes later.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Build;
class Help;
class ItemManager;
class RareAnimals;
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

    void ZooGateOpenClose() {}           // TODO(pending): open or close the zoo gate in the background
    void AnimalBGButtonsFunction() {}    // TODO(pending): show the background tap targets of the owned species
    platform::Routine ZooBGMethod() { co_return; }  // TODO(pending): the 2 s zoo background loop
    void ReplaceBGAnimatorsSpecies() {}  // TODO(pending): swap the background animators to the chosen skins
    void ZooBGClearAnimals() {}          // TODO(pending): clear the animals of the zoo background
    void ChangeBGPettingZooImage() {}    // TODO(pending): the petting zoo's background picture
    void RareAnimalBGFunction() {}       // TODO(pending): show the background picture of each owned rare animal
    void BGZooImagesCheck() {}           // TODO(pending): show the scenery of the bought improvements, in order
    void EntertainerBGImageChange() {}   // TODO(pending): the entertainer's costume picture in the background
    // TODO(pending): the battery saver at start: flag the decorative animations off and disable their animators
    void AnimationDisableCheckAtStart() {}
    void AnimationEnableDisable() {}  // TODO(pending): the battery-saver control flips the decorative animations off or on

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
    // The thirteen scenery objects above, in that order.
    std::vector<platform::ScreenObject*> BGScenery() const {
        return {bgBathroom, bgDrinks,      bgBurgers, bgEntertainer, bgClassroom, bgPettingZoo, bgRestaurant,
                bgSafari,   bgFerrisWheel, bgCoaster, bgGolfCart,    bgHotel,     bgRobomonkey};
    }
    // The background picture of each rare animal (scene data; null where the scene has none).
    std::vector<platform::ScreenObject*> rareAnimalBGImage = std::vector<platform::ScreenObject*>(20, nullptr);
    bool animationsDisabledBool = false;  // battery saver: the decorative animations are off

    // The difficulty term of species index k.
    static float DifficultyAdjuster(int k);

private:
    void ImprovementIconsRefresh();
    void WriteImprovementPrice(int k);
    void BirthRateOf(ItemManager& row);
    void DeathRateOf(ItemManager& row);
    void EnclosureOf(ItemManager& row);
    void BoostOverride();
};
