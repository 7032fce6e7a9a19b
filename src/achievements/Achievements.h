#pragma once
// The achievements: 215 one-time flags (120 for the species, 91 for the thirteen goal families, four
// special ones), their count and the gem rewards claimed, and the checks that unlock them: the 5 s
// checker and the checks the counting actions call right after raising their counter; each unlock
// shows in the toast, and every ten achievements pay a gem reward. The catalogue (texts,
// thresholds, picture slots, which flag is which) is a table in Achievements.cpp.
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
#define CLASS_FIELDS_LIST "achievements/AchievementsFields.inc"
#include "platform/ClassFields.inc"
    int achievementNextTier = 0;
    std::vector<ItemManager*> animal;  // the 40 species rows
    int achievementRewardValue = 0;
    platform::Button* rewardButton = nullptr;
    Object achievementAvailableIcon = nullptr;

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

    // The unlock toast (AchievementToast.cpp): it waits while the mascot holds its message lock
    // (without taking it), slides in for 5 s and slides out; several may run over the one banner.
    // Events runs the same body on its own component for the random events' banner.
    platform::Routine AchievementDisplay();
    // The banner's dismiss control: stops this component's toasts and slides the banner out.
    void AchievementDisplayStopBegin();
    platform::Routine AchievementDisplayStop();

    // Gem rewards (AchievementRewards.cpp). Waiting rewards: one for every ten achievements, minus
    // those claimed; the marker, the reward button and its caption follow every recount.
    void RewardCountUpdate();
    // The reward popup: the gems the next claim pays (3 for the first, one more each claim, at most 10).
    void AchievementRewardSetup();
    // Pays the popup's gems, only while a reward is waiting.
    void AchievementRewardClaim();

    // The toast's picture component, fetched from its object.
    void GetImages();
    // Reveals the goals-tab entry of every special achievement whose flag is set.
    void MysteryAchievementSetup();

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

    // The six milestones mirrored to the game services while signed in (GameServicesReports.cpp):
    // species, open zoo and robot monkey every 60 s, the others after their checks.
    platform::Routine GooglePlayAchievementsCheckFunction();
    void BoostApprenticeReport();
    void TradeApprenticeReport();
    void ZooSoldReport();
    // The game services' own achievements screen, while signed in.
    void ShowAchievements();

    // The panel (AchievementsPanel.cpp). Its opening starts the goals and counters refreshers, the
    // animals tab's control the animals refresher; each start stops a running one of its kind
    // first, and the panel's closing stops all three.
    void AchievementsMethod3Start();
    void AchievementUIUpdateStart();
    void AchievementsMethod2Start();
    void AchievementsMethod2Stop();
    void AchievementsMethod3Stop();
    void AchievementUIUpdateStop();
    // The goals tab, at once and then every 4 s: stars and pictures by the highest tier whose flag
    // is set, texts and bars by the current value against the next tier.
    platform::Routine AchievementsMethod3();
    // The animals tab, the same for each species unlocked so far (its rows shown at the first pass).
    platform::Routine AchievementsMethod2();
    // The counters, at once and then every 1 s: the total, the next reward tier and its bar, the
    // waiting rewards.
    platform::Routine AchievementUIUpdate();
    // A new game: the goals tab's stars dark, its pictures and the special entries' placeholders
    // (those entries hidden); the animals tab's rows 1 to 39 hidden and its stars dark.
    void ResetGoalAchievements();
    void ResetAchievementPanels();

private:
    // One pass of each panel refresher over one row, and the counters' pass.
    void GoalsRowUpdate(int row);
    double GoalsRowValue(int row);  // the row's current value (recomputing those it shows fresh)
    void SpeciesRowUpdate(int k);
    void CountersUpdate();
    // Unlocks every reached tier of one family whose flag is clear, lowest first.
    void FamilyCheck(int family);
    // The unlock step: flag set, toast texts and picture, count + 1, one more toast.
    void Unlock(bool& flag, const std::string& text, const std::string& picture);
    void UnlockSpecial(int k);
    // Special achievement k's entry on the goals tab: its title and description shown, its picture.
    void RevealSpecial(int k);
    const std::string& SlotSprite(int slot) const;
    // One of the species rows' counters summed over the owned species, plus the earlier zoos' total.
    float OwnedSpeciesTotal(int ItemManager::*counter, int earlierZoos);
};
