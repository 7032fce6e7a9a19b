#pragma once
// The animal statistics tooltip. Its texts come with the tooltip; the player's switch is saved.
#include "platform/Component.h"

class AnimalToolTips : public platform::Component {
public:
    bool animalToolTipBool = false;
};
