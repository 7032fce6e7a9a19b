#include "achievements/AchievementsSave.h"

#include "achievements/Achievements.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"

namespace AchievementsSave {

void NewGame(SaveLoad& s) {
    if (s.achievements) s.achievements->NewGameReset();
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d) {
    d.achievementCount = Achievements::achievementCount;
    d.rewardsClaimed = Achievements::rewardsClaimed;
#define X(name) d.name = Achievements::name;
#include "achievements/AchievementFlags.inc"
#undef X
    d.achievementMonkeyApocalypse = Achievements::achievementRoboMonkeyApocalypse;
    d.achievementConquerWorld = Achievements::achievementConquerWorld;
    d.achievementDungBeetleParadise = Achievements::achievementDungBeetleParadise;
    d.achievementNoVisitors = Achievements::achievementNoVisitors;
}

}  // namespace AchievementsSave
