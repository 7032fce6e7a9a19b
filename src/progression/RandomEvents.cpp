// The random events: the cycle that now and then starts a mating season (one species breeds
// faster) or a disease outbreak (one species dies faster) for 2 minutes, or lets an animal escape,
// and the toast that announces a season or an outbreak.
#include <string>

#include "achievements/Achievements.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

using platform::DateTime;
using platform::Show;

namespace {

// Added to one species at a time; EventTimer puts kRestingEventBoost back when the event is over.
constexpr float kEventBoost = 5.0f;  // percentage points on the species' birth or death rate

}  // namespace

// The cycle waits eleven seconds before its first roll, so the toast images taken after it starts
// are in place before an event needs them.
void Events::RandomEventsStart() {
    EventStarter();
    if (achievements) {
        if (achievements->achievementImage) myImageComponent = achievements->achievementImage->image();
        if (achievements->eventImage) myImageComponent2 = achievements->eventImage->image();
    }
}

// The running check keeps a single cycle alive; a second one would double the rolls.
void Events::EventStarter() {
    if (!IsRoutineRunning("EventStart")) StartRoutine("EventStart", EventStart());
}

// Ends the cycle alone. A boost already given runs in EventTimer, which goes on and takes it back.
void Events::EventStopper() { StopRoutine("EventStart"); }

platform::Routine Events::EventStart() {
    for (;;) {
        co_await platform::Wait(11.0f);
        const int owned = Stats::speciesOwned;
        // EventTimer gives a boost up a little over two minutes after this time, so a gap of four
        // lets it finish with randomAnimal before another draw replaces the index.
        if (DateTime::Now() > eventStartTime.AddMinutes(4.0) && owned >= 3 && owned <= 24) {
            randomPercent3 = platform::Random::Range(0, 101);
            // The upper bound of the roll is exclusive, so it gives 0 to 100 and 27 of the 101
            // values start an event.
            if (randomPercent3 <= 26) {
                // Set before the boost starts its timer: against the old time, over four minutes
                // back, the timer's first check would end the boost at once.
                eventStartTime = DateTime::Now();
                BirthRateBoost();
            }
            co_await platform::Wait(2.0f);
        }
        if (DateTime::Now() > escapedAnimalLastTime.AddHours(24.0) && Stats::speciesOwned >= 5 && !escapeAnimalBool) {
            randomPercent3 = platform::Random::Range(0, 101);
            if (randomPercent3 < 70) {
                // The shared start time also holds back the next season or outbreak for four
                // minutes after an escape.
                eventStartTime = DateTime::Now();
                EscapeAnimalStartNew();
            }
        }
        co_await platform::Wait(40.0f);
    }
}

void Events::BirthRateBoost() {
    const int owned = Stats::speciesOwned;
    const bool mating = platform::Random::Range(0, 101) > 20;  // 80 chances in 101
    if (!mating && owned < 3) return;
    // Draws an index from 0 to owned - 1; with three species that is 0, 1 or 2.
    randomAnimal = platform::Random::Range(0, owned);
    ItemManager& row = *animal[static_cast<std::size_t>(randomAnimal)];
    (mating ? row.birthRateEventBoost : row.deathRateEventBoost) = kEventBoost;
    animalNameBoost = row.animalName;
    StartRoutine("EventTimer", EventTimer());
    std::string title, description;
    if (mating) {
        Show(row.birthBoostText, true);
        title = "Mating Season";
        description = "Love is in the air, " + animalNameBoost + " birth rate is increased by 5% for 2 minutes!";
    } else {
        Show(row.deathBoostText, true);
        Show(eventBoostText, true);
        Show(eventNoneText, false);
        title = "Disease Outbreak";
        description = "Disease is spreading, " + animalNameBoost + " death rate is increased by 5% for 2 minutes!";
    }
    if (myImageComponent && boosts && static_cast<std::size_t>(randomAnimal) < boosts->animalSprite.size())
        myImageComponent->sprite = boosts->animalSprite[static_cast<std::size_t>(randomAnimal)];
    platform::Write(achievements->achievementDescriptionDisplay, description);
    platform::Write(achievements->achievementTitleDisplay, title);
    row.BirthDeathRateEventDisplay();
    // The toast's body runs on this component, so dismissing an achievement's toast leaves it be.
    StartRoutine("AchievementDisplay", achievements->AchievementDisplay());
}

// Polls every 15 seconds, so a boost lasts between 2 minutes and about 2 minutes 15 seconds.
platform::Routine Events::EventTimer() {
    for (;;) {
        if (DateTime::Now() > eventStartTime.AddMinutes(2.0)) {
            ItemManager& row = *animal[static_cast<std::size_t>(randomAnimal)];
            // Which of the two rates was raised is not kept, so both go back to rest and both
            // texts are hidden.
            row.birthRateEventBoost = kRestingEventBoost;
            row.deathRateEventBoost = kRestingEventBoost;
            Show(row.birthBoostText, false);
            Show(row.deathBoostText, false);
            Show(eventBoostText, false);
            Show(eventNoneText, true);
            co_return;
        }
        co_await platform::Wait(15.0f);
    }
}
