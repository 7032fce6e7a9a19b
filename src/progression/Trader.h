#pragma once
// The trading post. Until trades exist none has been cancelled.
#include "platform/Component.h"

class Trader : public platform::Component {
public:
    int cancelledTradeCount = 0;
};
