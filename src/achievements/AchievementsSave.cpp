/*
 * Moves the achievement state between the class-wide fields of Achievements and the save record.
 * CopyTo writes the whole state in one pass. Reading it back is split: Load takes the part that
 * depends on nothing else, LoadSpeciesReached needs the count of unlocked species in Stats, and
 * LoadTradeFlags restores the one family Load leaves out. CopySpeciesTriples serves both Load and
 * LoadSpeciesReached. Because the flags are static, they are restored even when no Achievements
 * component is present; only calls on the component depend on it.
 */
#include "achievements/AchievementsSave.h"

#include "achievements/Achievements.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "simulation/Stats.h"

namespace {

// The 40 species achievement triples, in stored order (member name parts).
#define SPECIES_ACH(X)                                                                                \
    X(0, DungBeetle) X(1, Spider) X(2, Frog) X(3, Meerkat) X(4, Snake) X(5, Beaver) X(6, Flamingo)    \
    X(7, Turtle) X(8, Monkey) X(9, Fox) X(10, Penguin) X(11, Toucan) X(12, Crocodile) X(13, Kiwi)     \
    X(14, MountainGoat) X(15, Echidna) X(16, Dolphin) X(17, Bear) X(18, Platypus) X(19, Shark)        \
    X(20, Wombat) X(21, Zebra) X(22, Koala) X(23, Kangaroo) X(24, Hippo) X(25, Giraffe) X(26, Jaguar) \
    X(27, Rhino) X(28, Tiger) X(29, Whale) X(30, Elephant) X(31, Gorilla) X(32, Lion) X(33, Orca)     \
    X(34, Panda) X(35, Animal35) X(36, Animal36) X(37, Animal37) X(38, Animal38) X(39, Animal39)

// The seven-tier achievement families, copied as they stand.
#define ACH7(X, base) X(base##1) X(base##2) X(base##3) X(base##4) X(base##5) X(base##6) X(base##7)
// The zoo value names are spelled out because they end in Mil, Bil and so on instead of 1 to 7, so
// ACH7 cannot form them. achievementTradeCount is left out on purpose: LoadTradeFlags copies that
// family on its own.
#define ACH_FAMILIES(X)                                                                                   \
    X(achievementZooValueMil) X(achievementZooValueBil) X(achievementZooValueTri) X(achievementZooValueq) \
    X(achievementZooValueQ) X(achievementZooValues) X(achievementZooValueS)                               \
    ACH7(X, achievementSpeciesOwned) ACH7(X, achievementAnimalUpgradeCount)                               \
    ACH7(X, achievementImprovementCount) ACH7(X, achievementBoostCount) ACH7(X, achievementTime)          \
    ACH7(X, achievementAnimalsBorn) ACH7(X, achievementAnimalsSold) ACH7(X, achievementZoosSold)          \
    ACH7(X, achievementVisitorIncome) ACH7(X, achievementPermImprovementCount)                            \
    ACH7(X, achievementFossilsSpent)

// The triples of species `from` to `to` from the record.
void CopySpeciesTriples(const persistence::PlayerData& R, int from, int to) {
    // Rows are filled in list order and the number n is not used, so SPECIES_ACH must stay sorted
    // by species: a swapped pair would still compile but load the wrong flags.
    bool* const flags[40][3] = {
#define X(n, part) {&Achievements::achievement##part##Count100, &Achievements::achievement##part##Count1000, \
                     &Achievements::achievement##part##Count10000},
        SPECIES_ACH(X)
#undef X
    };
    // Built from the same list with the same column order, so flags[k][t] and values[k][t] name
    // the same achievement.
    const bool values[40][3] = {
#define X(n, part) {R.achievement##part##Count100, R.achievement##part##Count1000, R.achievement##part##Count10000},
        SPECIES_ACH(X)
#undef X
    };
    // Both ends are included: 0 to 1 writes six flags. The bounds are not checked and must stay
    // within 0 to 39.
    for (int k = from; k <= to; ++k)
        for (int t = 0; t < 3; ++t) *flags[k][t] = values[k][t];
}

}  // namespace

namespace AchievementsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d) {
    d.achievementCount = Achievements::achievementCount;
    d.rewardsClaimed = Achievements::rewardsClaimed;
// The included list is expanded with this X, so a name in it must exist as a field of both
// Achievements and the record.
#define X(name) d.name = Achievements::name;
#include "achievements/AchievementFlags.inc"
#undef X
    // The record's field has a different name from the flag, so one X(name) line cannot cover this
    // pair.
    d.achievementMonkeyApocalypse = Achievements::achievementRoboMonkeyApocalypse;
    d.achievementConquerWorld = Achievements::achievementConquerWorld;
    d.achievementDungBeetleParadise = Achievements::achievementDungBeetleParadise;
    d.achievementNoVisitors = Achievements::achievementNoVisitors;
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadSpeciesReached(const persistence::PlayerData& R, SaveLoad& s) {
    // The count comes from the live Stats, not from R, so s.stats must be set and hold the loaded
    // count by now. Groups not reached are not cleared; they keep the values they had.
    const int u = s.stats->animalsUnlockedOnce;
    if (u <= 2) return;
    CopySpeciesTriples(R, 2, 11);
    // The limits are strict: with 12 species only 2 to 11 are loaded, with 13 the next group
    // follows.
    if (u <= 12) return;
    CopySpeciesTriples(R, 12, 22);
    if (u <= 23) return;
    CopySpeciesTriples(R, 23, 31);
    if (u > 32) CopySpeciesTriples(R, 32, 39);
}

void LoadTradeFlags(const persistence::PlayerData& R) {
#define X(name) Achievements::name = R.name;
    // Becomes seven assignments, achievementTradeCount1 to achievementTradeCount7.
    ACH7(X, achievementTradeCount)
#undef X
}

void CheckTradeCount(SaveLoad& s) {
    if (s.achievements) s.achievements->TradeCountAchievementCheck();
}

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    Achievements::achievementCount = R.achievementCount;
    Achievements::rewardsClaimed = R.rewardsClaimed;
    // Species 0 and 1 are loaded whatever the unlock count is; the other 38 wait for
    // LoadSpeciesReached.
    CopySpeciesTriples(R, 0, 1);
#define X(name) Achievements::name = R.name;
    ACH_FAMILIES(X)
#undef X
    Achievements::achievementRoboMonkeyApocalypse = R.achievementMonkeyApocalypse;
    Achievements::achievementConquerWorld = R.achievementConquerWorld;
    Achievements::achievementDungBeetleParadise = R.achievementDungBeetleParadise;
    Achievements::achievementNoVisitors = R.achievementNoVisitors;
    // Everything above is static and already restored; without the component only its own
    // follow-up work is skipped.
    if (!s.achievements) return;
    s.achievements->GetImages();
    s.achievements->MysteryAchievementSetup();
}

void CheckRoboMonkeyApocalypse(SaveLoad& s) {
    // The flag must already be loaded here, or an achievement earned earlier would be awarded
    // again.
    if (s.stats->cthulhuActive && !Achievements::achievementRoboMonkeyApocalypse && s.achievements)
        s.achievements->RoboMonkeyApocalypseAchievement();
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    if (s.achievements) s.achievements->NewGameReset();
}

}  // namespace AchievementsSave
