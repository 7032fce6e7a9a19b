#pragma once
// Random events, gifts and biome statues. Until they are built no statue adds to breeding and no
// gift has been claimed.
#include <vector>

#include "platform/Component.h"
#include "platform/DateTime.h"

class Achievements;

class Events : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    static inline platform::DateTime eventStartTime{};
    static inline platform::DateTime eventFreeGiftStartTime{};
    static inline platform::DateTime eventFreeAdGiftStartTime{};
    static inline platform::DateTime eventDailyGiftStartTime{};
    static inline int freeGiftCount = 0;
    static inline float freeGiftTotalValue = 0.0f;
    static inline int freeGiftTotalValueGem = 0;
    static void ResetStatics() {
        eventStartTime = {};
        eventFreeGiftStartTime = {};
        eventFreeAdGiftStartTime = {};
        eventDailyGiftStartTime = {};
        freeGiftCount = 0;
        freeGiftTotalValue = 0.0f;
        freeGiftTotalValueGem = 0;
    }

    std::vector<float> statueBenefit = std::vector<float>(8, 0.0f);
};
