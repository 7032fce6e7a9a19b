#pragma once
// Gem boosts. Until the boosts are built no boost runs and the breeding boost is 0; what is here
// already is the breeding-interval refresh every owned species follows.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class ItemManager;

class Achievements;

class Boosts : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
    static inline float matingBoost = 0.0f;
    static inline bool animalBoostActive = false;
    static inline int animalBoostAnimal = 0;
    static void ResetStatics() {
        matingBoost = 0.0f;
        animalBoostActive = false;
        animalBoostAnimal = 0;
    }

    std::vector<ItemManager*> animal;         // the 40 species rows
    std::vector<std::string> animalSprite;    // each species' picture, in species order
    platform::Wait matingRateRefresh{5.0f};   // the refresh loop's wait

    Boosts();
    void Start() override;

    // Recomputes the breeding interval of every owned species.
    void MatingSpeedCalc();
    // The 5 s refresh loop; its first computation comes 5 s after it starts.
    platform::Routine ConstantMatingRateUpdate();
};
