// The copying step of a save: every persisted value into a fresh record, in the record's member
// order (the numbers are the members'), the conditional members only under their conditions. The
// time of saving goes to the preferences part way through, before the record reaches the file.
// Each feature's copy lives with the feature (the *Save files of the subsystem folders).
#include "achievements/AchievementsSave.h"
#include "interface/MascotSave.h"
#include "interface/RoboMonkeySave.h"
#include "interface/SoundSave.h"
#include "interface/ToolTipsSave.h"
#include "persistence/BackupSave.h"
#include "persistence/SaveLoad.h"
#include "persistence/SettingsSave.h"
#include "progression/BoostsSave.h"
#include "progression/ChallengeSave.h"
#include "progression/EventsSave.h"
#include "progression/RareAnimalsSave.h"
#include "progression/SideGameSave.h"
#include "progression/SkinsSave.h"
#include "progression/TraderSave.h"
#include "progression/ZooSaleSave.h"
#include "simulation/CatchUpSave.h"
#include "simulation/ImprovementsSave.h"
#include "simulation/MoneySave.h"
#include "simulation/OpenZooSave.h"
#include "simulation/SpeciesRowsSave.h"
#include "simulation/StatisticsSave.h"

void SaveLoad::CopyToRecord(persistence::PlayerData& d) {
    // 1. The save flag (every later save of this run stores true).
    BackupSave::CopySaveFlag(d);
    // 2. The welcome screen done.
    OpenZooSave::CopyWelcomeScreen(d);
    // 3-5. Cash, gems, fossils.
    MoneySave::CopyCurrencies(d);
    // 6. The species owned.
    SpeciesRowsSave::CopySpeciesOwned(d);
    // 7. The zoo open.
    OpenZooSave::CopyZooIsOpen(d);
    // 8. The buy multiplier used.
    MoneySave::CopyMultiplierUsed(d);
    // 9-101. The mascot: comments, hints, choices, tutorial, rating.
    MascotSave::CopyTo(d, *this);
    // 102. The battery saver.
    SettingsSave::CopyBatterySaver(d, *this);
    // 103-108. The visitor values.
    OpenZooSave::CopyVisitors(d);
    // The time of saving.
    WriteSaveTime();
    // 109-122. The rows of the species owned.
    SpeciesRowsSave::CopyRows(d, *this);
    // 123-191. The improvements, while the zoo is open.
    ImprovementsSave::CopyTo(d, *this);
    // 192-216. The boosts and their counters.
    BoostsSave::CopyTo(d, *this);
    // 217-245. The trading post, its open slots and the cancelled trades.
    TraderSave::CopyTo(d, *this);
    // 246-247. The mute states.
    SoundSave::CopyTo(d, *this);
    // 248. The zoo's start.
    StatisticsSave::CopyZooStart(d, *this);
    // 249-255. Event and gift clocks, gift counters.
    EventsSave::CopyClocksAndGifts(d);
    // 256-264. Trades, spending, visitor income, boosts, upgrades and improvements bought.
    StatisticsSave::CopyCounters(d);
    // 265. Different improvements bought, while the zoo is open.
    ImprovementsSave::CopyDifferentBought(d);
    // 266-269. Animals bought and sold, gems purchased, ads completed.
    StatisticsSave::CopyPurchases(d);
    // 270-486. The achievements.
    AchievementsSave::CopyTo(d);
    // 487-496. The robot-monkey storyline, once the robot monkey is built.
    RoboMonkeySave::CopyTo(d, *this);
    // 497-500. Zoos sold, the current zoo's start, the history.
    StatisticsSave::CopyHistory(d, *this);
    // 501-511. The side-game and its introduction.
    SideGameSave::CopyTo(d, *this);
    // 512. The cheat mark.
    CatchUpSave::CopyCheatMark(d);
    // 513-514. The species ever unlocked.
    SpeciesRowsSave::CopyUnlockedOnce(d, *this);
    // 515. The frame-rate flag.
    SettingsSave::CopyFrameRate(d, *this);
    // 516-519. The gem purchase counts.
    StatisticsSave::CopyGemPurchases(d);
    // 520. The free gems used.
    MoneySave::CopyFreeGems(d);
    // 521-524. The lifetime animal counters.
    StatisticsSave::CopyAccumulated(d, *this);
    // 525. The sign-in choice.
    SettingsSave::CopySignIn(d, *this);
    // 526-527. The backup copy's time and flag.
    BackupSave::CopyBackup(d, *this);
    // 528. The large bottom bar.
    SettingsSave::CopyBottomBar(d);
    // 529-540. The rare animals.
    RareAnimalsSave::CopyTo(d, *this);
    // 541. The notification switch.
    SettingsSave::CopyNotifications(d, *this);
    // 542-543. The double sales.
    ZooSaleSave::CopyDoubleSales(d, *this);
    // 544. The tooltip switch.
    ToolTipsSave::CopyTo(d, *this);
    // 545-546. The bundles of rare animals 18 and 19 (always bought).
    RareAnimalsSave::CopyBundles(d);
    // 547. The version.
    BackupSave::CopyVersion(d, *this);
    // 548. The ad-free mode (always on).
    ZooSaleSave::CopyAdFree(d);
    // 549. The cheat flags.
    StatisticsSave::CopyCheatFlags(d, *this);
    // 550-558. The challenges.
    ChallengeSave::CopyTo(d, *this);
    // 559-565. The escaped animal and the statues.
    EventsSave::CopyEscapedAnimalAndStatues(d, *this);
    // 566-570. The skins.
    SkinsSave::CopyTo(d, *this);
    // 571-572. The beta reward and the consent.
    SettingsSave::CopyBetaRewardAndConsent(d, *this);
    // 573. The skin pack (always bought).
    SkinsSave::CopyPack(d);
}
