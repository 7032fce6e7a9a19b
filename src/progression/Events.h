#pragma once
// Random events, gifts and biome statues. Until they are built no statue adds to breeding and no
// gift has been claimed.
#include <string>
#include <vector>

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
    void EscapeAnimalStart() {}        // TODO(pending): show the escaped animal again
    void EventStopper() {}             // TODO(pending): stop the random-event loop
    void EventStarter() {}             // TODO(pending): start the random-event loop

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
};
