#pragma once
// The per-species upgrade panel: four upgrades a species, bought with cash. Birth rate, death rate
// and sell price stop at level 20; the enclosure has no top. Each price grows geometrically with
// its level, by a factor that rises with the species index, and the Dodo lowers them all. The
// panel shows the species whose upgrade button was pressed last (AnimalUpgradeSelector::uP) and
// refreshes itself every second while it is open.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class Achievements;
class Help;
class ItemManager;
class RareAnimals;
class UIUpdates;

class UpgradeManager2 : public platform::Component {
public:
    std::vector<ItemManager*> animal;      // the 40 species rows
    Achievements* achievements = nullptr;  // the upgrade-count check
    UIUpdates* uiUpdates = nullptr;        // the chances, the capacity and the upgrade buttons' pictures
    RareAnimals* rareAnimals = nullptr;    // the Dodo's discount
    Help* help = nullptr;                  // the tutorial's upgrade arrow
    platform::Text* animalNameDisplay = nullptr;  // the panel's title
    platform::Text* brLevelDisplay = nullptr;
    platform::Text* drLevelDisplay = nullptr;
    platform::Text* spLevelDisplay = nullptr;
    platform::Text* encLevelDisplay = nullptr;
    // The current effect: birth chance, death chance, animal value, capacity.
    platform::Text* brBoostDisplay = nullptr;
    platform::Text* drBoostDisplay = nullptr;
    platform::Text* spBoostDisplay = nullptr;
    platform::Text* encBoostDisplay = nullptr;
    platform::Text* brCostDisplay = nullptr;
    platform::Text* drCostDisplay = nullptr;
    platform::Text* spCostDisplay = nullptr;
    platform::Text* encCostDisplay = nullptr;
    int i = 0;  // the species whose upgrade prices are computed; callers set it first

    // The top level of the birth-rate, death-rate and sell-price upgrades.
    static constexpr int kMaxLevel = 20;

    UpgradeManager2();

    // The four upgrade prices of species i.
    void CalculateAnimalUpgradePrices();
    // The same for every species, one after another through i.
    void CalculateEveryAnimalUpgradePrices();
    // The panel's four buy buttons; each acts on species AnimalUpgradeSelector::uP.
    void BirthRateUpgrade();
    void DeathRateUpgrade();
    void SellPriceUpgrade();
    void EnclosureUpgrade();
    // The panel's refresher, while the panel is open (a running one is restarted).
    void UpdateUpgradePanelStart();
    void UpdateUpgradePanelStop();
    platform::Routine UpdateUpgradePanelRefresh();

    // The growth factor of the birth-rate, death-rate and sell-price prices of species index k,
    // and that of the enclosure price.
    static float RateGrowth(int k);
    static float EnclosureGrowth(int k);

private:
    // One upgrade: its price and level on the species row, its labels on the panel, its effect
    // label and whether it stops at the top level.
    struct Upgrade {
        float ItemManager::*cost;
        int ItemManager::*level;
        platform::Text* UpgradeManager2::*levelDisplay;
        platform::Text* UpgradeManager2::*effectDisplay;
        platform::Text* UpgradeManager2::*costDisplay;
        std::string (*effect)(const ItemManager&);
        bool capped;
    };
    static const Upgrade kBirthRate, kDeathRate, kSellPrice, kEnclosure;

    ItemManager* Selected();
    // The selected species pays for one level of `u`, when it can; null when nothing happens.
    ItemManager* Pay(const Upgrade& u);
    // After the upgrade's own effect and the new prices: its three labels, the money recorded for
    // the zoo's value (the price of the next level), the purchase counted and its achievements.
    void FinishPurchase(const Upgrade& u, const ItemManager& row);
    // The panel's refresh of one upgrade's labels.
    void Refresh(const Upgrade& u, const ItemManager& row);
    // The effect labels as the player reads them.
    static std::string BirthEffect(const ItemManager& row);
    static std::string DeathEffect(const ItemManager& row);
    static std::string SellEffect(const ItemManager& row);
    static std::string EnclosureEffect(const ItemManager& row);
    static std::string Price(float price);
    static std::string Level(int level);
};
