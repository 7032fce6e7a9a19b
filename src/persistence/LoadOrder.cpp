// The load, in its fixed order: the record read from the file at the save location goes back into
// every subsystem, with the texts, objects and loops that depend on it, and the offline catch-up
// part-way. Later steps compute from values earlier steps restored, so the order matters. Records
// of older versions pass the version gates. Each step's body lives with its feature (the *Save
// files of the subsystem folders); a load that fails falls back to the backup once.
#include <cstdio>
#include <exception>
#include <string>
#include <system_error>

#include "achievements/AchievementsSave.h"
#include "interface/MascotSave.h"
#include "interface/RoboMonkeySave.h"
#include "interface/SoundSave.h"
#include "interface/ToolTipsSave.h"
#include "persistence/BackupSave.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SettingsSave.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/BoostsSave.h"
#include "progression/ChallengeSave.h"
#include "progression/Events.h"
#include "progression/EventsSave.h"
#include "progression/RareAnimalsSave.h"
#include "progression/SideGameSave.h"
#include "progression/SkinsSave.h"
#include "progression/Species.h"
#include "progression/TraderSave.h"
#include "progression/ZooSaleSave.h"
#include "simulation/CatchUpSave.h"
#include "simulation/ImprovementsSave.h"
#include "simulation/MoneySave.h"
#include "simulation/OpenZooSave.h"
#include "simulation/SpeciesRowsSave.h"
#include "simulation/Stats.h"
#include "simulation/StatisticsSave.h"
#include "simulation/UIUpdates.h"
#include "simulation/ZooBackgroundSave.h"

using persistence::PlayerData;
using platform::Show;

namespace {

struct LoadFailure : std::exception {
    std::string what_;
    explicit LoadFailure(std::string w) : what_(std::move(w)) {}
    const char* what() const noexcept override { return what_.c_str(); }
};

// The file at `path` read whole into one record.
persistence::ReadPlayerDataResult ReadRecord(const std::string& path) {
    auto bytes = platform::Files::Read(path);
    if (!bytes) throw LoadFailure("cannot open " + path);
    auto read = persistence::ReadPlayerData(*bytes);
    if (!read) throw LoadFailure(read.error());
    return std::move(read.value());
}

void LoadReadingAndSettings(const PlayerData& R, SaveLoad& s) {
    // 2. The version, the display flags, the free gems, the backup copy's time and flag.
    BackupSave::LoadVersionAndBackup(R, s);
    SettingsSave::LoadDisplayFlags(R, s);
    MoneySave::LoadFreeGems(R);
    // 3. The visitor income cleared (an open zoo's is restored in step 28).
    OpenZooSave::ClearIncome();
    // 4. The cheat mark.
    CatchUpSave::LoadCheatMark(R, s);
    // 5. The battery saver.
    SettingsSave::ApplyBatterySaver(s);
    // 6. The zoo open, the welcome screen done.
    OpenZooSave::LoadWelcome(R, s);
    // 7. Cash, gems, fossils; the species owned.
    MoneySave::LoadCurrencies(R, s);
    SpeciesRowsSave::LoadSpeciesOwned(R);
}

void LoadMascotTutorialAndStorylines(const PlayerData& R, SaveLoad& s) {
    // 8. The comment switch.
    MascotSave::LoadCommentSwitch(R, s);
    // 9. The tutorial's flags.
    MascotSave::LoadTutorial(R, s);
    // 10, 11. The tutorial resumed; after it, the normal controls.
    MascotSave::ResumeTutorial(s);
    // 12. The buy multiplier used; hints, comments and choices.
    MoneySave::LoadMultiplierUsed(R);
    MascotSave::LoadHintsCommentsAndChoices(R, s);
    // 13. The rating flag; the robot-monkey storyline.
    MascotSave::LoadRating(R, s);
    RoboMonkeySave::Load(R, s);
    // 14. The robot-monkey storyline resumed.
    RoboMonkeySave::Resume(s);
    // 15. The comment clock and the first hint check.
    MascotSave::ResumeComments(s);
}

void LoadSpecies(const PlayerData& R, SaveLoad& s) {
    // 16. The rows of the species owned shown.
    SpeciesRowsSave::ShowOwnedRows(s);
    // 17. The species ever unlocked.
    SpeciesRowsSave::LoadUnlockedOnce(R, s);
    // 18. The species achievement triples of the species reached.
    AchievementsSave::LoadSpeciesReached(R, s);
    // 19. The species rows.
    SpeciesRowsSave::LoadRows(R, s);
    // 20. The species base table.
    s.AnimalInitialization();
    // 21. The species panels.
    SpeciesRowsSave::LoadPanels(s);
}

void LoadRareAnimals(const PlayerData& R, SaveLoad& s) {
    // 22. The rare animals' values.
    RareAnimalsSave::Load(R, s);
    // 23. The catalogue, rare animals 18 and 19 owned, the benefits.
    RareAnimalsSave::AfterLoad(s);
    // 24. Rates and capacity.
    SpeciesRowsSave::UpdateRates(s);
}

void LoadStartBonusIdleCapVisitorsAndImprovements(const PlayerData& R, SaveLoad& s) {
    // 25. The early-game breeding bonus.
    SpeciesRowsSave::LoadStartBonus(s);
    // 26. The idle cap.
    CatchUpSave::LoadIdleCap(s);
    // 27. The visitor multipliers.
    OpenZooSave::LoadMultipliers(R);
    // 28. The open or closed zoo: its controls, an open zoo's improvements and visitors.
    OpenZooSave::LoadControls(s);
    ImprovementsSave::Load(R, s);
    OpenZooSave::LoadVisitors(R, s);
}

void LoadBoostsPricesAndTradingPost(const PlayerData& R, SaveLoad& s) {
    // 29. The boosts.
    BoostsSave::Load(R, s);
    // 30. The visitor texts, the multiplier 1, rates, animal prices, the upgrade prices.
    OpenZooSave::RefreshVisitorTexts(s);
    MoneySave::MultiplierToOne();
    s.uiUpdates->BirthRateUpdate();
    s.uiUpdates->DeathRateUpdate();
    SpeciesRowsSave::UpdatePrices(s);
    SpeciesRowsSave::UpgradePrices(s, 40);
    // 31. The trading post and its cancelled trades; the trade flags and counts, their check.
    TraderSave::LoadPost(R, s);
    AchievementsSave::LoadTradeFlags(R);
    TraderSave::LoadTradeCounts(R, s);
    AchievementsSave::CheckTradeCount(s);
    // 32. An open trading post's slots.
    TraderSave::LoadSlots(R, s);
}

void LoadAchievementsSoundStatisticsAndSideGame(const PlayerData& R, SaveLoad& s) {
    // 33. The achievements, with the purchase counts their families follow.
    StatisticsSave::LoadPurchaseCounts(R);
    AchievementsSave::Load(R, s);
    // 34. Sound.
    SoundSave::Load(R, s);
    // 35. The statistics, the gift counters, the zoo history; the fossil counter.
    EventsSave::LoadGiftCounters(R);
    StatisticsSave::Load(R, s);
    ZooSaleSave::ShowFossilCounter(s);
    // 36. The event and gift clocks.
    EventsSave::LoadClocks(R);
    // 37. The side-game.
    SideGameSave::Load(R, s);
    // 38. The side-game's introduction.
    SideGameSave::LoadIntroduction(R, s);
}

void LoadCatchUp(const PlayerData& R, SaveLoad& s) {
    // 39. The offline catch-up.
    CatchUpSave::CatchUp(s);
    // 40. The side-game's catch-up.
    SideGameSave::CatchUp(s);
    // 41. The upgrade buttons; no negative cash or gems.
    s.uiUpdates->UpgradeButtonChanger();
    MoneySave::ClampAfterLoad();
    // 42. The apocalypse achievement; sign-in, notifications, double sales and the ad-free mode,
    // the tooltip, the bundles; the background's tap targets.
    AchievementsSave::CheckRoboMonkeyApocalypse(s);
    SettingsSave::LoadSignInAndNotifications(R, s);
    ZooSaleSave::Load(R, s);
    ToolTipsSave::Load(R, s);
    RareAnimalsSave::LoadBundles(s);
    s.uiUpdates->AnimalBGButtonsFunction();
}

// The one place the version gates apply, in order: each gate is tested only when the one before
// passed; the skins have a gate of their own.
void LoadVersionGatedState(const PlayerData& R, SaveLoad& s) {
    const int version = R.versionNumber;
    if (version > SaveLoad::kVersionCheatFlags) {
        // 43. The cheat flags.
        StatisticsSave::LoadCheatFlags(R, s);
        if (version > SaveLoad::kVersionChallenges) {
            // 44. Challenges; their end zoo value; the escaped animal; the statues.
            ChallengeSave::Load(R, s);
            if (version > SaveLoad::kVersionChallengeValue) {
                ChallengeSave::LoadEndZooValue(R, s);
                if (version > SaveLoad::kVersionEscapedAnimal) {
                    EventsSave::LoadEscapedAnimal(R, s);
                    if (version > SaveLoad::kVersionStatues) EventsSave::LoadStatues(R, s);
                }
            }
        }
    }
    s.events->CalculateStatueBenefits();
    // 45. The skins; the three extra skins whatever the version; the loaded tiers checked.
    if (version > SaveLoad::kVersionSkins) SkinsSave::Load(R, s);
    SkinsSave::UnlockExtraSkins(s);
    SkinsSave::ValidateTiers(s);
    // 46. (The file was read whole and closed in step 1.)
}

void LoadFinishing(const PlayerData& R, SaveLoad& s) {
    // 47. The tutorial's locked controls until it is completed.
    MascotSave::LockUnfinishedTutorial(s);
    // 48. The zoo background.
    ZooBackgroundSave::AfterLoad(s);
    // 49. The ad-free mode's permanent breeding boost.
    s.stats->DisableAdsSetup();
    // 50. The challenge loops.
    ChallengeSave::Resume(s);
    // 51. The escaped animal.
    EventsSave::ResumeEscapedAnimal(s);
    // 52. The beta reward; the skins on the species; the breeding interval; the main file next;
    // the consent.
    SettingsSave::LoadBetaReward(R, s);
    s.species->SpeciesInitialization();
    s.boosts->MatingSpeedCalc();
    s.ChangeSaveLocationToNormal();
    SettingsSave::LoadConsent(R, s);
}

// The most names the failed main file tries, the time-stamped one and its numbered variants.
constexpr int kAsideNames = 100;

// The failed main file moved aside, never deleted or written over, before anything can save over
// it: to a name with the time, numbered when an earlier file or folder has that name. False, with
// the reason logged, when it cannot be moved.
bool MoveAside(const std::string& path) {
    const platform::DateTime now = platform::DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    const std::string stamped = path + ".unreadable-" + stamp;
    std::error_code error;
    for (int n = 1; n <= kAsideNames; ++n) {
        const std::string aside = n == 1 ? stamped : stamped + "-" + std::to_string(n);
        error = platform::Files::MoveToNewName(path, aside);
        if (!error) {
            platform::Log::Warning("Unreadable save moved to " + aside);
            return true;
        }
        if (error != std::errc::file_exists) break;
    }
    platform::Log::Warning("Unreadable save could not be moved aside (" + error.message() + "); " + path +
                           " is kept and will not be saved over");
    return false;
}

// A failed load: the warning with its reason, the main file moved aside, the failure panel; then
// the backup once, else a new game.
void AfterFailedLoad(SaveLoad& s, const std::string& path, const std::string& reason) {
    SaveLoad::LogLoadFailure(reason);
    if (path == SaveLoad::MainPath() && platform::Files::Exists(path) && !MoveAside(path)) s.unreadableMainKept = true;
    s.ChangeSaveLocationToNormal();
    Show(s.failedToLoadPanel, true);
    if (s.loadingBackupBool) {
        // The backup does not load either: a new game, the unreadable files left in place.
        if (path == SaveLoad::BackupPath()) s.Reset();
        return;
    }
    if (platform::Files::Exists(SaveLoad::BackupPath())) {
        s.LoadBackupSave();
        platform::Log::Info("About to Load Backup Save From Error");
    } else {
        s.Reset();
    }
}

}  // namespace

void SaveLoad::Load() {
    const std::string path = saveLocation;
    try {
        // 1. The file at the save location read whole into one record.
        const persistence::ReadPlayerDataResult read = ReadRecord(path);
        const PlayerData& R = read.data;
        LoadReadingAndSettings(R, *this);                       // 2-7
        LoadMascotTutorialAndStorylines(R, *this);              // 8-15
        LoadSpecies(R, *this);                                  // 16-21
        LoadRareAnimals(R, *this);                              // 22-24
        LoadStartBonusIdleCapVisitorsAndImprovements(R, *this); // 25-28
        LoadBoostsPricesAndTradingPost(R, *this);               // 29-32
        LoadAchievementsSoundStatisticsAndSideGame(R, *this);   // 33-38
        LoadCatchUp(R, *this);                                  // 39-42
        LoadVersionGatedState(R, *this);                        // 43-46
        LoadFinishing(R, *this);                                // 47-52
    } catch (const std::exception& e) {
        AfterFailedLoad(*this, path, e.what());
        return;
    }
    if (loadingBackupBool && path == BackupPath()) {
        Show(restoreSavePanel, false);
        Show(restoreSaveConfirmPanel, true);
        platform::Log::Info("Backup Save Loaded");
    }
}
