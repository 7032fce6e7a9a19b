#pragma once
// Alternate species skins. Until skins can be unlocked every species shows its standard look and
// its skin bonus is 1.
#include <vector>

#include "platform/Component.h"

class Species : public platform::Component {
public:
    std::vector<float> speciesBonusTotal = std::vector<float>(40, 1.0f);
    int speciesUnlockedCountTotal = 0;
};
