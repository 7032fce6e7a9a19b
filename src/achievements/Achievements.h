#pragma once
// Achievement tracking. The checks the zoo calls do nothing until the catalogue exists.
#include "platform/Component.h"

class Achievements : public platform::Component {
public:
    void SpeciesOwnedAchievementCheck() {}  // TODO(pending): unlock the species-owned achievement tiers reached
};
