#pragma once
// The zoo-wide totals (class-wide), the statistics panel, the zoo value and the one-value
// analytics senders.
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

class ItemManager;
class Money;
class Trader;
class RareAnimals;
class SaveLoad;
class Boosts;
class Help;
class UIManager;
class Events;
class Challenge;
class Species;

class Stats : public platform::Component {
public:
#define CLASS_FIELDS_LIST "simulation/StatsFields.inc"
#include "platform/ClassFields.inc"

    using Label = platform::Text*;
    using Object = platform::ScreenObject*;

    Label SpeciesOwnedDisplay = nullptr, matingRateDisplay = nullptr, tradeCountDisplay = nullptr,
          tradeGemsDisplay = nullptr, tradeCashDisplay = nullptr, totalAnimalsDisplay = nullptr,
          totalAnimalValueDisplay = nullptr, improvementValueDisplay = nullptr, upgradeValueDisplay = nullptr,
          totalZooValueDisplay = nullptr, zooAgeDisplay = nullptr, zooStartDisplay = nullptr,
          incomePerSecAnimalTotalDisplay = nullptr, visitorsTotalIncomeDisplay = nullptr,
          totalVisitorsDisplay = nullptr, visitorIncomeDisplay = nullptr, incomePerVisitorDisplay = nullptr,
          maxIdleTimeDisplay = nullptr, nextDailyGiftDisplay = nullptr, nextEventDisplay = nullptr,
          freeGiftDisplay = nullptr, freeAdGiftDisplay = nullptr, freeGiftCountDisplay = nullptr,
          freeGiftTotalValueDisplay = nullptr, freeGiftTotalValueGemDisplay = nullptr, zoosSoldDisplay = nullptr,
          currentZooStartDateDisplay = nullptr, currentZooAgeDisplay = nullptr, animalsBornDisplay = nullptr,
          animalsDeadDisplay = nullptr, animalsBoughtDisplay = nullptr, animalsSoldDisplay = nullptr;
    Label sellZooValueDisplay = nullptr;
    Label sellZooCurrentValueDisplay = nullptr;
    Label mostSpeciesOwnedDisplay = nullptr, tradesCancelledDisplay = nullptr, ShinigamiTotalCashEarned = nullptr;
    Object shinigamiTotalCashEarnedObject = nullptr;
    int totalAnimals = 0;
    std::vector<float> animalValue = std::vector<float>(40, 0.0f);
    std::vector<int> animalCounts = std::vector<int>(40, 0);
    std::vector<float> popPerSecStat = std::vector<float>(40, 0.0f);
    std::vector<float> incomePerSecAnimal = std::vector<float>(40, 0.0f);
    float incomePerSecAnimalTotal = 0.0f;
    platform::TimeSpan dailyGiftTimeLeft, freeGiftTimeLeft, freeGiftAdTimeLeft, nextEventTimeLeft;
    int i = 0;
    double zooAgeSeconds = 0, zooAgeMinutes = 0, zooAgeHours = 0, zooAgeDays = 0;
    platform::TimeSpan currentZooAge;
    double currentZooAgeSeconds = 0, currentZooAgeMinutes = 0, currentZooAgeHours = 0, currentZooAgeDays = 0;
    platform::Button* sellZooButton = nullptr;
    Object sellZooRequirementText = nullptr, sellZooPriceText = nullptr;
    platform::Button* tradeGemsForFossilsButton = nullptr;
    std::vector<float> pastZooValue = std::vector<float>(200, 0.0f);
    std::vector<platform::DateTime> pastZooSellDate = std::vector<platform::DateTime>(200);
    std::vector<Object> pastZooTextPanel;
    std::vector<Label> pastZooValueText, pastZooDateText;
    platform::DateTime zooStart;
    platform::TimeSpan zooAge;
    std::vector<ItemManager*> animal;
    Money* money = nullptr;
    Trader* trader = nullptr;
    RareAnimals* rareAnimals = nullptr;
    SaveLoad* saveLoad = nullptr;
    Boosts* boosts = nullptr;
    Help* help = nullptr;
    UIManager* uiManager = nullptr;
    Events* events = nullptr;
    Challenge* challenge = nullptr;
    Species* species = nullptr;
    bool cthulhuActive = false;
    Label weightSummaryDisplay = nullptr, sacrificeToggleDisplay = nullptr;
    platform::Slider* weightSummarySlider = nullptr;
    Object weightSummarySliderObject = nullptr, sacrificeToggleObject = nullptr, cthulhuBottomPanelButton = nullptr,
           bottomPanel = nullptr, cthulhuPanel = nullptr;
    Label sacrificeText = nullptr, sacrificePrice = nullptr;
    platform::Image* animalSellImage = nullptr;
    std::string redSacrificeButton, greenSacrificeButton;
    platform::Image* sacrificeButtonImage = nullptr;
    bool cthulhuPanelOpen = false;
    platform::Button *CthulhuLevelUpButton = nullptr, *CthulhuGemClaimButton = nullptr;
    Label CthulhuLevelText = nullptr;
    platform::Slider* weightSlider = nullptr;
    Label weightDisplay = nullptr;
    platform::Slider* gemSlider = nullptr;
    Label gemTimeLeftText = nullptr, cthulhuGemsAvailableText = nullptr, gemRateText = nullptr, gemMaxText = nullptr,
          bestAnimalText = nullptr, zoosSoldRequiredToUpgrade = nullptr;
    std::string bestAnimalString;
    Label combinedZoosValueText = nullptr;
    Object moreZoosSoldRequiredObject = nullptr;
    platform::DateTime gemTimeStart, gemTimeEnd;
    double gemProductionRate = 0.0;
    double totalTimeSinceClaim = 0.0;
    int cthulhuGemsAvailable = 0, cthulhuGemsMax = 0;
    int timeIntervalsCompleted = 0;
    platform::TimeSpan timeUntilNextGem;
    platform::TimeSpan onUpgradeTimeEdit;
    double timeUntilNextGemSeconds = 0.0;
    int cthulhuUpdateSpeed = 5;
    float cthulhuWidth = 0.0f, cthulhuHeight = 0.0f;
    std::vector<Object> cthulhuTransform;
    Object cthulhuBottomIconBlack = nullptr, cthulhuBottomIconOrange = nullptr;
    Label cthulhuLevelUpText = nullptr;
    Object gameEndPanel = nullptr;
    bool beatGame = false;
    Object cthulhuImageObject = nullptr;
    int cthulhuImageNumber = 0;
    std::vector<bool> animalUnlockedOnce = std::vector<bool>(40, false);
    // Species 0 is owned from the first zoo on, so it counts as unlocked once.
    int animalsUnlockedOnce = 1;
    bool bundlePurchasedBool1 = true, bundlePurchasedBool2 = true, speciesPackPurchasedBool = true;
    int accumulatedAnimalsSold = 0, accumulatedAnimalsBought = 0, accumulatedAnimalsBorn = 0,
        accumulatedAnimalsDead = 0;
    double combinedZoosValue = 0.0;
    Label rareAnimalsOwned = nullptr, totalFossilsEarned = nullptr, speciesUnlockedCountTotal = nullptr;
    int tradeGemsForFossilsCount = 0, tradeGemsForFossilsAmount = 0;
    Label tradeGemsForFossilsAmountText = nullptr, sellZooCurrentValueText = nullptr,
          sellZooFossilAmountText = nullptr, tRexBonusText = nullptr, totalSellZooFossilAmountText = nullptr;
    Object tRexBonusTextObject = nullptr, totalSellZooFossilAmountTextObject = nullptr,
           tRexBonusTextObject2 = nullptr, totalSellZooFossilAmountTextObject2 = nullptr;
    int tRexBonusAmount = 0, zooTotalSellPrice = 0;
    Label sellZooForFossilsCheckText = nullptr;
    bool adsDisablePurchase = true;
    std::vector<bool> cheatUsedBool = std::vector<bool>(70, false);
    Label zooChallengesCompleteText = nullptr, zooChallengeBestTierText = nullptr,
          zooChallengeTimeUntilNextText = nullptr;
    Object sellZooChallengeActiveText = nullptr;
    // The sale's and the double sale's confirmations over the sell panel.
    Object sellZooAreYouSurePanel = nullptr, tradeGemsForFossilsAreYouSurePanel = nullptr;

    Stats();
    void Start() override;

    void TotalZooValueCalc();
    void TotalAnimalValueReset();
    void AnimalsSoldSellZooCalc();
    void CalculateCombinedZoosValues();
    void StartStatCheck();
    void StopStatCheck();
    platform::Routine StatCheck();
    // One update of the statistics panel (the body of StatCheck).
    void StatPanelUpdate();

    // One-value analytics events: "Animals Unlocked Once" = animalsUnlockedOnce.
    void RareSpeciesUnlockedAnalytic();
    void EpicSpeciesUnlockedAnalytic();
    void LegendarySpeciesUnlockedAnalytic();
    void OpenZooAnalytic();
    void CheaterAnalytic();
    void NotificationsYesAnalytic();
    void NotificationsNoAnalytic();

    // The zoo sale: the sell panel's refresh, the fossil table, the two confirmation texts, the
    // double sale and the ad-free mode's permanent breeding boost.
    void SellZooCalc();
    void BaseFossilValueCalc();
    void FossilsAmountTextFunction();
    void FossilsAmountTextFunction2();
    void TradeGemsForFossils();
    void DisableAdsSetup();
    // The sale rule: the zoo value (as last computed) is at least 100 million and no challenge
    // runs or waits for its reward.
    bool SellZooAllowed() const;
    // Fossils of a zoo value by the fossil table.
    static int BaseFossilValue(float zooValue);

    // The sale and the double sale: the sell buttons ask first (the question with its numbers in
    // front), the yes buttons sell.
    void SellZooAreYouSure();
    void SellZooConfirm();
    void TradeGemsForFossilsAreYouSure();
    void TradeGemsForFossilsConfirm();
    void cthulhuBottomButtonColorChange() {}  // TODO(pending): the side-game's bottom button colour by zoos sold

    void CthulhuLoad() {}                    // TODO(pending): restore the side-game's panel and gem timer
    void CthulhuReset() {}                   // TODO(pending): the side-game's new-game state
    void CthulhuPanelClose() {}              // TODO(pending): close the side-game's panel, the bottom bar back
    void WeightUpdateSummary() {}            // TODO(pending): refresh the side-game's weight summary
    void SacrificeBuyMultiplierChange() {}   // TODO(pending): side-game weights and sacrifice labels follow the buy multiplier
    void SacrificeToggleOnAnimalUnlock() {}  // TODO(pending): sacrifice labels of a newly unlocked species
    void SacrificeToggleOnLoad() {}          // TODO(pending): re-apply the sacrifice labels while the side-game runs

    // Age form of a time span: "P1 Days, 2 Hrs, 3 Min" and so on.
    static std::string AgeText(const std::string& prefix, platform::TimeSpan t);

private:
    void SendOneValueEvent(const std::string& eventName);
};
