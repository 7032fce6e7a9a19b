// The zoo sale: the fossils are paid, the sold zoo goes into the history, and the next zoo starts
// with 150 cash and the first species. Everything bought with gems or fossils, the lifetime
// statistics, achievements, challenges and the open-zoo flag survive.
#include <cmath>
#include <initializer_list>
#include <string>

#include "achievements/Achievements.h"
#include "interface/AudioUnit.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/Analytics.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "platform/TimeSpan.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

using platform::DateTime;
using platform::Enable;
using platform::NumberText;
using platform::Show;
using platform::Write;

namespace {

// The zero form of the 23 improvements' benefit labels after a sale: prefix, the format of the
// value 0, suffix (an empty format writes the prefix alone).
struct ImprovementZeroText {
    const char* prefix;
    const char* format;
    const char* suffix;
};

constexpr ImprovementZeroText kImprovementZeroText[23] = {
    {"Total: +  ", "f0", " Visitors"},             // bathroom
    {"Total: + $ ", "f2", " / Visitor"},           // drinks
    {"Total: +  ", "f0", " Visitors"},             // burger
    {"Total: + ", "f0", " %"},                     // bugExhibit
    {"Total: + $ ", "f2", " / Visitor"},           // safari
    {"Total: + ", "f0", " %"},                     // improvement4
    {"Total: 0 %", "", ""},                        // reptileExhibit
    {"Total: + $ ", "f2", " / Visitor"},           // improvement6
    {"Total: + ", "f0", " %"},                     // improvement7
    {"Total: 0 %", "", ""},                        // birdExhibit
    {"Total: + $ ", "f2", " / Visitor"},           // improvement9
    {"Total: + ", "f0", " %"},                     // improvement10
    {"Total: 0 %", "", ""},                        // reptileExhibit2
    {"Total: + $ ", "f2", " / Visitor"},           // improvement12
    {"Total: + ", "f0", " %"},                     // improvement13
    {"Total: 0 %", "", ""},                        // aquarium
    {"Total: + $ ", "f2", " / Visitor"},           // improvement15
    {"Total: + ", "f0", " %"},                     // improvement16
    {"Total: 0 %", "", ""},                        // exhibit6
    {"Total: + % ", "f2", " Income Per Visitor"},  // improvement18
    {"Total: 0 %", "", ""},                        // exhibit7
    {"Total: + % ", "f2", " Income Per Visitor"},  // improvement20
    {"Total: 0 %", "", ""},                        // exhibit8
};

const char* const kSaleEvents[5] = {"1st Zoo Sold", "2nd Zoo Sold", "3rd Zoo Sold", "4th Zoo Sold", "5th Zoo Sold"};

}  // namespace

void SaveLoad::SellZoo() {
    const DateTime saleTime = DateTime::Now();

    // 1. The first five sales report the zoo's age, measured now.
    if (Stats::zoosSold >= 0 && Stats::zoosSold <= 4) {
        const platform::TimeSpan age = saleTime - Stats::currentZooStartDate;
        if (stats) stats->currentZooAge = age;
        platform::Analytics::Dictionary values;
        values["Total Game Time"] = age;
        values["Total Game Hours"] = age.TotalHours();
        values["Fossils Earned This Zoo"] = stats ? stats->zooTotalSellPrice : 0;
        platform::Analytics::CustomEvent(kSaleEvents[Stats::zoosSold], values);
    }

    // 2. The panel closes.
    if (uiManager) Show(uiManager->sellZooPanel, false);
    UIManager::sellZooPanelOpen = false;
    if (audioUnit) audioUnit->playClip6();
    uiUpdates->ZooBGClearAnimals();

    // 3, 4. The fossils.
    const int paid = stats->zooTotalSellPrice;
    AddSaturating(Money::prestigePoints, paid);
    AddSaturating(rareAnimals->totalFossilsEarned, paid);
    if (money) money->PrestigePointUpdate();
    if (Stats::zoosSold < 1 && help) Show(help->prestigeDisplay, true);

    // 5, 6. The history (the first 200 sales) and the count.
    if (Stats::zoosSold >= 0 && Stats::zoosSold <= 199) {
        stats->pastZooValue[static_cast<std::size_t>(Stats::zoosSold)] = Stats::totalZooValue;
        stats->pastZooSellDate[static_cast<std::size_t>(Stats::zoosSold)] = DateTime::Now();
    }
    AddSaturating(Stats::zoosSold, 1);
    Stats::currentZooStartDate = DateTime::Now();
    if (achievements) achievements->SellZooAchievementCheck();

    // 7. This zoo's animal counters join the lifetime totals.
    stats->TotalAnimalValueReset();
    stats->AnimalsSoldSellZooCalc();
    uiUpdates->UpgradeButtonChangerReset();

    // 8, 9.
    Money::cash = 150.0f;
    BuyMultiplier::buyMultiplier = 1;
    Stats::currentZooStartDate = DateTime::Now();
    Show(adGiftIcon, false);
    Show(giftIcon, false);

    // 10. The mascot, and the robot-monkey storyline back to its start (the improvement icons get
    // their own pictures back while the apocalypse flag still tells whether it was on).
    if (help) {
        Show(help->textBox12, false);
        Show(help->textBox13, false);
        help->HelpClose();
        RoboMonkeyStorylineToStart();
    }

    // 11, 12.
    Stats::totalZooValue = Money::cash;
    const int oldSpeciesCount = Stats::speciesOwned;
    for (int k = 2; k < 40 && k < static_cast<int>(animal.size()); ++k) animal[k]->StopMyMethod();

    // 13. The multiplier bar shows 1 as selected.
    BuyMultiplier::buyMultiplier = 1;
    if (bottomPanelLargeActive) {
        Enable(mult1xLargeimage, true);
        Enable(mult10xLargeimage, false);
        Enable(mult100xLargeimage, false);
        Enable(mult1000xLargeimage, false);
        Enable(mult10000xLargeimage, false);
        Enable(mult100000xLargeimage, false);
    } else {
        SmallMultiplierBarAtOne();
    }

    // 14, 15. The species base table and every row's starting state.
    AnimalInitialization();
    SpeciesRowsToStart();

    // 16. The species panels: species 1 is covered again, later ones hidden.
    for (int k = 2; k < oldSpeciesCount && k < static_cast<int>(animalObject.size()); ++k) Show(animalObject[k], false);
    if (animalUnlock) {
        for (int k = 2; k < static_cast<int>(animalUnlock->animalPanel.size()); ++k) Show(animalUnlock->animalPanel[k], false);
        for (int k = 1; k < static_cast<int>(animalUnlock->animalPanelCover.size()); ++k)
            Show(animalUnlock->animalPanelCover[k], true);
    }

    // 17. The death cash of the sold zoo.
    rareAnimals->cashEarnedFromShinigamiTotal = 0.0f;
    for (int k = 0; k < oldSpeciesCount && k < static_cast<int>(rareAnimals->cashEarnedFromShinigami.size()); ++k)
        rareAnimals->cashEarnedFromShinigami[static_cast<std::size_t>(k)] = 0.0f;

    // 18. Phoenix's starting animals.
    if (rareAnimals->animalUnlockedBool[9] && !animal.empty()) animal[0]->count = RoundToIntEven(rareAnimals->currentBenefit[9]);

    // 19, 20.
    uiUpdates->BirthRateUpdate();
    uiUpdates->DeathRateUpdate();
    uiUpdates->EnclosureUpdateAllAnimals();
    if (upgradeManager2) {
        for (int k = 0; k < oldSpeciesCount && k < 40; ++k) {
            upgradeManager2->i = k;
            upgradeManager2->CalculateAnimalUpgradePrices();
        }
    }
    Stats::speciesOwned = 1;

    // 21. Visitors of a one-species zoo; an open zoo stays open.
    VisitorValuesToStart();
    VisitorsCalc();
    if (visitors) {
        Write(visitors->VisitorsDisplay, NumberText::Format(Visitors::visitors, "#,###0"));
        Write(visitors->VisitorsDisplay2, " $ " + NumberText::Format(Visitors::incomePerSec, "#,###0.#0") + " /sec");
    }

    // 22. Improvements.
    ImprovementsToStart();
    for (int k = 0; k < 23; ++k) {
        Build* b = improvement[static_cast<std::size_t>(k)];
        if (!b) continue;
        const ImprovementZeroText& start = kImprovementZeroText[k];
        const std::string zero = *start.format ? NumberText::Format(0.0f, start.format) : std::string();
        Write(b->benefitDisplay, start.prefix + zero + start.suffix);
    }

    // 23.
    for (ItemManager* a : animal) a->AnimalPriceUpdate();

    // 24. Boosts.
    Boosts::matingBoost = 0.0f;
    Boosts::matingBoostActive = false;
    if (boosts) {
        BoostReady(boosts->matingBoostText, boosts->matingBoostTime, boosts->matingBoostButton,
                   {boosts->matingButtonText});
        boosts->visitorBoostCountThisZoo = boosts->birthRateBoostCountThisZoo = 0;
        boosts->animalDonationBoostCountThisZoo = boosts->cashWindfallsThisZoo = boosts->timeWarpCountThisZoo = 0;
        boosts->MatingSpeedCalc();
    }
    Visitors::visitorsBoost = 1.0f;
    Boosts::visitorBoostActive = false;
    if (boosts) {
        BoostReady(boosts->visitorsBoostText, boosts->visitorBoostTime, boosts->visitorBoostButton,
                   {boosts->visitorButtonText1, boosts->visitorButtonText2});
    }
    if (Boosts::animalBoostAnimal >= 0 && Boosts::animalBoostAnimal < static_cast<int>(animal.size()))
        animal[static_cast<std::size_t>(Boosts::animalBoostAnimal)]->birthRate = 0.0f;
    Boosts::animalBoostActive = false;
    if (boosts) {
        BoostReady(boosts->animalBoostText, boosts->animalBoostTime, boosts->animalBoostButton,
                   {boosts->animalButtonText1, boosts->animalButtonText2});
    }

    // 25. The trading post closes and goes back to one slot.
    Trader::tradePostOpen = false;
    if (trader) {
        trader->tradeActive1 = trader->tradeActive2 = trader->tradeActive3 = false;
        trader->randomAnimal1 = trader->randomAnimal2 = trader->randomAnimal3 = 0;
        trader->trade2Unlocked = trader->trade3Unlocked = false;
        TradingPostClosedLook();
    }

    // 26, 27. Event and gift clocks (the daily gift keeps its time); this zoo's spending.
    const DateTime now = DateTime::Now();
    Events::eventFreeAdGiftStartTime = now;
    Events::eventFreeGiftStartTime = now;
    Events::eventStartTime = now;
    Stats::improvementMoneySpent = 0.0f;
    Stats::upgradeMoneySpent = 0.0f;
    Stats::visitorsTotalIncome = 0.0f;

    // 28, 29.
    if (help) help->SellZooCommentsStart();
    stats->cthulhuBottomButtonColorChange();
    uiUpdates->SellZooAnimalUpgradePriceRefresh();
    fpsIs60 = false;

    // 30. The zoo background.
    for (int k = 1; k < oldSpeciesCount && k < static_cast<int>(uiUpdates->animalBGButtonObject.size()); ++k)
        Show(uiUpdates->animalBGButtonObject[static_cast<std::size_t>(k)], false);
    for (platform::ScreenObject* o : uiUpdates->BGScenery())
        Show(o, false);
    uiUpdates->ChangeBGPettingZooImage();

    // 31. The permanent breeding boost comes back.
    if (stats->adsDisablePurchase) stats->DisableAdsSetup();

    // 32 to 34.
    rareAnimals->RareAnimalUIUpdate();
    if (Stats::zoosSold > 0 && challenge) {
        challenge->ZooChallengeCheckerStop();
        challenge->ZooChallengeCheckerStart();
    }
    uiUpdates->BirthRateUpdate();
    uiUpdates->DeathRateUpdate();

    // 35. An escaped animal that was not found goes away.
    if (events && events->escapeAnimalBool) {
        Show(events->escapeAnimalTopButtonObject, false);
        const int hidden = events->escapeAnimalRandomInt;
        if (hidden >= 0 && hidden < static_cast<int>(events->escapedAnimalObject.size()))
            Show(events->escapedAnimalObject[static_cast<std::size_t>(hidden)], false);
        events->escapeAnimalBool = false;
    }
}
