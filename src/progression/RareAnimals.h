#pragma once
// The rare animals: the fixed catalogue of fifteen (indices 0 to 12 bought with fossils, 18 and 19
// owned by every game), their levels, the current benefit each owned one gives the zoo (unowned
// indices hold the neutral value: 0, or 1 for the factors of 10, 11, 12 and 19), the owned-animals
// list with its level-up buttons and the detail panel of one rare animal; the three offers of the
// pick panel with their rolls, the purchase and the slot limit (RareAnimalOffers.cpp,
// RareAnimalSlots.cpp); the level-ups and the Werewolf's night bonus (RareAnimalLevelUps.cpp).
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class SaveLoad;
class Money;
class Boosts;
class UIUpdates;
class Trader;
class Visitors;
class Help;
class AudioUnit;
class Stats;
class UIManager;
class Achievements;
class UpgradeManager2;

class RareAnimals : public platform::Component {
public:
    static constexpr int kCount = 20;

    SaveLoad* saveLoad = nullptr;
    Money* money = nullptr;
    Boosts* boosts = nullptr;
    UIUpdates* uiUpdates = nullptr;
    Trader* trader = nullptr;
    Visitors* visitors = nullptr;
    Help* help = nullptr;
    AudioUnit* audioUnit = nullptr;
    Stats* stats = nullptr;
    UIManager* uiManager = nullptr;
    Achievements* achievements = nullptr;
    UpgradeManager2* upgradeManager2 = nullptr;  // the upgrade prices the Dodo lowers

    int rareAnimalsOwned = 0;
    std::vector<bool> animalUnlockedBool = std::vector<bool>(kCount, false);
    std::vector<std::string> animalName = std::vector<std::string>(kCount);
    std::vector<int> level = std::vector<int>(kCount, 1);
    std::vector<float> baseBenefit = std::vector<float>(kCount, 0.0f);
    std::vector<float> currentBenefit = NeutralBenefits();
    std::vector<float> currentBenefitPretty = std::vector<float>(kCount, 0.0f);
    std::vector<std::string> currentBenefitString = std::vector<std::string>(kCount);
    std::vector<int> purchaseCost = std::vector<int>(kCount, 0);
    std::vector<int> baseUpgradeCost = std::vector<int>(kCount, 0);
    std::vector<int> upgradeCost = std::vector<int>(kCount, 0);
    std::vector<int> rarity = std::vector<int>(kCount, 0);  // 0 rare, 1 epic, 2 legendary
    std::vector<int> maxLevel = std::vector<int>(kCount, 1);
    int rareAnimalUpgradesPurchased = 0;
    std::vector<std::string> rareAnimalSpriteArray = std::vector<std::string>(kCount);

    // One row of the owned-animals list per index (null where the scene has no row).
    std::vector<platform::ScreenObject*> animalPanelObject = std::vector<platform::ScreenObject*>(kCount, nullptr);
    std::vector<platform::Image*> animalImage = std::vector<platform::Image*>(kCount, nullptr);
    std::vector<platform::Text*> animalNameText = std::vector<platform::Text*>(kCount, nullptr);
    std::vector<platform::Text*> levelText = std::vector<platform::Text*>(kCount, nullptr);
    std::vector<platform::Text*> currentBenefitText = std::vector<platform::Text*>(kCount, nullptr);
    std::vector<platform::Text*> upgradeCostText = std::vector<platform::Text*>(kCount, nullptr);
    std::vector<platform::Button*> upgradeButton = std::vector<platform::Button*>(kCount, nullptr);

    // The pick panel and its three columns, one per offer slot.
    platform::ScreenObject* pickRareAnimalPanelObject = nullptr;
    std::vector<platform::ScreenObject*> pickRareAnimalSpecificPanelObject =
        std::vector<platform::ScreenObject*>(3, nullptr);
    std::vector<platform::Image*> pickRareAnimalImage = std::vector<platform::Image*>(3, nullptr);
    std::vector<platform::Text*> pickRareAnimalNameText = std::vector<platform::Text*>(3, nullptr);
    std::vector<platform::Text*> pickRareAnimalCurrentBenefitText = std::vector<platform::Text*>(3, nullptr);
    std::vector<platform::Text*> pickRareAnimalRarity = std::vector<platform::Text*>(3, nullptr);
    std::vector<platform::Text*> pickRareAnimalCost = std::vector<platform::Text*>(3, nullptr);
    std::vector<platform::Button*> pickRareAnimalPurchaseButton = std::vector<platform::Button*>(3, nullptr);
    std::vector<int> pickRareAnimalInt = std::vector<int>(3, 0);  // the three offered indices
    int randomInt = 0;      // the index drawn last
    bool tempBool = false;  // the current slot's draw has succeeded; false between rolls
    int rerollCost = 20;
    platform::ScreenObject* noRareAnimalsLeftTextObject = nullptr;
    platform::Button* rerollButton = nullptr;
    int rerollCount = 0;
    int totalFossilsSpent = 0;
    int totalFossilsEarned = 0;
    float rareAnimalTradeCashBonus = 0.0f;
    float rareAnimalTradeGemBonus = 0.0f;
    std::vector<float> cashEarnedFromShinigami = std::vector<float>(40, 0.0f);
    float cashEarnedFromShinigamiTotal = 0.0f;
    platform::ScreenObject* werewolfBonusObject = nullptr;
    platform::Text* werewolfBonusText = nullptr;
    platform::Text* werewolfBonusToolTipText = nullptr;
    float baseBenefitRareIAP1 = 0.15f;
    float baseBenefitRareIAP2 = 0.05f;
    float currentBenefitRareIAP1 = 0.0f;
    float currentBenefitRareIAP2 = 0.0f;
    platform::Color rare{0.25f, 0.55f, 0.95f, 1.0f};
    platform::Color epic{0.62f, 0.30f, 0.85f, 1.0f};
    platform::Color legendary{0.95f, 0.60f, 0.10f, 1.0f};
    int totalAvailableRareAnimals = 13;
    platform::ScreenObject* dontOwnAnyRareAnimalsTextObject = nullptr;
    bool trexUnlocked = false;
    int maxRareAnimals = 2;  // slots bought
    // The slot limit (the slots bought plus the owned-from-start animals owned) and its display.
    int maxRareAnimalsReal = 0;
    platform::Button* increaseMaxRareAnimalsButton = nullptr;
    platform::Text* increaseMaxRareAnimalsCostText = nullptr;
    platform::Text* increaseMaxRareAnimalsDescriptionText = nullptr;
    int increaseMaxRareAnimalsCost = 20;  // gems for the next slot
    int costSelect = 0;                   // the slots-bought value that priced the next slot
    platform::Text* maxRareAnimalsText = nullptr;
    platform::Text* currentRareAnimalsOwnedText = nullptr;
    bool checkBool = false;  // slots found at 1 or less and raised to 2, until the limit is first reached
    platform::Color normalTextColor{0.12f, 0.14f, 0.12f, 1.0f};
    platform::Color redTextColor{0.80f, 0.36f, 0.30f, 1.0f};
    int tempInt = 0;  // the owned-from-start animals owned, during an offer or slot operation

    platform::Text* detailPanelLevel = nullptr;
    platform::Text* detailPanelMaxLevel = nullptr;
    platform::Text* detailPanelCurrentBenefit = nullptr;
    platform::Text* detailPanelBenefitPerUpgrade = nullptr;
    platform::Text* detailPanelAnimalDescription = nullptr;
    platform::Text* detailPanelAnimalName = nullptr;
    platform::Text* detailPanelRarity = nullptr;
    platform::Image* detailPanelImage = nullptr;
    std::vector<std::string> rareAnimalDescriptionString = std::vector<std::string>(kCount);
    std::vector<std::string> benefitPerUpgradeString = std::vector<std::string>(kCount);
    int i = 0;  // the index the single-entry operations work on

    RareAnimals();  // names the night-bonus loop

    // Writes the catalogue, gives every unowned index level 1 (an owned level is kept within 1 ..
    // its max level), recomputes every next level-up price and recounts the owned animals.
    void RareAnimalsInitialization();
    void RareAnimalsOwnedCalc();
    // The next level-up price of index i.
    void RareAnimalUpgradeCostUpdate();
    // Every current benefit and its text, and the refreshes the owned ones push.
    void CalculateRareAnimalBenefits();
    void RareAnimalUIUpdate();
    void SingleRareAnimalUIUpdate();
    void AnimalUpgradeInteractableCheck();
    void RareAnimalDetailPanelUpdate();
    // Where slot `slot` of the owned-animals list sits on the panel.
    static platform::Vec2 ListRowPosition(int slot);

    // Offers and purchase. Each operation a button reaches does nothing unless its button
    // would have been interactable: funds, a free slot, an offered animal not owned.
    void RareAnimalsFirstRoll();     // Unicorn, Mermaid and Shinigami
    void RareAnimalsRoll();          // new offers, then the pick panel while rerolling is possible
    void RareAnimalsReroll();        // button: new offers for the reroll price in gems
    void RerollInteractableCheck();
    void RareAnimalPickUIUpdate();   // button: shows and fills the pick panel
    void PurchaseRareAnimal();       // button of slot IntSelect::rareAnimalInt
    // Offers a save holds off the thirteen offerable animals: new offers are drawn, with a warning.
    void CheckLoadedOffers();

    // Slots.
    void CalculateIncreaseMaxRareAnimalsCost();  // the slot limit, the next slot's price, the buttons
    void IncreaseMaxRareAnimalNumber();          // button: one more slot for gems
    void MaxRareAnimalsTextUpdate();
    // Gems for the next slot when `slotsBought` slots are bought (0 outside 2 to 19).
    static int SlotPrice(int slotsBought);

    // Level-up handlers of the list rows.
    void AnimalUpgrade0();
    void AnimalUpgrade1();
    void AnimalUpgrade2();
    void AnimalUpgrade3();
    void AnimalUpgrade4();
    void AnimalUpgrade5();
    void AnimalUpgrade6();
    void AnimalUpgrade7();
    void AnimalUpgrade8();
    void AnimalUpgrade9();
    void AnimalUpgrade10();
    void AnimalUpgrade11();
    void AnimalUpgrade12();
    void AnimalUpgrade18();
    void AnimalUpgrade19();

    // The Werewolf's night bonus: every 50 s, first at once, the local hour switches its factor
    // between its level's night value (18:00 to 05:59) and 1. Restarting stops a running loop first.
    void StartWerewolfRoutine();
    void StopWerewolfRoutine();
    platform::Routine WerewolfRoutine();
    void WerewolfToolTipText();  // bound to the night-bonus badge

    // Catalogue indices in the order the benefit computation visits them.
    static const std::vector<int>& CatalogueIndices();
    static bool InCatalogue(int k);
    static int MaxLevelOf(int k);  // the catalogue's top level; 1 for an index with no rare animal
    // The catalogue's name and picture of index k (empty off the catalogue): scene data.
    static std::string NameOf(int k);
    static std::string PictureOf(int k);
    // The benefit at level L of index k (for Pigasus its breeding value; for Ogre 0).
    static float BenefitAt(int k, int L);
    // Ogre's trade bonuses at level L.
    static float OgreCashBonusAt(int L);
    static float OgreGemBonusAt(int L);
    // Pigasus's sell-price share at level L.
    static float PigasusSellBonusAt(int L);
    static std::vector<float> NeutralBenefits();

    // The current-benefit text of index k at its current values; `fixedMermaid` writes the
    // Mermaid's value with one decimal (the detail panel and level-ups), else in its shortest form.
    std::string BenefitText(int k, bool fixedMermaid) const;

private:
    // The level, benefit and price texts of list row k.
    void WriteRow(int k);
    // The benefit values of owned index k at its level (Ogre's and Pigasus's pairs included).
    void OwnedBenefitCalc(int k);
    // The rarity word of index k in its colour.
    void WriteRarity(platform::Text* label, int k) const;

    // How many of the two owned-from-start animals (18, 19) are owned.
    int OwnedFromStart() const;
    // Draws the offers of the slots that enough unowned animals leave to draw; the others keep
    // their index.
    void DrawOffers();
    // One draw among the offerable animals not owned and not in the slots before `slot`.
    int DrawFor(int slot) const;
    // Whether the pick panel shows slot `slot`'s column.
    bool SlotShown(int slot) const;
    // One offer column of the pick panel.
    void WriteOffer(int slot);
    // The slot limit and the next slot's price, without the display.
    void SlotLimitCalc();
    // Whether the offer in slot `slot` can be bought now.
    bool CanPurchase(int slot);

    // The common level-up of index k: the price paid, the level and its benefit (the handler's
    // own refresh follows): false, and nothing changed, when the level-up cannot be bought.
    bool LevelUpBegin(int k);
    void LevelUpPrice(int k);  // the next price and the list
    void LevelUpCount();       // the level-ups bought, the fossils-spent achievements
    void LevelUpEnd(int k);    // both
    // The night bonus's one check of the local hour.
    void NightBonusCheck();
};
