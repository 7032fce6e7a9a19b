#include "achievements/AchievementsSave.h"

#include "achievements/Achievements.h"
#include "persistence/SaveLoad.h"

namespace AchievementsSave {

void NewGame(SaveLoad& s) {
    if (s.achievements) s.achievements->NewGameReset();
}

}  // namespace AchievementsSave
