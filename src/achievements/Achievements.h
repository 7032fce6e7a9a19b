#pragma once
// The achievements: 215 one-time flags (120 for the species, 91 for the thirteen goal families, four
// special ones), their count and the gem rewards claimed, and the checks that unlock them: the 5 s
// checker and the checks the counting actions call right after raising their counter. The catalogue
// (texts, thresholds, picture slots, which flag is which) is a table in Achievements.cpp.
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"

class Stats;
class Help;
class RareAnimals;
class ItemManager;
class Build;
class Money;

namespace persistence {
struct PlayerData;
}

class Achievements : public platform::Component {
public:
    static constexpr int kSpeciesCount = 40;
    static constexpr int kFamilyCount = 13;
    static constexpr int kTiers = 7;
    static constexpr int kSpecialCount = 4;
    static constexpr int kSpriteSlots = 212;  // slot 105 is never used

    using Label = platform::Text*;
    using Object = platform::ScreenObject*;

    Label achievementDescriptionDisplay = nullptr;   // the toast's second line
    Label achievementDescriptionDisplay2 = nullptr;  // not used
    Label achievementCountDisplay = nullptr;
    Label achievementNextRewardDisplay = nullptr;
    Label achievementRewardButtonDisplay = nullptr;
    Label achievementTitleDisplay = nullptr;         // the toast's first line
    Label achievementRewardPopupTextDisplay = nullptr;
    std::vector<Label> animalText = std::vector<Label>(kSpeciesCount, nullptr);
    std::vector<Label> goalText = std::vector<Label>(kFamilyCount, nullptr);
    Stats* stats = nullptr;
    Help* help = nullptr;
    platform::Animator* achievementDisplay = nullptr;  // the toast's animator ("IsHidden")
    Object achievementDisplayPanel = nullptr;
    RareAnimals* rareAnimals = nullptr;
    static inline int achievementCount = 0;
    int achievementNextTier = 0;
    std::vector<ItemManager*> animal;  // the 40 species rows
    static inline int rewardAvailableCount = 0;  // not saved; recomputed by the checker
    static inline int rewardsClaimed = 0;
    int achievementRewardValue = 0;
    platform::Button* rewardButton = nullptr;
    Object achievementAvailableIcon = nullptr;

    // Species flags, three a species in species order (100, 1,000, 10,000). The names follow an
    // order of their own: species 3 (the snakes) uses the Meerkat flags; the table binds them.
    static inline bool achievementDungBeetleCount100 = false, achievementDungBeetleCount1000 = false, achievementDungBeetleCount10000 = false;
    static inline bool achievementSpiderCount100 = false, achievementSpiderCount1000 = false, achievementSpiderCount10000 = false;
    static inline bool achievementFrogCount100 = false, achievementFrogCount1000 = false, achievementFrogCount10000 = false;
    static inline bool achievementMeerkatCount100 = false, achievementMeerkatCount1000 = false, achievementMeerkatCount10000 = false;
    static inline bool achievementSnakeCount100 = false, achievementSnakeCount1000 = false, achievementSnakeCount10000 = false;
    static inline bool achievementBeaverCount100 = false, achievementBeaverCount1000 = false, achievementBeaverCount10000 = false;
    static inline bool achievementFlamingoCount100 = false, achievementFlamingoCount1000 = false, achievementFlamingoCount10000 = false;
    static inline bool achievementTurtleCount100 = false, achievementTurtleCount1000 = false, achievementTurtleCount10000 = false;
    static inline bool achievementMonkeyCount100 = false, achievementMonkeyCount1000 = false, achievementMonkeyCount10000 = false;
    static inline bool achievementFoxCount100 = false, achievementFoxCount1000 = false, achievementFoxCount10000 = false;
    static inline bool achievementPenguinCount100 = false, achievementPenguinCount1000 = false, achievementPenguinCount10000 = false;
    static inline bool achievementToucanCount100 = false, achievementToucanCount1000 = false, achievementToucanCount10000 = false;
    static inline bool achievementCrocodileCount100 = false, achievementCrocodileCount1000 = false, achievementCrocodileCount10000 = false;
    static inline bool achievementKiwiCount100 = false, achievementKiwiCount1000 = false, achievementKiwiCount10000 = false;
    static inline bool achievementMountainGoatCount100 = false, achievementMountainGoatCount1000 = false, achievementMountainGoatCount10000 = false;
    static inline bool achievementEchidnaCount100 = false, achievementEchidnaCount1000 = false, achievementEchidnaCount10000 = false;
    static inline bool achievementDolphinCount100 = false, achievementDolphinCount1000 = false, achievementDolphinCount10000 = false;
    static inline bool achievementBearCount100 = false, achievementBearCount1000 = false, achievementBearCount10000 = false;
    static inline bool achievementPlatypusCount100 = false, achievementPlatypusCount1000 = false, achievementPlatypusCount10000 = false;
    static inline bool achievementSharkCount100 = false, achievementSharkCount1000 = false, achievementSharkCount10000 = false;
    static inline bool achievementWombatCount100 = false, achievementWombatCount1000 = false, achievementWombatCount10000 = false;
    static inline bool achievementZebraCount100 = false, achievementZebraCount1000 = false, achievementZebraCount10000 = false;
    static inline bool achievementKoalaCount100 = false, achievementKoalaCount1000 = false, achievementKoalaCount10000 = false;
    static inline bool achievementKangarooCount100 = false, achievementKangarooCount1000 = false, achievementKangarooCount10000 = false;
    static inline bool achievementHippoCount100 = false, achievementHippoCount1000 = false, achievementHippoCount10000 = false;
    static inline bool achievementGiraffeCount100 = false, achievementGiraffeCount1000 = false, achievementGiraffeCount10000 = false;
    static inline bool achievementJaguarCount100 = false, achievementJaguarCount1000 = false, achievementJaguarCount10000 = false;
    static inline bool achievementRhinoCount100 = false, achievementRhinoCount1000 = false, achievementRhinoCount10000 = false;
    static inline bool achievementTigerCount100 = false, achievementTigerCount1000 = false, achievementTigerCount10000 = false;
    static inline bool achievementWhaleCount100 = false, achievementWhaleCount1000 = false, achievementWhaleCount10000 = false;
    static inline bool achievementElephantCount100 = false, achievementElephantCount1000 = false, achievementElephantCount10000 = false;
    static inline bool achievementGorillaCount100 = false, achievementGorillaCount1000 = false, achievementGorillaCount10000 = false;
    static inline bool achievementLionCount100 = false, achievementLionCount1000 = false, achievementLionCount10000 = false;
    static inline bool achievementOrcaCount100 = false, achievementOrcaCount1000 = false, achievementOrcaCount10000 = false;
    static inline bool achievementPandaCount100 = false, achievementPandaCount1000 = false, achievementPandaCount10000 = false;
    static inline bool achievementAnimal35Count100 = false, achievementAnimal35Count1000 = false, achievementAnimal35Count10000 = false;
    static inline bool achievementAnimal36Count100 = false, achievementAnimal36Count1000 = false, achievementAnimal36Count10000 = false;
    static inline bool achievementAnimal37Count100 = false, achievementAnimal37Count1000 = false, achievementAnimal37Count10000 = false;
    static inline bool achievementAnimal38Count100 = false, achievementAnimal38Count1000 = false, achievementAnimal38Count10000 = false;
    static inline bool achievementAnimal39Count100 = false, achievementAnimal39Count1000 = false, achievementAnimal39Count10000 = false;

    // Family flags, seven a family, tiers 1 to 7.
    static inline bool achievementZooValueMil = false, achievementZooValueBil = false, achievementZooValueTri = false,
                       achievementZooValueq = false, achievementZooValueQ = false, achievementZooValues = false,
                       achievementZooValueS = false;
    static inline bool achievementTradeCount1 = false, achievementTradeCount2 = false, achievementTradeCount3 = false,
                       achievementTradeCount4 = false, achievementTradeCount5 = false, achievementTradeCount6 = false,
                       achievementTradeCount7 = false;
    static inline bool achievementSpeciesOwned1 = false, achievementSpeciesOwned2 = false, achievementSpeciesOwned3 = false,
                       achievementSpeciesOwned4 = false, achievementSpeciesOwned5 = false, achievementSpeciesOwned6 = false,
                       achievementSpeciesOwned7 = false;
    static inline bool achievementAnimalUpgradeCount1 = false, achievementAnimalUpgradeCount2 = false,
                       achievementAnimalUpgradeCount3 = false, achievementAnimalUpgradeCount4 = false,
                       achievementAnimalUpgradeCount5 = false, achievementAnimalUpgradeCount6 = false,
                       achievementAnimalUpgradeCount7 = false;
    static inline bool achievementImprovementCount1 = false, achievementImprovementCount2 = false,
                       achievementImprovementCount3 = false, achievementImprovementCount4 = false,
                       achievementImprovementCount5 = false, achievementImprovementCount6 = false,
                       achievementImprovementCount7 = false;
    static inline bool achievementBoostCount1 = false, achievementBoostCount2 = false, achievementBoostCount3 = false,
                       achievementBoostCount4 = false, achievementBoostCount5 = false, achievementBoostCount6 = false,
                       achievementBoostCount7 = false;
    static inline bool achievementTime1 = false, achievementTime2 = false, achievementTime3 = false,
                       achievementTime4 = false, achievementTime5 = false, achievementTime6 = false,
                       achievementTime7 = false;
    static inline bool achievementAnimalsBorn1 = false, achievementAnimalsBorn2 = false, achievementAnimalsBorn3 = false,
                       achievementAnimalsBorn4 = false, achievementAnimalsBorn5 = false, achievementAnimalsBorn6 = false,
                       achievementAnimalsBorn7 = false;
    static inline bool achievementAnimalsSold1 = false, achievementAnimalsSold2 = false, achievementAnimalsSold3 = false,
                       achievementAnimalsSold4 = false, achievementAnimalsSold5 = false, achievementAnimalsSold6 = false,
                       achievementAnimalsSold7 = false;
    static inline bool achievementZoosSold1 = false, achievementZoosSold2 = false, achievementZoosSold3 = false,
                       achievementZoosSold4 = false, achievementZoosSold5 = false, achievementZoosSold6 = false,
                       achievementZoosSold7 = false;
    static inline bool achievementVisitorIncome1 = false, achievementVisitorIncome2 = false,
                       achievementVisitorIncome3 = false, achievementVisitorIncome4 = false,
                       achievementVisitorIncome5 = false, achievementVisitorIncome6 = false,
                       achievementVisitorIncome7 = false;
    static inline bool achievementPermImprovementCount1 = false, achievementPermImprovementCount2 = false,
                       achievementPermImprovementCount3 = false, achievementPermImprovementCount4 = false,
                       achievementPermImprovementCount5 = false, achievementPermImprovementCount6 = false,
                       achievementPermImprovementCount7 = false;
    static inline bool achievementFossilsSpent1 = false, achievementFossilsSpent2 = false, achievementFossilsSpent3 = false,
                       achievementFossilsSpent4 = false, achievementFossilsSpent5 = false, achievementFossilsSpent6 = false,
                       achievementFossilsSpent7 = false;

    // Special flags 0 to 3 (the save record stores special 0 as achievementMonkeyApocalypse).
    static inline bool achievementRoboMonkeyApocalypse = false;
    static inline bool achievementConquerWorld = false;
    static inline bool achievementDungBeetleParadise = false;
    static inline bool achievementNoVisitors = false;

    Build* drinks = nullptr;  // the drinks improvement; "A Zoo All to Myself" needs it never bought
    Object achievementImage = nullptr;  // holds the toast's picture
    Object eventImage = nullptr;
    platform::Image* myImageComponent = nullptr;
    std::string unknownAchievementSprite;
    std::vector<std::string> achievementSprite = std::vector<std::string>(kSpriteSlots);
    std::vector<std::string> eventSprite;  // not used
    std::vector<platform::Image*> mysteryAchievementImage = std::vector<platform::Image*>(kSpecialCount, nullptr);
    std::vector<Object> mysteryAchievementTitle = std::vector<Object>(kSpecialCount, nullptr);
    std::vector<Object> mysteryAchievementDescription = std::vector<Object>(kSpecialCount, nullptr);
    std::vector<std::string> mysteryAchievementSprite = std::vector<std::string>(kSpecialCount);
    Money* money = nullptr;
    std::vector<platform::Image*> animalImage = std::vector<platform::Image*>(kSpeciesCount, nullptr);
    std::vector<Object> animalPanel = std::vector<Object>(kSpeciesCount, nullptr);
    int i = 0;
    int j = 0;  // not used
    std::vector<platform::Image*> goalImage = std::vector<platform::Image*>(kFamilyCount, nullptr);
    platform::Slider* progressBarTotalAchievements = nullptr;
    std::vector<platform::Slider*> progressBarAnimal = std::vector<platform::Slider*>(kSpeciesCount, nullptr);
    float percentProgress = 0.0f;
    std::vector<platform::Image*> star = std::vector<platform::Image*>(3 * kSpeciesCount, nullptr);
    std::vector<platform::Image*> starGoals = std::vector<platform::Image*>(kTiers * kFamilyCount, nullptr);
    std::string starBright, starDark;
    std::vector<platform::Slider*> progressBarGoal = std::vector<platform::Slider*>(kFamilyCount, nullptr);
    double zooAgeMinutes = 0.0;  // minutes since the new game began (across zoo sales)
    float totalAnimalsBorn = 0.0f;
    float totalAnimalsSold = 0.0f;
    Build* monkeyApocalypseEndImprovement = nullptr;
    platform::Wait achievementRefreshTime{5.0f};
    platform::Wait achievementRefreshTime2{4.0f};
    platform::Wait achievementRefreshTime3{1.0f};

    // Every class-wide value back to its declared start (before a scene is built).
    static void ResetStatics();

    Achievements();
    void Start() override;

    // The 5 s checker: species, zoo value, improvements, rare animals, visitor income, zoo age,
    // animals born and sold, two special achievements, the large buy-multiplier bar and the count
    // of waiting gem rewards.
    platform::Routine AchievementsMethod();
    // One pass of the checker (its body between two waits).
    void AchievementsPass();

    // The checks the counting actions call right after raising their counter.
    void UpgradeCountAchievementCheck();
    void BoostCountAchievementCheck();
    void TradeCountAchievementCheck();
    void SpeciesOwnedAchievementCheck();
    void SellZooAchievementCheck();
    void FossilsSpentAchievementCheck();

    // The special achievements; none tests its own flag but ConquerWorldAchievement, which counts once.
    void RoboMonkeyApocalypseAchievement();
    void ConquerWorldAchievement();
    void DungBeetleParadiseAchievement();
    void NoVisitorsAchievement();

    // Waiting rewards: one for every ten achievements, minus those claimed; the marker follows.
    void RewardCountUpdate();

    // The toast's picture component, fetched from its object.
    void GetImages();
    // Reveals the goals-tab entry of every special achievement whose flag is set.
    void MysteryAchievementSetup();

    // Loading. The species triples of species 2 to 39 come back in groups, each only when the player
    // has unlocked far enough (Stats.animalsUnlockedOnce, restored first); a group left out keeps
    // the flags it had.
    void LoadSpeciesAchievementGroups(const persistence::PlayerData& r);
    // The trade flags (restored before the load's trade check).
    static void LoadTradeAchievements(const persistence::PlayerData& r);
    // The count, the rewards claimed, the triples of species 0 and 1, every other family flag and
    // the four special flags.
    static void LoadAchievements(const persistence::PlayerData& r);
    // A new game: every flag false, both tabs reset, the count, claims and waiting rewards 0.
    void NewGameReset();

    // Catalogue look-ups (the panel, the tests and the save code read them).
    static std::string SpeciesAchievementText(int species, int tier);   // tier 0..2
    static int SpeciesAchievementSlot(int species, int tier);
    static bool& SpeciesAchievementFlag(int species, int tier);
    static std::string FamilyAchievementText(int family, int tier);     // tier 0..6, family in flag order
    static int FamilyAchievementSlot(int family, int tier);
    static bool& FamilyAchievementFlag(int family, int tier);
    static float FamilyAchievementThreshold(int family, int tier);
    static int FamilyGoalsRow(int family);
    static std::string SpecialAchievementText(int k);
    static bool& SpecialAchievementFlag(int k);
    static int FlagCount();  // how many of the 215 flags are set

    // Later parts of the achievements: the toast, the game-services reports and the panel.
    platform::Routine AchievementDisplay() { co_return; }  // TODO(pending): the unlock toast: wait for the mascot lock, slide in for 5 s, slide out
    platform::Routine GooglePlayAchievementsCheckFunction() { co_return; }  // TODO(pending): report the species, open-zoo and robot-monkey milestones every 60 s while signed in
    void BoostApprenticeReport() {}  // TODO(pending): report the boost milestone while signed in and a boost was used
    void TradeApprenticeReport() {}  // TODO(pending): report the trade milestone while signed in and a trade was made
    void ZooSoldReport() {}          // TODO(pending): report the zoo-sale milestone while signed in and a zoo was sold
    void ResetAchievementPanels() {}  // TODO(pending): hide the animals tab's rows 1 to 39 and darken its stars
    void ResetGoalAchievements() {}   // TODO(pending): darken the goal stars, placeholder pictures, hide the special entries

private:
    // Unlocks every reached tier of one family whose flag is clear, lowest first.
    void FamilyCheck(int family);
    // The unlock step: flag set, toast texts and picture, count + 1, one more toast.
    void Unlock(bool& flag, const std::string& text, const std::string& picture);
    void UnlockSpecial(int k);
    const std::string& SlotSprite(int slot) const;
};
