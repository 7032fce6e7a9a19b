#pragma once
// The rare animals: the fixed catalogue of fifteen (indices 0 to 12 bought with fossils, 18 and 19
// owned by every game), their levels, the current benefit each owned one gives the zoo (unowned
// indices hold the neutral value: 0, or 1 for the factors of 10, 11, 12 and 19), the owned-animals
// list with its level-up buttons and the detail panel of one rare animal.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class SaveLoad;
class Money;
class Boosts;
class UIUpdates;
class Trader;
class Visitors;
class Help;
class Stats;
class UIManager;
class Achievements;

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
    Stats* stats = nullptr;
    UIManager* uiManager = nullptr;
    Achievements* achievements = nullptr;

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

    std::vector<int> pickRareAnimalInt = std::vector<int>(3, 0);  // the three offered indices
    int randomInt = 0;
    bool tempBool = false;
    int rerollCost = 20;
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
    int maxRareAnimals = 2;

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

    void StartWerewolfRoutine() {}  // TODO(pending): restart the 50 s night-bonus loop (day: factor 1, night: its level's value)
    void StopWerewolfRoutine() {}   // TODO(pending): stop the night-bonus loop
    void RareAnimalsFirstRoll() {}  // TODO(pending): the first offers Unicorn, Mermaid and Shinigami

    // Level-up handlers of the list rows.
    void AnimalUpgrade0() {}   // TODO(pending): Unicorn level-up
    void AnimalUpgrade1() {}   // TODO(pending): Mermaid level-up
    void AnimalUpgrade2() {}   // TODO(pending): Griffin level-up
    void AnimalUpgrade3() {}   // TODO(pending): Alien level-up
    void AnimalUpgrade4() {}   // TODO(pending): Dodo level-up
    void AnimalUpgrade5() {}   // TODO(pending): Yeti level-up
    void AnimalUpgrade6() {}   // TODO(pending): Ogre level-up
    void AnimalUpgrade7() {}   // TODO(pending): Cerberus level-up
    void AnimalUpgrade8() {}   // TODO(pending): Shinigami level-up
    void AnimalUpgrade9() {}   // TODO(pending): Phoenix level-up
    void AnimalUpgrade10() {}  // TODO(pending): Big Foot level-up
    void AnimalUpgrade11() {}  // TODO(pending): Werewolf level-up
    void AnimalUpgrade12() {}  // TODO(pending): Dragon level-up
    void AnimalUpgrade18() {}  // TODO(pending): Pigasus level-up
    void AnimalUpgrade19() {}  // TODO(pending): T-Rex level-up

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
};
