#pragma once
// Achievement tracking. The checks the zoo calls do nothing until the catalogue exists.
#include "platform/Component.h"

class Achievements : public platform::Component {
public:
    void SpeciesOwnedAchievementCheck() {}  // TODO(pending): unlock the species-owned achievement tiers reached
    void SellZooAchievementCheck() {}       // TODO(pending): unlock the zoos-sold achievement tiers reached

    // The saved achievement state (what each flag means comes with the catalogue).
    static inline int achievementCount = 0;
    static inline int rewardsClaimed = 0;
#define X(name) static inline bool name = false;
#include "achievements/AchievementFlags.inc"
#undef X
    static inline bool achievementRoboMonkeyApocalypse = false;
    static inline bool achievementConquerWorld = false;
    static inline bool achievementDungBeetleParadise = false;
    static inline bool achievementNoVisitors = false;
    static void ResetStatics() {
        achievementCount = 0;
        rewardsClaimed = 0;
#define X(name) name = false;
#include "achievements/AchievementFlags.inc"
#undef X
        achievementRoboMonkeyApocalypse = achievementConquerWorld = false;
        achievementDungBeetleParadise = achievementNoVisitors = false;
    }

    void ResetAchievementPanels() {}          // TODO(pending): show every achievement panel as locked
    void ResetGoalAchievements() {}           // TODO(pending): reset the goal texts of the achievements panel
    void TradeCountAchievementCheck() {}      // TODO(pending): unlock the trade-count achievement tiers reached
    void GetImages() {}                       // TODO(pending): the unlocked achievements' pictures
    void MysteryAchievementSetup() {}         // TODO(pending): the mystery achievements' texts
    void RoboMonkeyApocalypseAchievement() {} // TODO(pending): unlock the robot-monkey achievement
};
