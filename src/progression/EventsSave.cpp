#include "progression/EventsSave.h"

#include <algorithm>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/SceneHelpers.h"
#include "progression/Events.h"

using platform::DateTime;
using platform::Show;

// The gift counters, copied as they stand both ways, as (record member, the game's value).
#define GIFT_COUNTERS(X)                                    \
    X(freeGiftCount, Events::freeGiftCount)                 \
    X(freeGiftTotalValue, Events::freeGiftTotalValue)       \
    X(freeGiftTotalValueGem, Events::freeGiftTotalValueGem)

namespace {

// The escaped animal's top button and its hiding spot hidden.
void HideEscapedAnimal(Events& events) {
    Show(events.escapeAnimalTopButtonObject, false);
    Show(events.escapedAnimalObject, events.escapeAnimalRandomInt, false);
}

}  // namespace

namespace EventsSave {

// ---------------------------------------------------------------------------------------------
// New game

void NewGameGiftIcons(SaveLoad& s) {
    Show(s.giftIcon, false);
    Show(s.adGiftIcon, false);
    Show(s.dailyGiftIcon, false);
}

void NewGameClocksAndGifts(const DateTime& now) {
    Events::eventFreeAdGiftStartTime = Events::eventDailyGiftStartTime = Events::eventFreeGiftStartTime = now;
    Events::eventStartTime = now;
    Events::freeGiftCount = 0;
    Events::freeGiftTotalValue = 0.0f;
    Events::freeGiftTotalValueGem = 0;
}

void NewGameEscapedAnimalAndStatues(SaveLoad& s, const DateTime& now) {
    Events& events = *s.events;
    HideEscapedAnimal(events);
    events.escapeAnimalBool = false;
    events.escapedAnimalsFoundCount = 0;
    events.escapedAnimalLastTime = now.AddHours(-24.0);
    std::fill(events.statueLevel.begin(), events.statueLevel.end(), 0);
    std::fill(events.statueProgress.begin(), events.statueProgress.end(), 0);
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void SaleGiftIcons(SaveLoad& s) {
    Show(s.adGiftIcon, false);
    Show(s.giftIcon, false);
}

void SaleClocks() {
    const DateTime now = DateTime::Now();
    Events::eventFreeAdGiftStartTime = now;
    Events::eventFreeGiftStartTime = now;
    Events::eventStartTime = now;
}

void SaleEscapedAnimal(SaveLoad& s) {
    if (!s.events || !s.events->escapeAnimalBool) return;
    HideEscapedAnimal(*s.events);
    s.events->escapeAnimalBool = false;
}

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyClocksAndGifts(persistence::PlayerData& d) {
    d.eventFreeAdGiftStartTime = Events::eventFreeAdGiftStartTime;
    d.eventDailyGiftStartTime = Events::eventDailyGiftStartTime;
    d.eventFreeGiftStartTime = Events::eventFreeGiftStartTime;
    d.eventStartTime = Events::eventStartTime;
#define X(member, value) d.member = value;
    GIFT_COUNTERS(X)
#undef X
}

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

}  // namespace EventsSave
