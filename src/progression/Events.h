#pragma once
// Random events, gifts and biome statues. Until they are built no statue adds to breeding and no
// gift has been claimed.
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Achievements;
class AudioUnit;
class Boosts;
class Help;
class ItemManager;
class Money;
class Stats;
class UIManager;

class Events : public platform::Component {
public:
    Achievements* achievements = nullptr;  // the achievement checks this component calls
#define CLASS_FIELDS_LIST "progression/EventsFields.inc"
#include "platform/ClassFields.inc"


    // Saved escaped-animal and statue state (they come with their own features).
    platform::DateTime escapedAnimalLastTime;
    int escapedAnimalsFoundCount = 0, escapeAnimalSpeciesRandomInt = 0, escapeAnimalRandomInt = 0;
    bool escapeAnimalBool = false;
    platform::ScreenObject* escapeAnimalTopButtonObject = nullptr;
    std::vector<platform::ScreenObject*> escapedAnimalObject;  // where an escaped animal hides (scene data)
    // ---- Gifts and biome statues (Gifts.cpp, Statues.cpp) ----------------------------------------
    Money* money = nullptr;
    UIManager* uiManager = nullptr;
    AudioUnit* audioUnit = nullptr;
    Stats* stats = nullptr;
    Boosts* boosts = nullptr;
    std::vector<ItemManager*> animal;  // the 40 species rows: the gifts follow the newest one's base cost

    float highestSpeciesPrice = 0.0f;
    bool freeGiftAd = false;
    bool dailyGiftAvailable = false;
    float freeGift = 0.0f, freeGift2 = 0.0f;
    int freeGemGift = 0, freeGemGift2 = 0;
    bool freeGiftIsGems = false;
    int randomPercent = 0, randomPercent2 = 0;
    // Each gift keeps its own pending record: the free cash gift and the gem gift share the
    // free-gift panel, and the ad gift's form is fixed when it is offered.
    bool freeGiftPending = false;
    bool freeGiftAdIsGems = false;
    platform::ScreenObject *freeGiftPanel = nullptr, *freeGiftPanelAd = nullptr, *freeGiftPanelGem = nullptr,
                          *freeGiftPanelGem2 = nullptr, *dailyGiftPanel = nullptr;
    platform::Text *freeGiftAmountDisplay = nullptr, *freeGiftAmountDisplay2 = nullptr, *videoAdText = nullptr;
    platform::ScreenObject *adWatchYes = nullptr, *adWatchNo = nullptr, *adGemClaim = nullptr, *adCashClaim = nullptr;

    std::vector<int> statueLevel = std::vector<int>(8, 0);
    std::vector<int> statueProgress = std::vector<int>(8, 0);
    std::vector<int> statueProgressMax = std::vector<int>(8, 3);
    std::vector<float> statueBenefit = std::vector<float>(8, 0.0f);
    std::vector<platform::Text*> statueLevelText = std::vector<platform::Text*>(8, nullptr);
    std::vector<platform::Image*> statueMenuImage = std::vector<platform::Image*>(8, nullptr);
    std::vector<platform::Text*> statueBenefitText = std::vector<platform::Text*>(8, nullptr);
    // The progress bars of the eight statues in biome order (forest, swamp, outback, jungle,
    // arctic, safari, sea, savannah), 16 each.
    std::vector<platform::ScreenObject*> forestBar, swampBar, outbackBar, jungleBar, arcticBar, safariBar, seaBar,
        savannahBar;
    platform::Color barColorActive{}, barColorInactive{};
    std::vector<platform::ScreenObject*> statueBiomePanel = std::vector<platform::ScreenObject*>(8, nullptr);
    int biomesUnlocked = 1;
    std::vector<platform::ScreenObject*> statueUpgradeButtonObject =
        std::vector<platform::ScreenObject*>(8, nullptr);
    std::vector<platform::Color> statueColor = std::vector<platform::Color>(6);  // levels 1 to 6
    std::vector<platform::ScreenObject*> statueMapObject = std::vector<platform::ScreenObject*>(8, nullptr);
    platform::Color standardStatueColor{};
    std::vector<std::string> statueSprite = std::vector<std::string>(8);
    bool statuesMaxedBool = false;

    Events();
    void Start() override;
    // The start step's gift and statue part: the map statues, the maxed flag, the gift loop.
    void GiftsAndStatuesStart();

    platform::Routine FreeGiftEventStart();
    void GiftEventStarter();
    void GiftEventStopper();
    void DailyGiftFunction();
    void freeGiftFunction();
    // Pays a bought cash windfall (the free-gift panel's button while one is pending).
    void CashWindfallClaim();
    void freeGiftAdFunction();
    void freeGiftTimeReset();
    void freeGiftAdTimeReset();
    void AdRewardIAPCheck();
    void freeGiftAdSignChange();
    void freeGiftAdSignChangeBackToNormal();
    void freeGiftAdBoolChange();
    void HelpPayingAttentionGift();
    // The ad gift's cash form for the newest species' base cost.
    float AdCashGift(float base) const;
    // After a claim on the free-gift or ad-gift panel: the statue panel with a step on offer,
    // unless every statue is at its top level.
    void OfferStatueStep();
    // One statue's progress bars on the statue panel.
    void DrawStatueBars(int biome);

    void StatueMenuUpdate();
    void StatueUpgradeButtonsActivate();
    void StatueUpgrade();
    void StatueUpgradeButtonsDeactivate();
    void StatueMapUpdate();
    void StatuesMaxedCheck();
    void CalculateStatueBenefits();
    // ---- end of gifts and biome statues -----------------------------------------------------------

    // ---- Random events and the escaped animal (RandomEvents.cpp, EscapedAnimal.cpp) -------------
    Help* help = nullptr;
    platform::Image* myImageComponent = nullptr;   // the toast's picture
    platform::Image* myImageComponent2 = nullptr;  // not used
    int randomAnimal = 0;
    std::string animalNameBoost;
    int randomPercent3 = 0;
    platform::ScreenObject* eventBoostText = nullptr;  // a disease outbreak is on
    platform::ScreenObject* eventNoneText = nullptr;
    std::vector<platform::Image*> escapedAnimalImage;
    std::vector<platform::Animator*> escapedAnimalAnimator;
    // Each species' animation set in the standard look and in the three skins (scene data).
    using Controllers = std::vector<std::shared_ptr<const platform::AnimatorController>>;
    Controllers animalControllers = Controllers(40), animalControllersRare = Controllers(40),
                animalControllersEpic = Controllers(40), animalControllersLegendary = Controllers(40);
    platform::Image* escapeAnimalTopButtonImage = nullptr;

    // Every species row's event boosts at rest (scene data); an event's end returns them here.
    static constexpr float kRestingEventBoost = 0.0f;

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
