#pragma once
// Gem boosts: the visitor boost, the birth-rate boost of the newest species, the animal donation,
// the cash windfall and the time warp, bought on the boosts panel at prices that rise by a tenth
// with each purchase in a zoo; the breeding boost, permanently in force in the ad-free mode (its
// timed form lasts an hour); the boosts' timers and the top bar's breeding entry; and the
// breeding-interval refresh every owned species follows.
//   Boosts.cpp          start step, breeding interval, the breeding boost and its top-bar entry
//   BoostPurchases.cpp  the purchases and their prices, the panel's refresh
//   BoostTimers.cpp     the three boost timers and the time warp's sequence
//   BoostsOfferwall.cpp the offerwall: its balance poll turned into gems, and its opening
#include <array>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

namespace platform {
class Offerwall;
}
class Achievements;
class AudioUnit;
class Events;
class GameTime;
class Help;
class ItemManager;
class Money;
class RewardedAds;
class SaveLoad;
class Stats;
class UIManager;
class UIUpdates;
class Visitors;

class Boosts : public platform::Component {
public:
    // The effect label and the countdown of each timed boost (breeding, visitors, birth rate).
    platform::Text *matingBoostDisplay = nullptr, *matingBoostTimeDisplay = nullptr;
    platform::Text *visitorsBoostDisplay = nullptr, *visitorsBoostTimeDisplay = nullptr;
    platform::Text *animalBoostDisplay = nullptr, *animalBoostTimeDisplay = nullptr;
    // The animals given to each of the four donated species.
    platform::Text *animalDonationCount1Display = nullptr, *animalDonationCount2Display = nullptr,
                   *animalDonationCount3Display = nullptr, *animalDonationCount4Display = nullptr;
    double eventStartTime = 0.0;  // not used
#define CLASS_FIELDS_LIST "progression/BoostsFields.inc"
#include "platform/ClassFields.inc"
    // The scene's save-load reset list still calls this name; ResetStatics resets every field.
    static void ResetSavedStatics() { ResetStatics(); }

    // Each timed boost's effect-label holder, button, countdown holder and button caption(s).
    platform::ScreenObject *matingBoostText = nullptr, *matingBoostTime = nullptr, *matingButtonText = nullptr;
    platform::Button* matingBoostButton = nullptr;
    platform::ScreenObject *visitorsBoostText = nullptr, *visitorBoostTime = nullptr, *visitorButtonText1 = nullptr,
                          *visitorButtonText2 = nullptr;
    platform::Button* visitorBoostButton = nullptr;
    platform::ScreenObject *animalBoostText = nullptr, *animalBoostTime = nullptr, *animalButtonText1 = nullptr,
                          *animalButtonText2 = nullptr;
    platform::Button* animalBoostButton = nullptr;

    std::vector<ItemManager*> animal;       // the 40 species rows
    UIUpdates* uiUpdates = nullptr;
    Money* money = nullptr;
    std::vector<std::string> animalSprite;  // each species' picture, in species order
    platform::Image* animalBoostImage = nullptr;  // the boosted species' picture
    Visitors* visitors = nullptr;
    Achievements* achievements = nullptr;
    UIManager* uiManager = nullptr;
    Help* help = nullptr;
    Events* events = nullptr;
    GameTime* gameTime = nullptr;
    Stats* stats = nullptr;
    SaveLoad* saveLoad = nullptr;
    RewardedAds* ads = nullptr;
    AudioUnit* audioUnit = nullptr;
    platform::Offerwall* offerwall = nullptr;  // the offerwall service (the platform's)

    int i = 0;  // loop index of the count refresh after a donation
    int donation1 = 0, donation2 = 0, donation3 = 0, donation4 = 0;
    int donation1CountBefore = 0, donation2CountBefore = 0, donation3CountBefore = 0, donation4CountBefore = 0;
    int donation1Count = 0, donation2Count = 0, donation3Count = 0, donation4Count = 0;
    std::array<platform::Image*, 4> donationAnimalImage{};
    platform::Button *boost2 = nullptr, *boost3 = nullptr, *boost4 = nullptr, *boost5 = nullptr, *boost6 = nullptr;

    int visitorBoostCost = 10, birthRateBoostCost = 5, animalDonationBoostCost = 20, cashWindfallCost = 30,
        timeWarpCost = 15;
    int matingBoostCountThisZoo = 0, visitorBoostCountThisZoo = 0, birthRateBoostCountThisZoo = 0,
        animalDonationBoostCountThisZoo = 0, cashWindfallsThisZoo = 0, timeWarpCountThisZoo = 0;
    int matingBoostTotalCount = 0, visitorBoostTotalCount = 0, birthRateBoostTotalCount = 0,
        animalDonationBoostTotalCount = 0, cashWindfallsTotalCount = 0, timeWarpTotalCount = 0;
    platform::Text *visitorBoostCostDisplay = nullptr, *birthRateBoostCostDisplay = nullptr,
                   *animalDonationBoostCostDisplay = nullptr, *cashWindfallCostDisplay = nullptr,
                   *timeWarpCostDisplay = nullptr, *cashWindfallDescriptionText = nullptr;
    float cashWindfallRewardAmount = 0.0f;  // what a bought windfall pays
    bool cashWindfallActiveBool = false;    // a bought windfall waits to be claimed
    int gemsSpentBoost1 = 0, gemsSpentBoost2 = 0, gemsSpentBoost3 = 0, gemsSpentBoost4 = 0, gemsSpentBoost5 = 0,
        gemsSpentBoost6 = 0;
    platform::ScreenObject* timeWarpObject = nullptr;
    platform::Image* timeWarpImage = nullptr;
    platform::Text* timeWarpText = nullptr;
    platform::ScreenObject* tapjoyNoInternetPanel = nullptr;  // the offerwall could not be opened
    bool birthRateBoostAdBool = false;  // set when the breeding boost is asked for; not read
    platform::ScreenObject *matingBoostInactiveTopButtonObject = nullptr, *matingBoostActiveTopButtonObject = nullptr;
    platform::Text* matingRateBoostTimeLeftMainText = nullptr;
    platform::ScreenObject* matingBoostSpecificPanel = nullptr;
    platform::Wait matingCalcRefreshTimer{5.0f};  // the breeding-interval refresh's wait

    Boosts();
    void Start() override;
    // The offerwall's balance answers reach HandleGetCurrencyBalanceResponse while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // ----- The breeding interval and the breeding boost (Boosts.cpp) -----
    // Recomputes the breeding interval of every owned species.
    void MatingSpeedCalc();
    // The 5 s refresh loop; its first computation comes 5 s after it starts.
    platform::Routine ConstantMatingRateUpdate();
    // The timed breeding boost: an hour of x 1.3 (the reward that followed a video).
    void MatingBoost();
    // The breeding boost's video button: the hour of the boost once the video is watched.
    void BirthRateBoostStart();
    // Stops a timed breeding boost's timer: its caption shows again and its countdown hides.
    void StopMatingBoostTimer();
    // A timed breeding boost is running (its timer counts down).
    bool MatingBoostTimed() const;
    platform::Routine MatingBoostMainScreenFunction();
    void MatingBoostMainScreenUpdate();
    void MatingBoostSpecificPanelOpen();
    void MatingBoostSpecificPanelClose();

    // ----- Purchases and the panel (BoostPurchases.cpp) -----
    void BoostUIUpdate();
    platform::Routine CashWindfallUpdate();
    void CashWindfallUpdateStop();
    void VisitorsBoost();
    void VisitorsBoostFromCommercial();
    void AnimalBoost();
    void AnimalDonation();
    void CashWindfall();
    void TimeWarpStart();
    // The price of a boost bought `count` times in this zoo: base x 1.1^count, ties to even.
    static int BoostPrice(int base, int count);

    // ----- Timers (BoostTimers.cpp) -----
    // Each restarts its timer: a running one is replaced.
    void MatingBoostTimerStart();
    void VisitorBoostTimerStart();
    void AnimalBoostTimerStart();
    platform::Routine MatingBoostTimer();
    platform::Routine VisitorsBoostTimer();
    platform::Routine AnimalBoostTimer();
    platform::Routine TimeWarpFunction();
    void TimeWarpCalcs();

    // ----- The offerwall (BoostsOfferwall.cpp) -----
    static constexpr const char* kOfferwallPlacement = "Offer Wall";
    // Preloads the offerwall's content (the boosts panel's opening).
    void TapJoyReadCheck();
    // Starts the balance poll, at once and then every 3 s; it runs at most once.
    void TapjoyBalanceCheckStart();
    platform::Routine TapjoyBalanceCheckFunction();
    // Every unit of a positive balance becomes a gem (up to the largest gem count) and is spent.
    void HandleGetCurrencyBalanceResponse(const std::string& currencyName, int balance);
    void SpendBalance(int amount);
    // The offerwall button: one opening at a time, which shows the offerwall once its content is
    // ready or, about 5 s on, the no-connection panel.
    void TapJoyOfferWallOpen();
    platform::Routine TapJoyFunctionDelay();

private:
    void RegisterOfferwallRoutines();
    int balanceHandlerToken = 0;  // the offerwall's handle on the registered balance handler
    // The 30% windfall of the current zoo value, and its description on the panel; the amount a
    // bought windfall pays stays as it was shown at its purchase.
    void CashWindfallAmountUpdate();
    // Which purchase buttons the gems, the running boosts and the zoo allow.
    void PurchaseButtonsUpdate(bool withTimeWarp);
    // The price labels of boosts 2 to 6.
    void PriceLabelsUpdate();
    // A purchase's counters.
    void CountPurchase(int& thisZoo, int& total);
    // After a purchase: the achievement check, the new price and its label, the mascot's comment.
    void RaisePrice(int base, int thisZoo, int& cost, platform::Text* label);
    // The visitor boost's two hours begin: four times the visitors, its label shown.
    void VisitorBoostBegin();
    // Takes a boost's price from the gems.
    void PayGems(int price, int& spent);
    void SendPurchaseEvent(int boost, bool withBestAnimal);
    void DrawDonation();
};
