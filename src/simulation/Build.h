#pragma once
// An improvement or exhibit. The purchases come with the improvements; the offline cap they share
// is here already, at its base of two hours.
#include "platform/Text.h"
#include <string>
#include "platform/Component.h"

class Build : public platform::Component {
public:
#define CLASS_FIELDS_LIST "simulation/BuildFields.inc"
#include "platform/ClassFields.inc"

    // The saved values of one improvement (its purchases come with the improvements).
    float cost = 0.0f;
    float baseCost = 0.0f;
    float benefit = 0.0f;
    int count = 0;
    platform::Text* costDisplay = nullptr;
    platform::Text* levelDisplay = nullptr;
    platform::Text* benefitDisplay = nullptr;
    float benefitPretty = 0.0f;
    std::string upgradeName;
    void RoboMonkeySetup() {}  // TODO(pending): the robot monkey's improvement icons
};
