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
    // Per species row: the sell button's label, its price label and its picture.
    std::vector<Label> sacrificeText = std::vector<Label>(40, nullptr);
    std::vector<Label> sacrificePrice = std::vector<Label>(40, nullptr);
    std::vector<platform::Image*> animalSellImage = std::vector<platform::Image*>(40, nullptr);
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
    std::vector<Object> cthulhuImageObject;  // the three pictures of Cthulhu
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

    // The Cthulhu side-game: its start, level table, restore and new-game state.
    void StartCthulhu();
    void StartCthulhu2();
    void CthulhuLevelSettings();
    void CthulhuLoad();
    void CthulhuReset();
    // Sacrifice mode on the species rows.
    void SacrificeToggle();
    void SacrificeToggleOnLoad();
    void SacrificeToggleOnAnimalUnlock();
    void SacrificeBuyMultiplierChange();
    // The main screen's weight summary and the bottom-bar icon.
    void WeightUpdateSummary();
    void cthulhuBottomButtonColorChange();
    // Cthulhu's panel, the level-up and the gem claim.
    void CthulhuUIUpdate();
    void CthulhuPanelClose();
    void CthulhuLevelUp();
    void CthulhuGemClaim();
    // The gem timer: one step, the timed loop, its (re)start and stop.
    void CthulhuGemStep();
    platform::Routine CthulhuGemUpdate();
    void CthulhuGemUpdateStart();
    void CthulhuGemUpdateStop();
    // Developer buttons.
    void cheat1();
    void cheat2();
    void cheat3();
    void cheat4();
    void cheat5();
    void cheat6();
    void cheatZoosSold();
    void CheatZoosZold198();
    void Cheat1000Fossils();
    void CheatMilFossils();

    // Age form of a time span: "P1 Days, 2 Hrs, 3 Min" and so on.
    static std::string AgeText(const std::string& prefix, platform::TimeSpan t);

private:
    void SendOneValueEvent(const std::string& eventName);
};
