/*
 * Carries the challenge state between the live Challenge and the save record, and resets it for a
 * new game. CopyTo and Load mirror each other, except that the end zoo value comes back through
 * LoadEndZooValue, so a full restore needs both loading calls. Loading only fills in data; Resume
 * then starts the loops from the restored flags and therefore has to come after Load. NewGame
 * clears the data and stops the loops, while Sale leaves the data alone and restarts just the
 * availability loop.
 */
#include "progression/ChallengeSave.h"

#include <algorithm>
#include <cstdint>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/SceneHelpers.h"
#include "progression/Challenge.h"
#include "simulation/Stats.h"

using persistence::At;
using persistence::Checked;

namespace {

// Has to stay equal to challenge_tiers::kCount - 1. If a tier is added there and not here, the new
// top tier falls outside the range Load checks.
constexpr int kMaxChallengeTier = 19;  // the challenge reward tiers are 0 to 19

}  // namespace

namespace ChallengeSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    // The challenge must exist here: unlike Sale, the copy, the load, the resume and the new game
    // use the pointer without testing it.
    const Challenge& c = *s.challenge;
    // The record's badge list must already have 40 places, since the loop writes into it and does
    // not size it.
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

// ---------------------------------------------------------------------------------------------
// Load

void Load(const persistence::PlayerData& R, SaveLoad& s) {
    Challenge& c = *s.challenge;
    // The game's own list sets the number of entries asked for, not the record's. With the upper
    // limit at INT32_MAX, only a negative count is out of range.
    for (std::size_t k = 0; k < c.animalBadges.size(); ++k)
        c.animalBadges[k] = Checked("animalBadges", At(R.animalBadges, k), 0, INT32_MAX);
    c.challengesCompleted = R.challengesCompleted;
    c.bestChallengeTier = Checked("bestChallengeTier", R.bestChallengeTier, 0, kMaxChallengeTier);
    c.challengeActiveBool = R.challengeActiveBool;
    c.challengeRewardReady = R.challengeRewardReady;
    c.challengeEndTime = R.challengeEndTime;
    c.lastChallengeStartedTime = R.lastChallengeStartedTime;
    c.lastChallengeFinishedTime = R.lastChallengeFinishedTime;
}

void LoadEndZooValue(const persistence::PlayerData& R, SaveLoad& s) {
    s.challenge->endZooValue = R.challengeEndZooValue;
}

void Resume(SaveLoad& s) {
    Challenge& c = *s.challenge;
    // The availability loop starts whether or not a challenge is running; the running challenge's
    // button and loop depend on the flag restored by Load.
    c.ZooChallengeCheckerStart();
    if (c.challengeActiveBool) {
        platform::Show(c.challengeProgressUpperButtonObject, true);
        c.ChallengeFunctionStart();
    }
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s, const platform::DateTime& now) {
    Challenge& c = *s.challenge;
    std::fill(c.animalBadges.begin(), c.animalBadges.end(), 0);
    c.challengesCompleted = c.bestChallengeTier = 0;
    c.challengeActiveBool = c.challengeRewardReady = false;
    c.ChallengeFunctionStop();
    // Both times lie 100 hours back, so a wait measured from either one already counts that long
    // when the new game begins.
    c.lastChallengeStartedTime = c.lastChallengeFinishedTime = now.AddHours(-100.0);
    c.endZooValue = 0.0f;
    c.ZooChallengeCheckerStop();
    // With no challenge available, running or finished, none of the three upper buttons applies.
    platform::Show(c.challengeStartUpperButtonObject, false);
    platform::Show(c.challengeProgressUpperButtonObject, false);
    platform::Show(c.challengeCompleteUpperButtonObject, false);
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s) {
    // The count of sold zoos must be raised before this call, because at 0 nothing is restarted.
    if (Stats::zoosSold <= 0 || !s.challenge) return;
    // The loop is stopped first so that the start begins a new run. Badges, tiers and a running
    // challenge's data are not touched.
    s.challenge->ZooChallengeCheckerStop();
    s.challenge->ZooChallengeCheckerStart();
}

}  // namespace ChallengeSave
