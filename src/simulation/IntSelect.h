#pragma once
// An index button: tells the rare-animal, statue and skin panels which entry they show.
#include "platform/Component.h"

class IntSelect : public platform::Component {
public:
    static inline int rareAnimalInt = 0;
    static inline int speciesInt = 0;
    static inline int animalInt = 0;
    static void ResetStatics() {
        rareAnimalInt = 0;
        speciesInt = 0;
        animalInt = 0;
    }
    int intSelect = 0;

    void RareAnimalSelector() { rareAnimalInt = intSelect; }
    void SpeciesSelector() { speciesInt = intSelect; }
    void AnimalSelector() { animalInt = intSelect; }
};
