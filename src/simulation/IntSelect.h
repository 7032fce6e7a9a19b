#pragma once
// An index button: tells the rare-animal, statue and skin panels which entry they show.
#include "platform/Component.h"

class IntSelect : public platform::Component {
public:
#define CLASS_FIELDS_LIST "simulation/IntSelectFields.inc"
#include "platform/ClassFields.inc"
    int intSelect = 0;

    void RareAnimalSelector() { rareAnimalInt = intSelect; }
    void SpeciesSelector() { speciesInt = intSelect; }
    void AnimalSelector() { animalInt = intSelect; }
};
