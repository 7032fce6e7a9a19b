#pragma once
// The scene: creates every screen object and component in scene order and wires their references
// (the scene data). Built on a fresh engine; a scene can be built anew in the same process.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

class NumberConverter;
class Money;
class Stats;
class SaveLoad;
class UIUpdates;
class Boosts;
class RareAnimals;
class Species;
class Challenge;
class Events;
class Trader;
class Help;
class UIManager;
class Achievements;
class UpgradeManager2;
class Visitors;
class OpenZoo;
class AnimalUnlock;
class ItemManager;
class BuySell;
class TextColorChanger;
class BuyMultiplier;
class SpeedControl;
class GameTime;
class Notifications;
class AudioUnit;
class AnimalToolTips;
class Build;

namespace app {

struct SceneOptions {
    bool developer = false;  // shows the developer cheat buttons
};

// The screen objects of one species row of the zoo list.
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
    platform::ScreenObject* cover = nullptr;  // the unlock cover (none for species 0)
    platform::Text* coverName = nullptr;
    platform::Text* coverPrice = nullptr;
    platform::Button* unlock = nullptr;
};

class Scene {
    void BuildRareAnimalsPanel(platform::ScreenObject& root);
    void BuildSellZooPanel(platform::ScreenObject& root);

public:
    static constexpr std::array<int, 6> kMultipliers = {1, 10, 100, 1000, 10000, 100000};
    static constexpr std::array<int, 5> kSpeeds = {1, 2, 4, 8, 16};

    // Restores every class-wide field of the game to its declared value (before a build).
    static void ResetStatics();
    static void ResetSaveLoadStatics();
    void BuildSaveLoad(platform::Engine& engine, platform::ScreenObject* systems);
    void Build(platform::Engine& engine, const SceneOptions& options);

    // Screen objects the window and the tests reach.
    platform::ScreenObject* background = nullptr;
    platform::Text* title = nullptr;
    platform::Text* cashText = nullptr;
    platform::Text* gemsText = nullptr;
    platform::Text* fossilsText = nullptr;
    platform::Text* matingRateText = nullptr;
    std::array<platform::Button*, 6> multiplierButtons{};
    std::array<platform::Button*, 5> speedButtons{};
    platform::ScreenObject* openZooSign = nullptr;
    platform::Button* openZooButton = nullptr;
    platform::ScreenObject* visitorsArea = nullptr;
    platform::Text* visitorCountText = nullptr;
    platform::Text* visitorIncomeText = nullptr;
    platform::ScreenObject* zooList = nullptr;  // the scroll view of the species rows
    platform::ScreenObject* zooListContent = nullptr;
    std::array<SpeciesRowView, 40> rows{};
    platform::ScreenObject* allSpeciesOwnedPanel = nullptr;
    platform::Button* statisticsButton = nullptr;
    platform::ScreenObject* statisticsPanel = nullptr;
    platform::Button* statisticsCloseButton = nullptr;
    // The statistics lines, by their field name in Stats.
    std::map<std::string, platform::Text*> statisticsLines;
    // The bottom bar's panel buttons.
    platform::Button* rareAnimalsButton = nullptr;
    platform::Button* sellZooOpenButton = nullptr;
    // The sell-zoo panel and its two confirmations (the sale, the double sale).
    platform::ScreenObject* sellZooPanel = nullptr;
    platform::Button* sellZooCloseButton = nullptr;
    platform::ScreenObject* sellZooConfirmPanel = nullptr;
    platform::Button* sellZooConfirmButton = nullptr;
    platform::Button* sellZooCancelButton = nullptr;
    platform::ScreenObject* doubleSaleConfirmPanel = nullptr;
    platform::Button* doubleSaleConfirmButton = nullptr;
    platform::Button* doubleSaleCancelButton = nullptr;
    // The rare-animals panel (the owned-animals list) and the detail panel of one rare animal.
    platform::ScreenObject* rareAnimalsPanel = nullptr;
    platform::Button* rareAnimalsCloseButton = nullptr;
    std::array<platform::Button*, 20> rareAnimalDetailButtons{};  // the row pictures; null off the catalogue
    platform::ScreenObject* rareAnimalDetailPanel = nullptr;
    platform::Button* rareAnimalDetailCloseButton = nullptr;
    // Developer cheat buttons by operation name; empty without the developer option.
    std::map<std::string, platform::Button*> cheatButtons;

    // Components.
    NumberConverter* numberConverter = nullptr;
    Money* money = nullptr;
    Stats* stats = nullptr;
    RareAnimals* rareAnimals = nullptr;
    Species* species = nullptr;
    Challenge* challenge = nullptr;
    Events* events = nullptr;
    Trader* trader = nullptr;
    Help* help = nullptr;
    UIManager* uiManager = nullptr;
    Achievements* achievements = nullptr;
    UpgradeManager2* upgradeManager2 = nullptr;
    UIUpdates* uiUpdates = nullptr;
    Boosts* boosts = nullptr;
    SaveLoad* saveLoad = nullptr;
    Visitors* visitors = nullptr;
    OpenZoo* openZoo = nullptr;
    AnimalUnlock* animalUnlock = nullptr;
    std::array<ItemManager*, 40> items{};
    std::array<BuySell*, 40> buySell{};
    std::array<TextColorChanger*, 40> textColorChangers{};
    std::array<BuyMultiplier*, 6> buyMultipliers{};
    std::array<SpeedControl*, 5> speedControls{};

    // The achievements' unlock toast (hidden until an achievement shows).
    platform::ScreenObject* achievementToast = nullptr;
    // Saving, loading, time away and notifications (SceneSaveLoad.cpp).
    GameTime* gameTime = nullptr;
    Notifications* notifications = nullptr;
    AudioUnit* audioUnit = nullptr;
    AnimalToolTips* animalToolTips = nullptr;
    std::array<::Build*, 23> improvements{};
    platform::ScreenObject* failedToSavePanel = nullptr;
    platform::ScreenObject* failedToLoadPanel = nullptr;
    platform::ScreenObject* restoreSavePanel = nullptr;
    platform::ScreenObject* restoreSaveConfirmPanel = nullptr;
    platform::ScreenObject* updateNotesPanel = nullptr;
    platform::ScreenObject* welcomeBackPanel = nullptr;
    platform::Text* welcomeBackTimeText = nullptr;
    platform::Text* welcomeBackIncomeText = nullptr;
    platform::Text* welcomeBackCapText = nullptr;
    platform::Button* welcomeBackButton = nullptr;
    platform::ScreenObject* cheatNotice = nullptr;
    // The new game's welcome panel (its play button: Help::WelcomeScreenPlay).
    platform::ScreenObject* welcomeScreenPanel = nullptr;
    platform::Button* welcomePlayButton = nullptr;
    platform::ScreenObject* consentPanel = nullptr;
    platform::Button* consentAcceptButton = nullptr;
    platform::Text* backupDateText = nullptr;
    platform::Button* backupRestoreButton = nullptr;
    platform::Button* backupLineButton = nullptr;  // refreshes the backup line (until the settings panel lands)

private:
    void BuildAchievements(platform::ScreenObject& root);
};

}  // namespace app
