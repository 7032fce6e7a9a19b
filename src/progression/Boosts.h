#pragma once
// Gem boosts. Until the boosts are built no boost runs and the breeding boost is 0; what is here
// already is the breeding-interval refresh every owned species follows.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Button.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class ItemManager;

class Boosts : public platform::Component {
public:
    static inline float matingBoost = 0.0f;
    static inline bool matingBoostActive = false;
    static inline bool visitorBoostActive = false;
    static inline bool animalBoostActive = false;
    static inline int animalBoostAnimal = 0;
    static void ResetStatics() {
        matingBoost = 0.0f;
        matingBoostActive = false;
        visitorBoostActive = false;
        animalBoostActive = false;
        animalBoostAnimal = 0;
    }

    // The mating, visitor and animal boosts' effect labels, their holders, buttons, countdown
    // holders and button captions (null where the scene has none).
    platform::Text* matingBoostDisplay = nullptr;
    platform::ScreenObject *matingBoostText = nullptr, *matingBoostTime = nullptr, *matingButtonText = nullptr;
    platform::Button* matingBoostButton = nullptr;
    platform::ScreenObject *visitorsBoostText = nullptr, *visitorBoostTime = nullptr, *visitorButtonText1 = nullptr,
                          *visitorButtonText2 = nullptr;
    platform::Button* visitorBoostButton = nullptr;
    platform::ScreenObject *animalBoostText = nullptr, *animalBoostTime = nullptr, *animalButtonText1 = nullptr,
                          *animalButtonText2 = nullptr;
    platform::Button* animalBoostButton = nullptr;
    int matingBoostCountThisZoo = 0, visitorBoostCountThisZoo = 0, birthRateBoostCountThisZoo = 0,
        animalDonationBoostCountThisZoo = 0, cashWindfallsThisZoo = 0, timeWarpCountThisZoo = 0;

    std::vector<ItemManager*> animal;         // the 40 species rows
    std::vector<std::string> animalSprite;    // each species' picture, in species order
    platform::Wait matingRateRefresh{5.0f};   // the refresh loop's wait

    Boosts();
    void Start() override;

    // Recomputes the breeding interval of every owned species.
    void MatingSpeedCalc();
    // Stops a timed mating boost: its caption shows again and its countdown hides.
    void StopMatingBoostTimer();
    // The 5 s refresh loop; its first computation comes 5 s after it starts.
    platform::Routine ConstantMatingRateUpdate();
};
