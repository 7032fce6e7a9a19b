/*
 * Sets up the boosts' named routines and runs the breeding boost, from its start to its entry on
 * the top bar. The active flag and the running timer together tell three states apart: no boost, a
 * timed one (flag and timer) and a permanent one (flag alone). The panel refresh and the top bar
 * both depend on that distinction, so flag and timer have to be changed in the right order. Two
 * endless loops, begun in Start, keep the breeding intervals and the top bar current.
 */
#include "progression/Boosts.h"

#include <cmath>

#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "persistence/RewardedAds.h"
#include "platform/SceneHelpers.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

using platform::Show;
using platform::Write;

Boosts::Boosts() {
    // Routines are started, stopped and queried by these names, so the strings must match those at
    // the calls. Each factory makes a new coroutine, which lets a finished or stopped timer run
    // again.
    RegisterRoutine("ConstantMatingRateUpdate", [this] { return ConstantMatingRateUpdate(); });
    RegisterRoutine("MatingBoostMainScreenFunction", [this] { return MatingBoostMainScreenFunction(); });
    RegisterRoutine("MatingBoostTimer", [this] { return MatingBoostTimer(); });
    RegisterRoutine("VisitorsBoostTimer", [this] { return VisitorsBoostTimer(); });
    RegisterRoutine("AnimalBoostTimer", [this] { return AnimalBoostTimer(); });
    RegisterRoutine("CashWindfallUpdate", [this] { return CashWindfallUpdate(); });
    RegisterRoutine("TimeWarpFunction", [this] { return TimeWarpFunction(); });
    RegisterOfferwallRoutines();
}

void Boosts::Start() {
    // The timers' wait in seconds until BoostUIUpdate lowers it to 1.
    timerRefresh = 5;
    StartRoutineOnce("ConstantMatingRateUpdate");
    TapjoyBalanceCheckStart();
    StartRoutineOnce("MatingBoostMainScreenFunction");
}

void Boosts::MatingSpeedCalc() {
    // Stops at the shorter of the owned species and the rows present.
    for (int n = 0; n < Stats::speciesOwned && n < static_cast<int>(animal.size()); ++n) animal[n]->MatingSpeedCalc();
}

platform::Routine Boosts::ConstantMatingRateUpdate() {
    for (;;) {
        co_await matingCalcRefreshTimer;
        MatingSpeedCalc();
    }
}

void Boosts::MatingBoost() {
    matingBoostEventStartTime = platform::DateTime::Now();
    matingBoostEventEndTime = matingBoostEventStartTime.AddMinutes(60.0);
    // The flag and the end time are set before the timer starts, as it would otherwise end the
    // boost on its first check.
    matingBoostActive = true;
    matingBoost = 0.3f;
    Show(matingBoostText, true);
    Write(matingBoostDisplay, "x 1.3");
    // Has to precede BoostUIUpdate, which takes an active boost without a running timer for the
    // permanent one and would caption the button so.
    MatingBoostTimerStart();
    platform::Interactable(matingBoostButton, false);
    Stats::boostCount += 1;
    matingBoostTotalCount += 1;
    if (achievements) achievements->BoostCountAchievementCheck();
    MatingSpeedCalc();
    BoostUIUpdate();
    SendPurchaseEvent(1, true);
}

void Boosts::BirthRateBoostStart() {
    if (events) events->freeGiftAd = false;
    birthRateBoostAdBool = true;
    if (ads) ads->ShowRewardedAd();
}

void Boosts::StopMatingBoostTimer() {
    // The boost itself stays in force: its flag and rate are untouched, so from here on it counts
    // as permanent.
    StopRoutine("MatingBoostTimer");
    Show(matingButtonText, true);
    Show(matingBoostTime, false);
}

bool Boosts::MatingBoostTimed() const { return matingBoostActive && IsRoutineRunning("MatingBoostTimer"); }

platform::Routine Boosts::MatingBoostMainScreenFunction() {
    for (;;) {
        // Updating before the wait gives the top bar its right state from the start.
        MatingBoostMainScreenUpdate();
        co_await platform::Wait(5.0f);
    }
}

void Boosts::MatingBoostMainScreenUpdate() {
    if (MatingBoostTimed()) {
        Show(matingBoostActiveTopButtonObject, true);
        Show(matingBoostInactiveTopButtonObject, false);
        // Worked out afresh, since the timer's own value can be several seconds old.
        matingTimeLeft = matingBoostEventEndTime - platform::DateTime::Now();
        // The cast drops the fraction: 59.5 minutes show as 59 min, and the last minute as 0 min.
        Write(matingRateBoostTimeLeftMainText,
              std::to_string(static_cast<long long>(matingTimeLeft.TotalMinutes())) + " min");
        // The end can pass while the timer still sits in its wait; the entry switches over without
        // waiting for it.
        if (matingTimeLeft <= platform::TimeSpan::Zero()) {
            Show(matingBoostActiveTopButtonObject, false);
            Show(matingBoostInactiveTopButtonObject, true);
        }
        return;
    }
    Show(matingBoostActiveTopButtonObject, false);
    // The breeding boost in force for good leaves the top bar empty.
    Show(matingBoostInactiveTopButtonObject, !matingBoostActive && stats && stats->animalsUnlockedOnce > 1);
}

void Boosts::MatingBoostSpecificPanelOpen() {
    Show(matingBoostSpecificPanel, true);
    if (audioUnit) audioUnit->playClip3();
}

void Boosts::MatingBoostSpecificPanelClose() {
    Show(matingBoostSpecificPanel, false);
    if (audioUnit) audioUnit->playClip3();
}
