#pragma once
// One species row of the zoo list: its screen objects, and the row's components (the species
// itself, the count's colour flash, the buy and sell buttons' handler, the upgrade button's
// species).
#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

class AnimalUnlock;
class AnimalUpgradeSelector;
class BuySell;
class Challenge;
class Events;
class ItemManager;
class Money;
class RareAnimals;
class Species;
class Stats;
class TextColorChanger;
class UIManager;
class UIUpdates;
class UpgradeManager2;

namespace app {

inline constexpr float kSpeciesRowHeight = 200.0f;
// The upgrade button's pictures: orange, green once the capped upgrades are all at the top.
inline constexpr const char* kUpgradeButtonOrange = "emoji:🟠";
inline constexpr const char* kUpgradeButtonGreen = "emoji:🟢";
// The y of slot k in the zoo list's content (slot 40 follows the last species).
float SpeciesRowY(const platform::ScreenObject& content, int k);

struct SpeciesRowView {
    platform::ScreenObject* panel = nullptr;
    platform::ScreenObject* pictureObject = nullptr;
    platform::Image* picture = nullptr;
    platform::Text* name = nullptr;
    platform::Text* count = nullptr;
    platform::Text* birthRate = nullptr;
    platform::Text* deathRate = nullptr;
    platform::ScreenObject* birthBoost = nullptr;
    platform::ScreenObject* deathBoost = nullptr;
    platform::Text* birthBoostText = nullptr;
    platform::Text* deathBoostText = nullptr;
    platform::Button* buy = nullptr;
    platform::Text* buyPrice = nullptr;
    platform::Button* sell = nullptr;
    platform::Text* sellPrice = nullptr;
    platform::Button* upgrade = nullptr;  // opens the upgrade panel on this species
    platform::Image* upgradePicture = nullptr;
    platform::ScreenObject* cover = nullptr;  // the unlock cover (none for species 0)
    platform::Text* coverName = nullptr;
    platform::Text* coverPrice = nullptr;
    platform::Button* unlock = nullptr;
    // The row's components.
    ItemManager* item = nullptr;                     // on the panel
    TextColorChanger* textColorChanger = nullptr;  // on the count
    BuySell* buySell = nullptr;                      // on the buy button
    AnimalUpgradeSelector* upgradeSelector = nullptr;  // on the upgrade button

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        visit("panel", panel);
        visit("pictureObject", pictureObject);
        visit("picture", picture);
        visit("name", name);
        visit("count", count);
        visit("birthRate", birthRate);
        visit("deathRate", deathRate);
        visit("birthBoost", birthBoost);
        visit("deathBoost", deathBoost);
        visit("birthBoostText", birthBoostText);
        visit("deathBoostText", deathBoostText);
        visit("buy", buy);
        visit("buyPrice", buyPrice);
        visit("sell", sell);
        visit("sellPrice", sellPrice);
        visit("upgrade", upgrade);
        visit("upgradePicture", upgradePicture);
        visit("cover", cover);
        visit("coverName", coverName);
        visit("coverPrice", coverPrice);
        visit("unlock", unlock);
        visit("item", item);
        visit("textColorChanger", textColorChanger);
        visit("buySell", buySell);
        visit("upgradeSelector", upgradeSelector);
    }
};

// The components a row's own components call.
struct SpeciesRowRefs {
    RareAnimals* rareAnimals = nullptr;
    Stats* stats = nullptr;
    Challenge* challenge = nullptr;
    Events* events = nullptr;
    Species* species = nullptr;
    UIUpdates* uiUpdates = nullptr;
    UIManager* uiManager = nullptr;
    Money* money = nullptr;
    AnimalUnlock* animalUnlock = nullptr;  // the unlock cover's button
    UpgradeManager2* upgradeManager2 = nullptr;  // the upgrade button's panel
};

// Species k's row in the zoo list's content. Rows show up to the next species to unlock; later
// ones wait behind it.
SpeciesRowView BuildSpeciesRow(platform::Engine& engine, platform::ScreenObject& content, int k,
                               const SpeciesRowRefs& refs);

}  // namespace app
