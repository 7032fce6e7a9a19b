// The timers of the breeding, visitor and birth-rate boosts, and the time warp's sequence.
#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "simulation/GameTime.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"

using platform::DateTime;
using platform::Interactable;
using platform::Show;
using platform::TimeSpan;
using platform::Write;

namespace {

// The countdown shows while time is left and the boosts panel is open.
void ShowTimeLeft(platform::Text* label, TimeSpan left) {
    // At zero or below the last text stays, and the timer's ending hides its holder.
    if (left > TimeSpan::Zero() && UIManager::boostsOpen) Write(label, left.ToTimeOfDayString());
}

}  // namespace

void Boosts::MatingBoostTimerStart() {
    // Stopping first keeps two copies of the loop from running side by side. The new one reads the
    // stored end time, so a restart neither lengthens nor shortens the boost.
    StopRoutine("MatingBoostTimer");
    StartRoutine("MatingBoostTimer");
}

void Boosts::VisitorBoostTimerStart() {
    StopRoutine("VisitorsBoostTimer");
    StartRoutine("VisitorsBoostTimer");
}

void Boosts::AnimalBoostTimerStart() {
    StopRoutine("AnimalBoostTimer");
    StartRoutine("AnimalBoostTimer");
}

platform::Routine Boosts::MatingBoostTimer() {
    Show(matingBoostTime, true);
    Show(matingButtonText, false);
    for (;;) {
        // The time left comes from the clock, not from adding up waits, so slow frames or a
        // restart cause no drift.
        const DateTime now = DateTime::Now();
        matingTimeLeft = matingBoostEventEndTime - now;
        // A cleared flag ends the loop as well, at its next pass.
        if (now > matingBoostEventEndTime || !matingBoostActive) break;
        ShowTimeLeft(matingBoostTimeDisplay, matingTimeLeft);
        // Read anew on each pass: 5 seconds from Start, 1 once the boosts panel has been
        // refreshed. The boost can outlast its end time by about one such wait.
        co_await platform::Wait(static_cast<float>(timerRefresh));
    }
    // In the ad-free mode the hour's end gives way to the permanent x 1.3 (which also stops this
    // timer); only without it does the boost end.
    if (stats && stats->adsDisablePurchase) {
        stats->DisableAdsSetup();
        // Returning here keeps the lines below from undoing the permanent boost.
        co_return;
    }
    // This is the part added to the normal rate: 0.3 goes with the x 1.3 label, and 0 is no boost.
    matingBoost = 0.0f;
    Show(matingBoostText, false);
    Interactable(matingBoostButton, true);
    Show(matingBoostTime, false);
    matingBoostActive = false;
    Show(matingButtonText, true);
    // Comes after the reset so the owned species follow at once, not at the next five-second
    // refresh.
    MatingSpeedCalc();
}

platform::Routine Boosts::VisitorsBoostTimer() {
    Show(visitorBoostTime, true);
    Show(visitorButtonText1, false);
    Show(visitorButtonText2, false);
    for (;;) {
        const DateTime now = DateTime::Now();
        visitorTimeLeft = visitorBoostEventEndTime - now;
        if (now > visitorBoostEventEndTime || !visitorBoostActive) break;
        ShowTimeLeft(visitorsBoostTimeDisplay, visitorTimeLeft);
        co_await platform::Wait(static_cast<float>(timerRefresh));
    }
    // The visitor boost is a factor, so its neutral value is 1, not 0.
    Visitors::visitorsBoost = 1.0f;
    Show(visitorsBoostText, false);
    Interactable(visitorBoostButton, true);
    Show(visitorButtonText1, true);
    Show(visitorButtonText2, true);
    visitorBoostActive = false;
    Show(visitorBoostTime, false);
    // Runs after the factor and the flag are reset, so the display can pick up the unboosted
    // state.
    if (visitors) visitors->VisitorUIUpdate();
}

platform::Routine Boosts::AnimalBoostTimer() {
    Show(animalBoostTime, true);
    Show(animalButtonText1, false);
    Show(animalButtonText2, false);
    for (;;) {
        const DateTime now = DateTime::Now();
        animalTimeLeft = animalBoostEventEndTime - now;
        if (now > animalBoostEventEndTime || !animalBoostActive) break;
        ShowTimeLeft(animalBoostTimeDisplay, animalTimeLeft);
        // A fixed second, independent of timerRefresh: with 5-second waits a one-minute boost
        // could overrun noticeably.
        co_await platform::Wait(1.0f);
    }
    // Cleared before BirthRateUpdate, so that the update no longer finds the boost active.
    animalBoostActive = false;
    if (uiUpdates) uiUpdates->BirthRateUpdate();
    Show(animalBoostText, false);
    Interactable(animalBoostButton, true);
    Show(animalButtonText1, true);
    Show(animalButtonText2, true);
    Show(animalBoostTime, false);
}

platform::Routine Boosts::TimeWarpFunction() {
    // The steps are timed from here: the fade-in ends at 0.5 s, the catch-up runs then, the
    // fade-out starts at 1.5 s and the object is hidden at 2 s. Hiding it sooner would cut the
    // fade short.
    Show(timeWarpObject, true);
    if (timeWarpImage) timeWarpImage->CrossFadeAlpha(1.0f, 0.5f);
    if (timeWarpText) timeWarpText->color.a = 1.0f;
    co_await platform::Wait(0.5f);
    TimeWarpCalcs();
    co_await platform::Wait(1.0f);
    if (timeWarpImage) timeWarpImage->CrossFadeAlpha(0.0f, 0.5f);
    if (timeWarpText) timeWarpText->color.a = 0.0f;
    co_await platform::Wait(0.5f);
    Show(timeWarpObject, false);
}

void Boosts::TimeWarpCalcs() {
    if (!gameTime) return;
    // The flag is up only during this one call, which has no wait in it, so no other routine runs
    // in between and sees it.
    gameTime->timeWarpActiveBool = true;
    gameTime->IdleCalculations();
    gameTime->timeWarpActiveBool = false;
}
