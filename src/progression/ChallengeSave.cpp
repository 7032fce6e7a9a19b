#include "progression/ChallengeSave.h"

#include <algorithm>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "progression/Challenge.h"
#include "simulation/Stats.h"

namespace ChallengeSave {

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s, const platform::DateTime& now) {
    Challenge& c = *s.challenge;
    std::fill(c.animalBadges.begin(), c.animalBadges.end(), 0);
    c.challengesCompleted = c.bestChallengeTier = 0;
    c.challengeActiveBool = c.challengeRewardReady = false;
    c.ChallengeFunctionStop();
    c.lastChallengeStartedTime = c.lastChallengeFinishedTime = now.AddHours(-100.0);
    c.endZooValue = 0.0f;
    c.ZooChallengeCheckerStop();
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s) {
    if (Stats::zoosSold <= 0 || !s.challenge) return;
    s.challenge->ZooChallengeCheckerStop();
    s.challenge->ZooChallengeCheckerStart();
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const Challenge& c = *s.challenge;
    for (std::size_t k = 0; k < 40; ++k) (*d.animalBadges)[k] = c.animalBadges[k];
    d.challengesCompleted = c.challengesCompleted;
    d.challengeActiveBool = c.challengeActiveBool;
    d.challengeRewardReady = c.challengeRewardReady;
    d.bestChallengeTier = c.bestChallengeTier;
    d.challengeEndTime = c.challengeEndTime;
    d.lastChallengeStartedTime = c.lastChallengeStartedTime;
    d.lastChallengeFinishedTime = c.lastChallengeFinishedTime;
    d.challengeEndZooValue = c.endZooValue;
}

}  // namespace ChallengeSave
