#pragma once
// Random events, gifts and biome statues. Until they are built no statue adds to breeding and no
// gift has been claimed.
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Achievements;
class Boosts;
class Help;
class ItemManager;
class Stats;
class UIManager;

class Events : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
#define CLASS_FIELDS_LIST "progression/EventsFields.inc"
#include "platform/ClassFields.inc"

    std::vector<float> statueBenefit = std::vector<float>(8, 0.0f);

    // Saved escaped-animal and statue state (they come with their own features).
    platform::DateTime escapedAnimalLastTime;
    int escapedAnimalsFoundCount = 0, escapeAnimalSpeciesRandomInt = 0, escapeAnimalRandomInt = 0;
    bool escapeAnimalBool = false;
    platform::ScreenObject* escapeAnimalTopButtonObject = nullptr;
    std::vector<platform::ScreenObject*> escapedAnimalObject;  // where an escaped animal hides (scene data)
    std::vector<int> statueLevel = std::vector<int>(8, 0);
    std::vector<int> statueProgress = std::vector<int>(8, 0);
    void CalculateStatueBenefits() {}  // TODO(pending): each biome's statue benefit from its level
    void GiftEventStopper() {}         // TODO(pending): stop the gift loop
    void GiftEventStarter() {}         // TODO(pending): start the gift loop
    void StatueMenuUpdate() {}         // TODO(pending): redraw the statue panel
    void freeGiftAdSignChangeBackToNormal() {}  // TODO(pending): the ad-gift panel back to its watch state
    void HelpPayingAttentionGift() {}  // TODO(pending): the 3-gem attention gift on the free-gift panel
    void StatueMapUpdate() {}          // TODO(pending): the statues on the zoo map from their levels
    void StatuesMaxedCheck() {}        // TODO(pending): whether all eight statues are at level 6

    // ---- Random events and the escaped animal (RandomEvents.cpp, EscapedAnimal.cpp) -------------
    std::vector<ItemManager*> animal;  // the 40 species rows
    Stats* stats = nullptr;
    Boosts* boosts = nullptr;  // the species' pictures
    Help* help = nullptr;
    UIManager* uiManager = nullptr;
    platform::Image* myImageComponent = nullptr;   // the toast's picture
    platform::Image* myImageComponent2 = nullptr;  // not used
    int randomAnimal = 0;
    std::string animalNameBoost;
    int randomPercent3 = 0;
    platform::ScreenObject* eventBoostText = nullptr;  // a disease outbreak is on
    platform::ScreenObject* eventNoneText = nullptr;
    // The free-gift panel's gem gift, which the escaped animal's find prepares.
    int freeGemGift = 0;
    bool freeGiftIsGems = false;
    platform::Text* freeGiftAmountDisplay = nullptr;
    platform::ScreenObject* freeGiftPanelGem = nullptr;
    std::vector<platform::Image*> escapedAnimalImage;
    std::vector<platform::Animator*> escapedAnimalAnimator;
    // Each species' animation set in the standard look and in the three skins (scene data).
    using Controllers = std::vector<std::shared_ptr<const platform::AnimatorController>>;
    Controllers animalControllers = Controllers(40), animalControllersRare = Controllers(40),
                animalControllersEpic = Controllers(40), animalControllersLegendary = Controllers(40);
    platform::Image* escapeAnimalTopButtonImage = nullptr;

    // Every species row's event boosts at rest (scene data); an event's end returns them here.
    static constexpr float kRestingEventBoost = 0.0f;

    void Start() override;
    // The start step's random-event part: the event cycle, the toast's picture.
    void RandomEventsStart();
    void EventStarter();
    void EventStopper();
    // Every 51 s (53 s when the event check was due): the event check, then the escape check.
    platform::Routine EventStart();
    // A mating season or a disease outbreak on one owned species, announced by the toast.
    void BirthRateBoost();
    // Ends the running event 2 minutes after eventStartTime (checked every 15 s).
    platform::Routine EventTimer();
    void EscapeAnimalStartNew();
    void EscapeAnimalStart();
    void EscapeAnimalRewardPopUp();
};
