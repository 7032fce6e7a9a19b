/*
 * Carries the event clocks, gift counters, escaped animal and statues between the game and the
 * save record, and resets them for a new game or a zoo sale. The clocks and counters are static
 * members of Events, so their functions need no SaveLoad; the animal and the statues belong to the
 * instance in s.events. The load is split into parts, and ResumeEscapedAnimal must follow
 * LoadEscapedAnimal because it draws from the restored flag, spot and species.
 */
#include "progression/EventsSave.h"

#include <algorithm>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/SceneHelpers.h"
#include "progression/Events.h"

using persistence::At;
using persistence::Checked;
using platform::DateTime;
using platform::Show;

// The gift counters, copied as they stand both ways, as (record member, the game's value).
#define GIFT_COUNTERS(X)                                    \
    X(freeGiftCount, Events::freeGiftCount)                 \
    X(freeGiftTotalValue, Events::freeGiftTotalValue)       \
    X(freeGiftTotalValueGem, Events::freeGiftTotalValueGem)

namespace {

// One less than kHidingSpots in EscapedAnimal.cpp; a new spot needs both raised.
constexpr int kLastHidingSpot = 14;  // an escaped animal hides in one of 15 spots
// Matches the six entries of statueColor, which cover levels 1 to 6; level 0 has no entry there.
constexpr int kMaxStatueLevel = 6;  // each biome statue has levels 0 to 6

// The escaped animal's top button and its hiding spot hidden.
void HideEscapedAnimal(Events& events) {
    // Uses the stored spot, so it must run before that value changes. It leaves escapeAnimalBool
    // alone, and both callers clear it themselves.
    Show(events.escapeAnimalTopButtonObject, false);
    Show(events.escapedAnimalObject, events.escapeAnimalRandomInt, false);
}

}  // namespace

namespace EventsSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyClocksAndGifts(persistence::PlayerData& d) {
    d.eventFreeAdGiftStartTime = Events::eventFreeAdGiftStartTime;
    d.eventDailyGiftStartTime = Events::eventDailyGiftStartTime;
    d.eventFreeGiftStartTime = Events::eventFreeGiftStartTime;
    d.eventStartTime = Events::eventStartTime;
// X turns each pair of the list into one assignment from game to record. LoadGiftCounters defines
// it the other way round, so a counter added to the list is both saved and loaded, but its reset
// in NewGameClocksAndGifts has to be written by hand.
#define X(member, value) d.member = value;
    GIFT_COUNTERS(X)
#undef X
}

// The spot and species are copied even when no animal is out; escapeAnimalBool tells whether they
// count. The record's statue lists must already have eight places.
void CopyEscapedAnimalAndStatues(persistence::PlayerData& d, const SaveLoad& s) {
    const Events& events = *s.events;
    d.escapedAnimalLastTime = events.escapedAnimalLastTime;
    d.escapedAnimalsFoundCount = events.escapedAnimalsFoundCount;
    d.escapeAnimalSpeciesRandomInt = events.escapeAnimalSpeciesRandomInt;
    d.escapeAnimalRandomInt = events.escapeAnimalRandomInt;
    d.escapeAnimalBool = events.escapeAnimalBool;
    for (std::size_t k = 0; k < 8; ++k) {
        (*d.statueLevel)[k] = events.statueLevel[k];
        (*d.statueProgress)[k] = events.statueProgress[k];
    }
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadGiftCounters(const persistence::PlayerData& R) {
#define X(member, value) value = R.member;
    GIFT_COUNTERS(X)
#undef X
}

// The gift loop compares these times with the present, so time away from the game counts: an
// ad-gift clock saved an hour ago is already past its 3 minutes.
void LoadClocks(const persistence::PlayerData& R) {
    Events::eventFreeAdGiftStartTime = R.eventFreeAdGiftStartTime;
    Events::eventDailyGiftStartTime = R.eventDailyGiftStartTime;
    Events::eventFreeGiftStartTime = R.eventFreeGiftStartTime;
    Events::eventStartTime = R.eventStartTime;
}

void LoadEscapedAnimal(const persistence::PlayerData& R, SaveLoad& s) {
    Events& events = *s.events;
    events.escapedAnimalLastTime = R.escapedAnimalLastTime;
    events.escapedAnimalsFoundCount = R.escapedAnimalsFoundCount;
    // The limit of 39 fits the 40 entries of the animation sets this number indexes.
    events.escapeAnimalSpeciesRandomInt =
        Checked("escapeAnimalSpeciesRandomInt", R.escapeAnimalSpeciesRandomInt, 0, 39);
    events.escapeAnimalRandomInt = Checked("escapeAnimalRandomInt", R.escapeAnimalRandomInt, 0, kLastHidingSpot);
    events.escapeAnimalBool = R.escapeAnimalBool;
}

void LoadStatues(const persistence::PlayerData& R, SaveLoad& s) {
    Events& events = *s.events;
    for (std::size_t k = 0; k < 8; ++k) {
        events.statueLevel[k] = Checked("statueLevel", At(R.statueLevel, k), 0, kMaxStatueLevel);
        events.statueProgress[k] = At(R.statueProgress, k);
    }
}

void ResumeEscapedAnimal(SaveLoad& s) {
    // Only the drawing is repeated. EscapeAnimalStartNew would choose another spot and species.
    if (s.events->escapeAnimalBool) s.events->EscapeAnimalStart();
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGameGiftIcons(SaveLoad& s) {
    Show(s.giftIcon, false);
    Show(s.adGiftIcon, false);
    Show(s.dailyGiftIcon, false);
}

// All waits begin again in full: 24 hours for the daily gift, 25 minutes for the free gift and 3
// minutes for the ad gift.
void NewGameClocksAndGifts(const DateTime& now) {
    Events::eventFreeAdGiftStartTime = Events::eventDailyGiftStartTime = Events::eventFreeGiftStartTime = now;
    Events::eventStartTime = now;
    Events::freeGiftCount = 0;
    Events::freeGiftTotalValue = 0.0f;
    Events::freeGiftTotalValueGem = 0;
}

void NewGameEscapedAnimalAndStatues(SaveLoad& s, const DateTime& now) {
    Events& events = *s.events;
    // Hidden first, while the old game's spot is still stored.
    HideEscapedAnimal(events);
    events.escapeAnimalBool = false;
    events.escapedAnimalsFoundCount = 0;
    // A wait measured from the last escape starts with 24 hours already behind it.
    events.escapedAnimalLastTime = now.AddHours(-24.0);
    std::fill(events.statueLevel.begin(), events.statueLevel.end(), 0);
    std::fill(events.statueProgress.begin(), events.statueProgress.end(), 0);
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleGiftIcons(SaveLoad& s) {
    // The daily gift's icon stays as it is, in line with SaleClocks, which leaves the daily clock
    // running.
    Show(s.adGiftIcon, false);
    Show(s.giftIcon, false);
}

void SaleClocks() {
    // One reading serves all three clocks, so they start from exactly the same moment.
    const DateTime now = DateTime::Now();
    Events::eventFreeAdGiftStartTime = now;
    Events::eventFreeGiftStartTime = now;
    Events::eventStartTime = now;
}

// The animal leaves without counting as a find: the count and the last time stay unchanged.
void SaleEscapedAnimal(SaveLoad& s) {
    if (!s.events || !s.events->escapeAnimalBool) return;
    HideEscapedAnimal(*s.events);
    // Without this the next save would record the animal as still out, and a load would show it
    // again.
    s.events->escapeAnimalBool = false;
}

}  // namespace EventsSave
