#pragma once
// Gem boosts. Until the boosts are built no boost runs and the breeding boost is 0; what is here
// already is the breeding-interval refresh every owned species follows.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class ItemManager;

class Achievements;

class Boosts : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
#define CLASS_FIELDS_LIST "progression/BoostsFields.inc"
#include "platform/ClassFields.inc"
    // The scene's save-load reset list still calls this name; ResetStatics resets every field.
    static void ResetSavedStatics() { ResetStatics(); }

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
    platform::Text *visitorsBoostDisplay = nullptr, *animalBoostDisplay = nullptr;
    platform::Image* animalBoostImage = nullptr;  // the boosted species' picture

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

    // Saved boost state (the boosts themselves come with their own feature).
    int matingBoostTotalCount = 0, visitorBoostTotalCount = 0, birthRateBoostTotalCount = 0,
        animalDonationBoostTotalCount = 0, cashWindfallsTotalCount = 0, timeWarpTotalCount = 0;
    int matingBoostCountThisZoo = 0, visitorBoostCountThisZoo = 0, birthRateBoostCountThisZoo = 0,
        animalDonationBoostCountThisZoo = 0, cashWindfallsThisZoo = 0, timeWarpCountThisZoo = 0;
    int gemsSpentBoost1 = 0, gemsSpentBoost2 = 0, gemsSpentBoost3 = 0, gemsSpentBoost4 = 0, gemsSpentBoost5 = 0,
        gemsSpentBoost6 = 0;
    void MatingBoostTimerStart() {}   // TODO(pending): the breeding boost's timer, ending it at its end time
    void VisitorBoostTimerStart() {}  // TODO(pending): the visitor boost's timer
    void AnimalBoostTimerStart() {}   // TODO(pending): the birth-rate boost's timer
    void BoostUIUpdate() {}           // TODO(pending): refresh the boosts panel and start its cash-windfall refresher
    void TapJoyReadCheck() {}         // TODO(pending): preload the offerwall placement "Offer Wall"
    void CashWindfallUpdateStop() {}  // TODO(pending): stop the boosts panel's cash-windfall refresher
    void VisitorsBoostFromCommercial() {}  // TODO(pending): the commercial's 50% visitor boost for 4 hours
};
