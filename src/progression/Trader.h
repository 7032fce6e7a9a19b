#pragma once
// The trading post. Until trades exist none has been cancelled.
#include "platform/Component.h"

class Achievements;

class Trader : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    int cancelledTradeCount = 0;
};
