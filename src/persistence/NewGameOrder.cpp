// The new game, in its fixed order: every subsystem gets its new-game value, screen objects return
// to their opening look and the loops of a running zoo stop. It runs at start-up when neither save
// file exists, and does not save (the auto-save does, 40 s later). Each step's body lives with its
// feature (the *Save files of the subsystem folders).
#include "achievements/AchievementsSave.h"
#include "interface/Help.h"
#include "interface/MascotSave.h"
#include "interface/RoboMonkeySave.h"
#include "interface/SoundSave.h"
#include "interface/ToolTipsSave.h"
#include "persistence/SaveLoad.h"
#include "persistence/SettingsSave.h"
#include "platform/DateTime.h"
#include "progression/Boosts.h"
#include "progression/BoostsSave.h"
#include "progression/ChallengeSave.h"
#include "progression/EventsSave.h"
#include "progression/RareAnimals.h"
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

void SaveLoad::Reset() {
    // 1. The old save file, if any.
    DeleteSave();
    // 2. Cash 150, no gems, no fossils.
    MoneySave::NewGame(*this);
    // 3. The multiplier 1, the welcome screen to come, no cheat mark.
    MoneySave::MultiplierToOne();
    OpenZooSave::NewGameWelcome();
    CatchUpSave::NewGameCheatMark(*this);
    // 4. The welcome panel on, the welcome-back panel off; the zoo starts now.
    OpenZooSave::NewGameWelcomePanel(*this);
    CatchUpSave::NewGameIdlePanel(*this);
    StatisticsSave::NewGameZooStart(*this);
    // 5. The upgrade buttons' opening look, the animal values, the idle cap.
    uiUpdates->UpgradeButtonChangerReset();
    stats->TotalAnimalValueReset();
    CatchUpSave::NewGameIdleCap();
    // 6. The gift icons and the fossil counter off; the help panel's opening look.
    EventsSave::NewGameGiftIcons(*this);
    ZooSaleSave::HideFossilCounter(*this);
    help->ResetPanelsDefault();
    // 7. The tutorial not begun.
    MascotSave::NewGameTutorial(*this);
    // 8. Comments on; no hint or comment shown.
    MascotSave::NewGameComments(*this);
    // 9. The player's choices.
    MascotSave::NewGameChoices(*this);
    // 10. Not rated; the robot-monkey storyline back to its start, and the egg it left gone unless
    // it has hatched.
    MascotSave::NewGameRating(*this);
    RoboMonkeySave::NewGame(*this);
    help->CthulhuIntroductionStop();
    // 11. The battery saver off.
    SettingsSave::NewGameBatterySaver(*this);
    // 12. The zoo value is the cash; the side-game and its introduction back to their start.
    StatisticsSave::ZooValueIsCash();
    SideGameSave::NewGame(*this);
    // 13. The breeding loops of species 2 to 39 stop.
    SpeciesRowsSave::StopBreeding(*this);
    // 14. The species panels behind their covers.
    SpeciesRowsSave::NewGamePanels(*this);
    // 15. Visitors of a fresh zoo.
    OpenZooSave::NewGameVisitors(*this);
    // 16. The multiplier 1, its bar, never used.
    MoneySave::NewGameMultiplier(*this);
    // 17. The species base table.
    AnimalInitialization();
    // 18. No rare animal, two slots.
    RareAnimalsSave::NewGame(*this);
    // 19. Rare animals 18 and 19 owned.
    RareAnimalsSave::NewGameTwoOwned(*this);
    // 20. The first rare-animal offers and the benefits.
    rareAnimals->RareAnimalsFirstRoll();
    rareAnimals->CalculateRareAnimalBenefits();
    // 21. Every row's starting state.
    SpeciesRowsSave::RowsToStart(*this);
    // 22. The row objects of the species owned before, off.
    SpeciesRowsSave::NewGameRowObjects(*this);
    // 23. Rates and capacity.
    SpeciesRowsSave::UpdateRates(*this);
    // 24. One species; the zoo closed.
    SpeciesRowsSave::OneSpecies();
    OpenZooSave::NewGameClosed(*this);
    // 25. The 23 improvements at their opening values and texts.
    ImprovementsSave::NewGame(*this);
    // 26. Animal prices.
    SpeciesRowsSave::UpdatePrices(*this);
    // 27. The mating boost ready; no boost bought.
    BoostsSave::NewGameMatingBoost(*this);
    // 28. The early-game breeding bonus.
    SpeciesRowsSave::NewGameStartBonus();
    boosts->MatingSpeedCalc();
    // 29. The visitor and animal boosts ready.
    BoostsSave::NewGameOtherBoosts(*this);
    // 30. The trading post closed.
    TraderSave::NewGame(*this);
    // 31. Sound on, the music from its start.
    SoundSave::NewGame(*this);
    // 32. Event and gift clocks from now; no gift claimed.
    const platform::DateTime now = platform::DateTime::Now();
    EventsSave::NewGameClocksAndGifts(now);
    // 33. The statistics and the zoo history.
    StatisticsSave::NewGame(*this, now);
    // 34. No achievement.
    AchievementsSave::NewGame(*this);
    // 35. One species ever unlocked, the free gems unused, the sign-in and bottom-bar flags, no time
    // away.
    SpeciesRowsSave::NewGameUnlockedOnce(*this);
    MoneySave::NewGameFreeGems();
    SettingsSave::NewGameSignInAndBottomBar(*this);
    CatchUpSave::NewGameNoTimeAway(*this);
    // 36. The tutorial's locked controls.
    MascotSave::LockTutorialControls(*this);
    // 37. Notifications off, no double sale, the tooltip off, the ad-free mode.
    SettingsSave::NewGameNotifications(*this);
    ZooSaleSave::NewGame(*this);
    ToolTipsSave::NewGame(*this);
    // 38. The zoo background empty, the gate.
    ZooBackgroundSave::NewGame(*this);
    // 39. No cheat flag; species 0 unlocked once.
    StatisticsSave::NewGameCheatFlags(*this);
    SpeciesRowsSave::NewGameFirstSpeciesUnlocked(*this);
    // 40. Challenges.
    ChallengeSave::NewGame(*this, now);
    // 41. The escaped animal and the statues.
    EventsSave::NewGameEscapedAnimalAndStatues(*this, now);
    // 42. Skins: the standard looks and the three extra skins.
    SkinsSave::NewGame(*this);
    // 43. The chosen skins on the species.
    species->SpeciesInitialization();
    // 44. The ad-free mode's permanent breeding boost; the owned rare animals in the background.
    stats->DisableAdsSetup();
    uiUpdates->RareAnimalBGFunction();
    // 45. The breeding interval with everything above.
    boosts->MatingSpeedCalc();
}
