#pragma once
// Random events, gifts and biome statues. Until they are built no statue adds to breeding and no
// gift has been claimed.
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Achievements;

class Events : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
#define CLASS_FIELDS_LIST "progression/EventsFields.inc"
#include "platform/ClassFields.inc"

    std::vector<float> statueBenefit = std::vector<float>(8, 0.0f);

    // Saved escaped-animal and statue state (they come with their own features).
    platform::DateTime escapedAnimalLastTime;
    int escapedAnimalsFoundCount = 0, escapeAnimalSpeciesRandomInt = 0, escapeAnimalRandomInt = 0;
    bool escapeAnimalBool = false;
    platform::ScreenObject* escapeAnimalTopButtonObject = nullptr;
    std::vector<platform::ScreenObject*> escapedAnimalObject;  // where an escaped animal hides (scene data)
    std::vector<int> statueLevel = std::vector<int>(8, 0);
    std::vector<int> statueProgress = std::vector<int>(8, 0);
    void CalculateStatueBenefits() {}  // TODO(pending): each biome's statue benefit from its level
    void EscapeAnimalStart() {}        // TODO(pending): show the escaped animal again
    void EventStopper() {}             // TODO(pending): stop the random-event loop
    void EventStarter() {}             // TODO(pending): start the random-event loop
    void GiftEventStopper() {}         // TODO(pending): stop the gift loop
    void GiftEventStarter() {}         // TODO(pending): start the gift loop
    void StatueMenuUpdate() {}         // TODO(pending): redraw the statue panel
    void freeGiftAdSignChangeBackToNormal() {}  // TODO(pending): the ad-gift panel back to its watch state
    // What the cash windfall reaches of the gifts: the free-gift panel's amount, and which reward
    // a video was asked for.
    platform::Text* freeGiftAmountDisplay = nullptr;
    bool freeGiftAd = false;
    void HelpPayingAttentionGift() {}  // TODO(pending): the 3-gem attention gift on the free-gift panel
};
