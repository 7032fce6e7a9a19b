// Missing wiring is found, not silent: once the scene is built, every screen object and component a
// view holds is there, and every scene reference of every component is set. The references of
// features not built yet are named with their reason; they must still be empty, so that the lists
// stay exact (a feature that lands moves its references from the waiting list to the needed one).
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "achievements/AchievementToolTips.h"
#include "achievements/Achievements.h"
#include "interface/AnimalToolTips.h"
#include "interface/Glow.h"
#include "interface/Help.h"
#include "interface/PinchZoom.h"
#include "interface/ToolTips.h"
#include "interface/UIManager.h"
#include "persistence/Notifications.h"
#include "persistence/RewardedAds.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/Build.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/BuySell.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/TextColorChanger.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;

namespace {

// The checks of one component's references; each failure names the reference.
class Wiring {
public:
    // The name goes in front of each field in the messages, as in "money.cashDisplay is not set".
    explicit Wiring(std::string component) : component_(std::move(component)) {}

    // Any object pointer converts to const void*, so one function serves every reference type. The
    // check does not stop the test, so one run lists all the references that are not set.
    void Need(const char* field, const void* reference) {
        EXPECT_NE(reference, nullptr) << component_ << "." << field << " is not set";
    }
    // A list must have exactly the given length and no null entry. The length comes first, because
    // a list that is too short could otherwise pass with all its entries set.
    template <class List>
    void NeedAll(const char* field, const List& list, std::size_t size) {
        // On a wrong length this returns from NeedAll only. The caller goes on with its next
        // field.
        ASSERT_EQ(list.size(), size) << component_ << "." << field;
        for (std::size_t k = 0; k < list.size(); ++k)
            EXPECT_NE(list[k], nullptr) << component_ << "." << field << "[" << k << "] is not set";
    }
    // Exactly the entries `set` allows are set.
    template <class List, class Set>
    void NeedWhere(const char* field, const List& list, std::size_t size, Set set) {
        // As in NeedAll, a wrong length ends this check alone, before `set` is asked about indices
        // that the list may not have.
        ASSERT_EQ(list.size(), size) << component_ << "." << field;
        // Compares "is set" with "should be set", so it fails both ways. With CoveredSpecies, a
        // null at index 1 fails, and so does a pointer at index 0.
        for (std::size_t k = 0; k < list.size(); ++k)
            EXPECT_EQ(list[k] != nullptr, set(static_cast<int>(k)))
                << component_ << "." << field << "[" << k << "]" << (list[k] ? " is set" : " is not set");
    }
    // The reverse of Need: it fails as soon as the reference is set, and the message tells the
    // maintainer to turn the WAITS line into a NEED line.
    void Waits(const char* field, const void* reference, const char* feature) {
        EXPECT_EQ(reference, nullptr) << component_ << "." << field << " is set, but waits for " << feature
                                      << ": move it to the needed references";
    }
    template <class List>
    void WaitsAll(const char* field, const List& list, const char* feature) {
        for (std::size_t k = 0; k < list.size(); ++k) Waits(field, list[k], feature);
    }

private:
    // Held by value, since many names are put together on the spot, such as "rows[3].item", and
    // the temporary string is gone after the constructor call.
    std::string component_;
};

// These macros expect a Wiring named w and a component named c in scope. NEED(cashDisplay) becomes
// w.Need("cashDisplay", c.cashDisplay), so the name in the message cannot drift from the field
// checked.
#define NEED(field) w.Need(#field, c.field)
#define NEED_ALL(field, size) w.NeedAll(#field, c.field, size)
// `set` is a function or lambda from an index to bool. A comma outside parentheses would split it
// into two macro arguments, so the lambdas passed here have none.
#define NEED_WHERE(field, size, set) w.NeedWhere(#field, c.field, size, set)
// `feature` completes the sentence "is set, but waits for ...", so it is worded to be read after
// those words.
#define WAITS(field, feature) w.Waits(#field, c.field, feature)
#define WAITS_ALL(field, feature) w.WaitsAll(#field, c.field, feature)

// A plain function that NEED_WHERE can take as its `set` argument.
bool InCatalogue(int k) { return RareAnimals::InCatalogue(k); }
// Counted from the catalogue itself, so the lengths expected with it follow when an animal joins
// or leaves.
std::size_t CatalogueSize() {
    std::size_t n = 0;
    for (int k = 0; k < RareAnimals::kCount; ++k) n += RareAnimals::InCatalogue(k) ? 1 : 0;
    return n;
}
bool CoveredSpecies(int k) { return k >= 1; }  // species 0 is owned from the first zoo on: no unlock cover

// The whole game with the developer option, built but not started.
GameFixture BuiltScene() { return GameFixture(FixtureOptions{.startUp = false, .developer = true}); }

// Each component gets a block of its own because the macros need the names w and c afresh each
// time. The component pointer is dereferenced at once, so it must be set before this runs.
void CheckMoneyAndVisitors(const app::Scene& s) {
    {
        Wiring w("money");
        const Money& c = *s.money;
        NEED(cashDisplay);
        NEED(scienceDisplay);
        NEED(prestigePointsDisplay);
        // One entry for each of the 40 species, as in the other lists of length 40 named `animal`
        // or `items`.
        NEED_ALL(items, 40);
    }
    {
        Wiring w("visitors");
        const Visitors& c = *s.visitors;
        NEED(rareAnimals);
        NEED(VisitorsDisplay);
        NEED(VisitorsDisplay2);
    }
    {
        Wiring w("openZoo");
        const OpenZoo& c = *s.openZoo;
        NEED(improvementButton);
        NEED(improvementButton2);
        NEED(improvementPanel);
        NEED(visitors);
        NEED(visitorIcon);
        NEED(visitorDisplay);
        NEED(visitorRestart);
        NEED(help);
        NEED(stats);
        NEED(uiManager);
        NEED(uiUpdates);
        NEED(buyMultiplier);
        NEED(bottomPanelButton2);
    }
}

// Takes the component and its Wiring from CheckStats, under the names the macros need, so failures
// here still read "stats.".
void CheckStatsLines(const Stats& c, Wiring& w) {
    NEED(SpeciesOwnedDisplay);
    NEED(matingRateDisplay);
    NEED(tradeCountDisplay);
    NEED(tradeGemsDisplay);
    NEED(tradeCashDisplay);
    NEED(totalAnimalsDisplay);
    NEED(totalAnimalValueDisplay);
    NEED(improvementValueDisplay);
    NEED(upgradeValueDisplay);
    NEED(totalZooValueDisplay);
    NEED(zooAgeDisplay);
    NEED(zooStartDisplay);
    NEED(incomePerSecAnimalTotalDisplay);
    NEED(visitorsTotalIncomeDisplay);
    NEED(totalVisitorsDisplay);
    NEED(visitorIncomeDisplay);
    NEED(incomePerVisitorDisplay);
    NEED(maxIdleTimeDisplay);
    NEED(nextDailyGiftDisplay);
    NEED(nextEventDisplay);
    NEED(freeGiftDisplay);
    NEED(freeAdGiftDisplay);
    NEED(freeGiftCountDisplay);
    NEED(freeGiftTotalValueDisplay);
    NEED(freeGiftTotalValueGemDisplay);
    NEED(zoosSoldDisplay);
    NEED(currentZooStartDateDisplay);
    NEED(currentZooAgeDisplay);
    NEED(animalsBornDisplay);
    NEED(animalsDeadDisplay);
    NEED(animalsBoughtDisplay);
    NEED(animalsSoldDisplay);
    NEED(mostSpeciesOwnedDisplay);
    NEED(tradesCancelledDisplay);
    // The text and the object after it are separate references, and setting one does not set the
    // other, so both are checked.
    NEED(ShinigamiTotalCashEarned);
    NEED(shinigamiTotalCashEarnedObject);
    NEED(combinedZoosValueText);
    NEED(rareAnimalsOwned);
    NEED(totalFossilsEarned);
    NEED(speciesUnlockedCountTotal);
    NEED(zooChallengesCompleteText);
    NEED(zooChallengeBestTierText);
    NEED(zooChallengeTimeUntilNextText);
    // The three lists run in parallel, one entry for each past zoo line, so they must all have the
    // same length of 200.
    NEED_ALL(pastZooTextPanel, 200);
    NEED_ALL(pastZooValueText, 200);
    NEED_ALL(pastZooDateText, 200);
}

// The sale part of Stats mixes needed references with two that must stay empty, so a change to the
// sell panel may mean moving a line from WAITS to NEED.
void CheckStatsSale(const Stats& c, Wiring& w) {
    // The reason starts with "nothing:" because no feature is expected to fill this field. If code
    // starts to write the line, this check fails and asks for the move.
    WAITS(sellZooValueDisplay, "nothing: no operation writes this sell-panel line");
    NEED(sellZooCurrentValueDisplay);
    NEED(sellZooButton);
    NEED(sellZooRequirementText);
    WAITS(sellZooPriceText, "nothing: no operation writes this sell-panel line");
    NEED(tradeGemsForFossilsButton);
    NEED(tradeGemsForFossilsAmountText);
    NEED(sellZooCurrentValueText);
    NEED(sellZooFossilAmountText);
    NEED(tRexBonusText);
    NEED(totalSellZooFossilAmountText);
    NEED(tRexBonusTextObject);
    NEED(totalSellZooFossilAmountTextObject);
    NEED(tRexBonusTextObject2);
    NEED(totalSellZooFossilAmountTextObject2);
    NEED(sellZooForFossilsCheckText);
    NEED(sellZooChallengeActiveText);
    NEED(sellZooAreYouSurePanel);
    NEED(tradeGemsForFossilsAreYouSurePanel);
}

// The per-species lists here have 40 entries and the two lists of the picture itself have 3. A new
// species therefore means new lengths for the first kind only.
void CheckStatsSideGame(const Stats& c, Wiring& w) {
    NEED(weightSummaryDisplay);
    NEED(sacrificeToggleDisplay);
    NEED(weightSummarySlider);
    NEED(weightSummarySliderObject);
    NEED(sacrificeToggleObject);
    NEED(cthulhuBottomPanelButton);
    NEED(bottomPanel);
    NEED(cthulhuPanel);
    // The sacrifice texts, prices and images are matched by species index, so a list one entry
    // short would shift or lose a row.
    NEED_ALL(sacrificeText, 40);
    NEED_ALL(sacrificePrice, 40);
    NEED_ALL(animalSellImage, 40);
    // sacrificeButtonImage: the picture of the row last switched, set as a row switches.
    NEED(CthulhuLevelUpButton);
    NEED(CthulhuGemClaimButton);
    NEED(CthulhuLevelText);
    NEED(weightSlider);
    NEED(weightDisplay);
    NEED(gemSlider);
    NEED(gemTimeLeftText);
    NEED(cthulhuGemsAvailableText);
    NEED(gemRateText);
    NEED(gemMaxText);
    NEED(bestAnimalText);
    NEED(zoosSoldRequiredToUpgrade);
    NEED(moreZoosSoldRequiredObject);
    NEED_ALL(cthulhuTransform, 3);
    NEED(cthulhuBottomIconBlack);
    NEED(cthulhuBottomIconOrange);
    NEED(cthulhuLevelUpText);
    NEED(gameEndPanel);
    NEED_ALL(cthulhuImageObject, 3);
}

// One Wiring serves the whole component. The references to other components are checked here, and
// the texts, buttons and panels in the three helpers, which get the same c and w.
void CheckStats(const app::Scene& s) {
    Wiring w("stats");
    const Stats& c = *s.stats;
    NEED_ALL(animal, 40);
    NEED(money);
    NEED(trader);
    NEED(rareAnimals);
    NEED(saveLoad);
    NEED(boosts);
    NEED(help);
    NEED(uiManager);
    NEED(events);
    NEED(challenge);
    NEED(species);
    CheckStatsLines(c, w);
    CheckStatsSale(c, w);
    CheckStatsSideGame(c, w);
}

void CheckUIUpdates(const app::Scene& s) {
    Wiring w("uiUpdates");
    const UIUpdates& c = *s.uiUpdates;
    // One cost label for each improvement, matching the 23 entries of `build` below.
    NEED_ALL(costDisplay, 23);
    NEED_ALL(animal, 40);
    NEED_ALL(animalName, 40);
    NEED_ALL(build, 23);
    NEED(help);
    // Unlock label k sits on species k's cover: none for species 0, and species 39's keeps its text.
    NEED_WHERE(animalUnlockName, 39, CoveredSpecies);
    NEED(stats);
    NEED(rareAnimals);
    NEED(animalSummaryMatingRateText);
    NEED(upgradeManager2);
    NEED_ALL(upgradeButtonImages, 40);
    // These two are tested with empty() and not for null, so NEED does not fit and the name is
    // written out by hand.
    EXPECT_FALSE(c.orangeUpgradeButton.empty()) << "uiUpdates.orangeUpgradeButton";
    EXPECT_FALSE(c.greenUpgradeButton.empty()) << "uiUpdates.greenUpgradeButton";
    NEED(uiManager);
    NEED_ALL(animalBGButtonObject, 40);
    // The scenery comes from a method that gathers the single bg* fields into a list, so NeedAll
    // is called directly with a label that tells where to look.
    w.NeedAll("bg* (the scenery)", c.BGScenery(), 13);
    // All 20 entries must be set here, unlike the row lists of rareAnimals, which are empty for
    // animals off the catalogue.
    NEED_ALL(rareAnimalBGImage, 20);
    // A list of lists: each inner one must hold 3 entries and is named by its species, as in
    // "animalImage5[2]". The built name is a temporary that lives until the call ends, which is
    // long enough for c_str().
    for (std::size_t k = 0; k < c.animalImage.size(); ++k)
        w.NeedAll(("animalImage" + std::to_string(k)).c_str(), c.animalImage[k], 3);
    NEED(events);
    NEED(species);
    NEED(pettingZooImage);
    NEED(entertainerImage);
    NEED(zooGateObject);
    NEED(zooBGTransform);
    NEED_ALL(animalBGAnimator, 120);
    NEED_ALL(animalMenuAnimator, 40);
    // This list and the next have an entry for each catalogue animal and no gaps, so their index
    // is not the rare animal's number whenever an earlier number is off the catalogue.
    NEED_ALL(rareAnimalBGAnimator, CatalogueSize());
    NEED_ALL(rareAnimalMenuAnimator, CatalogueSize());
    NEED(fountainAnimator);
}

// Two shapes of list meet here: the owned-animal rows keep 20 places with gaps, and the pick panel
// has 3 full columns.
void CheckRareAnimals(const app::Scene& s) {
    Wiring w("rareAnimals");
    const RareAnimals& c = *s.rareAnimals;
    NEED(saveLoad);
    NEED(money);
    NEED(boosts);
    NEED(uiUpdates);
    NEED(trader);
    NEED(visitors);
    NEED(help);
    NEED(stats);
    NEED(uiManager);
    NEED(achievements);
    NEED(upgradeManager2);
    // The list has a row for each catalogue animal only.
    NEED_WHERE(animalPanelObject, 20, InCatalogue);
    // The row lists share one rule, so a row is either wholly there or wholly absent. A part added
    // to the rows needs the same rule, not NEED_ALL, which would fail on the gaps.
    NEED_WHERE(animalImage, 20, InCatalogue);
    NEED_WHERE(animalNameText, 20, InCatalogue);
    NEED_WHERE(levelText, 20, InCatalogue);
    NEED_WHERE(currentBenefitText, 20, InCatalogue);
    NEED_WHERE(upgradeCostText, 20, InCatalogue);
    NEED_WHERE(upgradeButton, 20, InCatalogue);
    NEED(werewolfBonusObject);
    NEED(werewolfBonusText);
    NEED(werewolfBonusToolTipText);
    NEED(dontOwnAnyRareAnimalsTextObject);
    NEED(audioUnit);
    // The pick panel, its three offer columns, the reroll and the slots.
    NEED(pickRareAnimalPanelObject);
    // One entry for each of the three offers shown at a time. The lists below it are parallel and
    // must grow together if the panel gets another column.
    NEED_ALL(pickRareAnimalSpecificPanelObject, 3);
    NEED_ALL(pickRareAnimalImage, 3);
    NEED_ALL(pickRareAnimalNameText, 3);
    NEED_ALL(pickRareAnimalCurrentBenefitText, 3);
    NEED_ALL(pickRareAnimalRarity, 3);
    NEED_ALL(pickRareAnimalCost, 3);
    NEED_ALL(pickRareAnimalPurchaseButton, 3);
    NEED(noRareAnimalsLeftTextObject);
    NEED(rerollButton);
    NEED(increaseMaxRareAnimalsButton);
    NEED(increaseMaxRareAnimalsCostText);
    NEED(increaseMaxRareAnimalsDescriptionText);
    NEED(maxRareAnimalsText);
    NEED(currentRareAnimalsOwnedText);
    // Both components must point to the same object. NEED alone would also pass if each had a
    // panel of its own, and opening one would then leave the other's texts unseen.
    EXPECT_EQ(c.pickRareAnimalPanelObject, s.uiManager->pickRareAnimalPanel) << "one pick panel";
    // The detail panel exists once and is filled for the animal chosen, so its parts are single
    // references and not lists.
    NEED(detailPanelLevel);
    NEED(detailPanelMaxLevel);
    NEED(detailPanelCurrentBenefit);
    NEED(detailPanelBenefitPerUpgrade);
    NEED(detailPanelAnimalDescription);
    NEED(detailPanelAnimalName);
    NEED(detailPanelRarity);
    NEED(detailPanelImage);
}

// Five components, each in its own block. They refer to one another and to the shared managers, so
// a manager left out of one shows under that component's name alone.
void CheckProgression(const app::Scene& s) {
    {
        Wiring w("challenge");
        const Challenge& c = *s.challenge;
        NEED(achievements);
        // The badge shown in a species' summary: the object and its text are matched by species
        // index, 40 of each.
        NEED_ALL(animalSummaryBadgeObject, 40);
        NEED_ALL(animalSummaryBadgeText, 40);
        NEED(saveLoad);
        NEED(stats);
        NEED(rareAnimals);
        NEED(money);
        NEED(boosts);
        NEED(audioUnit);
        NEED(uiManager);
        NEED(doubleFossilsButton);
        NEED(doubleFossilsPanel);
        NEED(doubleFossilsAmountText);
        NEED(challengeStartUpperButtonObject);
        NEED(challengeProgressUpperButtonObject);
        NEED(challengeCompleteUpperButtonObject);
        NEED(endChallengeEarlyButtonObject);
        NEED(challengeRewardClaimButtonObject);
        NEED(progressTimeRemainingText);
        NEED(progressCurrentZooValueText);
        // The tier fields come in pairs, current and next. Both halves are listed, so that a pair
        // wired by halves fails.
        NEED(currentTierZooValueText);
        NEED(nextTierZooValueText);
        NEED(currentTierFossils);
        NEED(nextTierFossils);
        NEED(currentTierBadges);
        NEED(nextTierBadges);
        NEED(baseFossilRewardText);
        NEED(zooValueForSellZooText);
        NEED(trexBonusText);
        NEED(totalFossilRewardText);
        NEED(badgePanelDescriptionTextObject);
        NEED(badgePanelRewardTextObject);
        NEED(badgePanelRewardText);
        // Four parallel lists with an entry for each species. Index k must mean the same species
        // in each of them, which equal lengths alone do not prove.
        NEED_ALL(badgePanelBadgeNumberText, 40);
        NEED_ALL(badgePanelBadgeNumberObject, 40);
        NEED_ALL(badgePanelAnimalImage, 40);
        NEED_ALL(badgeSquareImage, 40);
    }
    {
        Wiring w("species");
        const Species& c = *s.species;
        NEED(uiManager);
        NEED(uiUpdates);
        NEED(audioUnit);
        NEED_ALL(animal, 40);
        NEED(rareAnimals);
        NEED(events);
        NEED(challenge);
        NEED(money);
        NEED(boosts);
        NEED(stats);
        // Four choices for a species, indexed 0 to 3. The lists of length 4 in this block use the
        // same index.
        NEED_ALL(speciesButtonObject, 4);
        NEED_ALL(speciesButtonImage, 4);
        NEED(speciesPanelAnimalAnimator);
        NEED_ALL(speciesPanelSpeciesAnimator, 4);
        NEED(noAlternateBreedsTextObject);
        NEED(animalNameText);
        NEED(biomeText);
        NEED(badgeObject);
        NEED(badgeText);
        // Index 0 has no gem cost, lock or pack line, so it must be empty there, while 1, 2 and 3
        // must be set. A lock made for index 0 would fail this check as well.
        NEED_WHERE(gemCostObject, 4, [](int t) { return t > 0; });
        NEED_WHERE(lockObject, 4, [](int t) { return t > 0; });
        NEED_WHERE(speciesPackRequiredTextObject, 4, [](int t) { return t > 0; });
        NEED_ALL(statDisplay, 13);
        NEED(shinigamiTextObject);
        NEED(lockPanel);
        NEED(totalBonusBottomText);
        NEED_ALL(animalSummaryAnimator, 40);
        NEED(skinsIntroPanel);
        NEED(tutorialArrow1);
        NEED(tutorialArrow2);
    }
    {
        Wiring w("events");
        const Events& c = *s.events;
        NEED(achievements);
        NEED(money);
        NEED(uiManager);
        NEED(audioUnit);
        NEED(stats);
        NEED(boosts);
        NEED_ALL(animal, 40);
        NEED(freeGiftPanel);
        NEED(freeGiftPanelAd);
        NEED(freeGiftPanelGem);
        NEED(freeGiftPanelGem2);
        NEED(dailyGiftPanel);
        NEED(freeGiftAmountDisplay);
        NEED(freeGiftAmountDisplay2);
        NEED(videoAdText);
        NEED(adWatchYes);
        NEED(adWatchNo);
        NEED(adGemClaim);
        NEED(adCashClaim);
        // Eight statues, one for each biome. The five statue lists of this length and the eight
        // bars below go together, so another biome changes all of them.
        NEED_ALL(statueLevelText, 8);
        NEED_ALL(statueMenuImage, 8);
        NEED_ALL(statueBenefitText, 8);
        NEED_ALL(statueBiomePanel, 8);
        NEED_ALL(statueUpgradeButtonObject, 8);
        // Goes through pointers to the eight biome bars, so no list is copied. They must all have
        // the same type, or the braced list would not compile. Each bar holds 16 pieces, and
        // failures share the label "statue bars" with the index of the piece.
        for (const auto* bars : {&c.forestBar, &c.swampBar, &c.outbackBar, &c.jungleBar, &c.arcticBar, &c.safariBar,
                                 &c.seaBar, &c.savannahBar})
            w.NeedAll("statue bars", *bars, 16);
        NEED_ALL(statueMapObject, 8);
        NEED(escapeAnimalTopButtonObject);
        NEED(escapeAnimalTopButtonImage);
        // The object, the image and the animator of an escaped animal share an index, 15 of each.
        NEED_ALL(escapedAnimalObject, 15);
        NEED_ALL(escapedAnimalImage, 15);
        NEED_ALL(escapedAnimalAnimator, 15);
        NEED(help);
        NEED(eventBoostText);
        NEED(eventNoneText);
    }
    {
        Wiring w("trader");
        const Trader& c = *s.trader;
        // Three slots with six labels each, 18 in all, checked as one braced list because Trader
        // keeps them as numbered fields. A failure says "a slot's label", so the field itself has
        // to be looked up here.
        for (const platform::Text* label :
             {c.scienceReward1Display, c.cashReward1Display, c.tradeCount1Display, c.currentCount1Display,
              c.timeRemaining1Display, c.animalName1Display, c.scienceReward2Display, c.cashReward2Display,
              c.tradeCount2Display, c.currentCount2Display, c.timeRemaining2Display, c.animalName2Display,
              c.scienceReward3Display, c.cashReward3Display, c.tradeCount3Display, c.currentCount3Display,
              c.timeRemaining3Display, c.animalName3Display})
            w.Need("a slot's label", label);
        NEED_ALL(animal, 40);
        NEED(uiManager);
        NEED(uiUpdates);
        NEED(rareAnimals);
        NEED(boosts);
        // From here on the numbered fields are written out one by one, so a failure names its
        // slot, as in "trader.cashButton2".
        NEED(cashButton1);
        NEED(scienceButton1);
        NEED(cashButton2);
        NEED(scienceButton2);
        NEED(cashButton3);
        NEED(scienceButton3);
        NEED(tradePanel1);
        NEED(tradePanelCover1);
        NEED(tradeBottomButton1);
        NEED(tradeBottomButton2);
        NEED(tradePost);
        // Only slots 2 and 3 have an unlock object and an unlock button. There is no tradeUnlock1
        // to check.
        NEED(tradeUnlock2);
        NEED(tradeUnlock2Button);
        NEED(tradePanel2);
        NEED(tradePanelCover2);
        NEED(tradeUnlock3);
        NEED(tradeUnlock3Button);
        NEED(tradePanel3);
        NEED(tradePanelCover3);
        NEED(clickOff);
        NEED(animalImage);
        NEED(animalImage2);
        NEED(animalImage3);
        NEED(money);
        NEED(help);
        NEED(achievements);
        NEED(tradeIconBlack);
        NEED(tradeIconOrange);
    }
    {
        Wiring w("upgradeManager2");
        const UpgradeManager2& c = *s.upgradeManager2;
        NEED_ALL(animal, 40);
        NEED(achievements);
        NEED(uiUpdates);
        NEED(rareAnimals);
        NEED(help);
        NEED(animalNameDisplay);
        // Four upgrades (br, dr, sp, enc), each with a level, a boost and a cost display, so 4 x 3
        // = 12 references. A fifth upgrade would add one line to each of the three groups.
        NEED(brLevelDisplay);
        NEED(drLevelDisplay);
        NEED(spLevelDisplay);
        NEED(encLevelDisplay);
        NEED(brBoostDisplay);
        NEED(drBoostDisplay);
        NEED(spBoostDisplay);
        NEED(encBoostDisplay);
        NEED(brCostDisplay);
        NEED(drCostDisplay);
        NEED(spCostDisplay);
        NEED(encCostDisplay);
    }
}

// The boost texts are single fields and not lists, so a new boost is not covered until its lines
// are added here.
void CheckBoosts(const app::Scene& s) {
    Wiring w("boosts");
    const Boosts& c = *s.boosts;
    NEED(achievements);
    NEED_ALL(animal, 40);
    // Only the length is checked: a sprite is not a pointer here, so there is no null to look for.
    EXPECT_EQ(c.animalSprite.size(), 40u) << "boosts.animalSprite";
    NEED(matingBoostDisplay);
    NEED(matingBoostTimeDisplay);
    NEED(visitorsBoostDisplay);
    NEED(visitorsBoostTimeDisplay);
    NEED(animalBoostDisplay);
    NEED(animalBoostTimeDisplay);
    // Four counts as four fields, matching the 4 entries of donationAnimalImage below.
    NEED(animalDonationCount1Display);
    NEED(animalDonationCount2Display);
    NEED(animalDonationCount3Display);
    NEED(animalDonationCount4Display);
    NEED(matingBoostText);
    NEED(matingBoostTime);
    NEED(matingButtonText);
    NEED(matingBoostButton);
    NEED(visitorsBoostText);
    NEED(visitorBoostTime);
    NEED(visitorButtonText1);
    NEED(visitorButtonText2);
    NEED(visitorBoostButton);
    NEED(animalBoostText);
    NEED(animalBoostTime);
    NEED(animalButtonText1);
    NEED(animalButtonText2);
    NEED(animalBoostButton);
    NEED(uiUpdates);
    NEED(money);
    NEED(animalBoostImage);
    NEED(visitors);
    NEED(uiManager);
    NEED(help);
    NEED(events);
    NEED(gameTime);
    NEED(stats);
    NEED(saveLoad);
    NEED(audioUnit);
    NEED_ALL(donationAnimalImage, 4);
    NEED(boost2);
    NEED(boost3);
    NEED(boost4);
    NEED(boost5);
    NEED(boost6);
    NEED(visitorBoostCostDisplay);
    NEED(birthRateBoostCostDisplay);
    NEED(animalDonationBoostCostDisplay);
    NEED(cashWindfallCostDisplay);
    NEED(timeWarpCostDisplay);
    NEED(cashWindfallDescriptionText);
    NEED(timeWarpObject);
    NEED(timeWarpImage);
    NEED(timeWarpText);
    NEED(tapjoyNoInternetPanel);
    NEED(ads);
    NEED(offerwall);
    NEED(matingBoostInactiveTopButtonObject);
    NEED(matingBoostActiveTopButtonObject);
    NEED(matingRateBoostTimeLeftMainText);
    NEED(matingBoostSpecificPanel);
}

// The component is reached through the view that holds it, not straight from the scene, so the
// name "rewardedAds" in a message stands for rewardedVideo.ads.
void CheckRewardedAds(const app::Scene& s) {
    Wiring w("rewardedAds");
    const RewardedAds& c = *s.rewardedVideo.ads;
    NEED(noInternetPanel);
    NEED(boosts);
    NEED(events);
    NEED(service);
}

// Panels often come in two fields, the second with a 1 at its end. Both are needed, so a new panel
// of that kind takes two lines. The panels from pickRareAnimalPanel on have one field each.
void CheckUIManagerPanels(const UIManager& c, Wiring& w) {
    NEED(upgradePanel);
    NEED(upgradePanel1);
    NEED(improvementPanel);
    NEED(improvementPanel1);
    NEED(openZooPanel);
    NEED(openZooPanel1);
    NEED(settingsPanel);
    NEED(settingsPanel1);
    NEED(boostsPanel);
    NEED(boostsPanel1);
    NEED(openTradingPostPanel);
    NEED(openTradingPostPanel1);
    NEED(tradingPostPanel);
    NEED(tradingPostPanel1);
    NEED(freeGiftPanel);
    NEED(freeGiftPanel1);
    NEED(idlePanel);
    NEED(idlePanel1);
    NEED(welcomePanel);
    NEED(welcomePanel1);
    NEED(statsPanel);
    NEED(statsPanel1);
    NEED(freeGiftAdPanel);
    NEED(freeGiftAdPanel1);
    NEED(dailyGiftPanel);
    NEED(dailyGiftPanel1);
    NEED(helpPanel);
    NEED(helpPanel1);
    NEED(achievementPanel);
    NEED(achievementPanel1);
    NEED(achievementRewardPanel);
    NEED(achievementRewardPanel1);
    NEED(animalDonationPanel);
    NEED(animalDonationPanel1);
    NEED(animalSummaryPanel);
    NEED(animalSummaryPanel1);
    NEED(otherGamesPanel);
    NEED(permUpgradePanel1);
    NEED(permUpgradePanel);
    NEED(pickRareAnimalPanel);
    NEED(sellZooPanel);
    NEED(sellZooAreYouSurePanel);
    NEED(googlePlayPanel);
    NEED(creditsPanel);
    NEED(settingsHelpPanel);
    NEED(changeLogPanel);
    NEED(rareAnimalDetailPanel);
    NEED(challengeStartPanel);
    NEED(challengeProgressPanel);
    NEED(challengePrizeDetailPanel);
    NEED(challengeBadgePanel);
    NEED(challengeStartAreYouSurePanel);
    NEED(statuePanel);
    NEED(animalDetailPanel);
    NEED(speciesUnlockPanel);
    NEED(notEnoughGemsPanel);
}

// Takes the component itself, unlike the checks that take the scene. The panels go to a helper
// with the same Wiring, so their messages also begin with "uiManager.".
void CheckUIManager(const UIManager& c) {
    Wiring w("uiManager");
    CheckUIManagerPanels(c, w);
    NEED(currentZooPanel);
    NEED(legacyPanel);
    NEED(pastZoosPanel);
    NEED(statsCurrentZooButtonText);
    NEED(statsLegacyButtonText);
    NEED(statsPastZoosButtonText);
    NEED(statsPastZoosButton);
    NEED(clickOff);
    // Seven bottom buttons with their seven pictures, matched by index.
    NEED_ALL(bottomPanelButton, 7);
    NEED_ALL(bottomPanelButtonImage, 7);
    NEED(achievementAnimalPanel);
    NEED(achievementGoalsPanel);
    NEED(uiUpdates);
    NEED(audioUnit);
    NEED(trader);
    NEED(achievements);
    NEED(stats);
    NEED(help);
    NEED(boosts);
    NEED(events);
    NEED(rareAnimals);
    NEED(animalUnlock);
    NEED(upgradeManager2);
    NEED(challenge);
    NEED(saveLoad);
    NEED(species);
    NEED_ALL(animal, 40);
    NEED(achievementButtonObject);
    NEED(statsButtonObject);
    NEED(openZooButton);
    NEED(openTradePostButton);
    NEED(googlePlayButtonObject);
    NEED(animalSummaryPanelTransform);
    NEED(zooImprovementsPanelTransform);
    NEED(burstPanel);
    NEED(burstTransform);
    NEED(speciesUnlockPanelCostText);
    NEED(googlePlayAchievementsButton);
    // NEED sees only pointers. Two colours left at the same value would make an open button look
    // like a closed one, so they are compared directly.
    EXPECT_NE(c.whiteColor, c.orangeColor) << "the open tint differs from the closed one";
}

// Help, the UI manager and the notifications. The UI manager's list is long enough to have a
// function of its own.
void CheckInterface(const app::Scene& s) {
    {
        Wiring w("help");
        const Help& c = *s.help;
        NEED(helpDisplaySmall);
        NEED(helpDisplayLarge);
        NEED(textBox1Display);
        NEED(welcomeDisplay);
        NEED(animalUnlock);
        NEED(animalToolTips);
        NEED(uiUpdates);
        NEED(rareAnimals);
        NEED(challenge);
        NEED(events);
        NEED(welcomeTextBox1);
        NEED(welcomeTextBox2);
        NEED(welcomeFirstButton);
        NEED(gemDisplay);
        NEED(prestigeDisplay);
        NEED(buyMultiplier);
        NEED(buyMultiplierLarge);
        NEED(bottomPanel);
        NEED(upgradeButton);
        NEED(tutorialOKButton1);
        NEED(tutorialOKButton2);
        NEED(tutorialYesButton);
        NEED(tutorialButton3);
        NEED(tutorialButton4);
        NEED(tutorialButton5);
        NEED(helpPanel);
        NEED(textBox1);
        NEED(textBox3);
        NEED(textBox9);
        NEED(textBox12);
        NEED(textBox13);
        NEED(largePanel);
        NEED(smallPanel);
        NEED_ALL(animal, 40);
        // The helper's lessons reach the improvements through the same 23 entries that uiUpdates
        // and saveLoad hold.
        NEED_ALL(build, 23);
        NEED(zoeHappy);
        NEED(zoeNormal);
        NEED(zoeFrustrated);
        NEED(textBox12Button);
        NEED(Goat);
        NEED(Llama);
        NEED(Goat2);
        NEED(Llama2);
        NEED(pettingZooImageObject);
        NEED(drinkImageObject);
        NEED(buttonDrinkPink);
        NEED(buttonDrinkGreen);
        NEED(buttonDrinkOrange);
        NEED(entertainerImageObject);
        NEED(buttonFox);
        NEED(buttonTiger);
        NEED(buttonBear);
        NEED(boosts);
        NEED(buttonCommercialMonkey);
        NEED(buttonCommercialToucan);
        NEED(uiManager);
        NEED(stats);
        NEED(roboMonkey);
        NEED(zoeCaged);
        NEED(roboMonkeyButtonOK);
        NEED(roboMonkeyButtonOK2);
        NEED(roboMonkeyButtonOK3);
        NEED(roboMonkeyButtonOK4);
        NEED(roboMonkeyDialogueImage);
        // Here the list is 19 long, indices 0 to 18. The next line checks index 19 of a different
        // list, improvementImages.
        NEED_ALL(improvementImagesObject, 19);
        // The argument may be any expression that follows "c.", so a single element can be
        // checked, and the message then reads "help.improvementImages[19] is not set".
        NEED(improvementImages[19]);
        NEED(cthulhuImage);
        NEED(cthulhuEggImage);
        NEED(cthulhuOKButton);
        NEED(cthulhuOkButton2);
        NEED(cthulhuPanelCloseButton);
        NEED(cthulhuHelpPanel);
        NEED(cthulhuHelpTextbox);
        NEED(buyMultiplierScript);
        NEED(RateYes);
        NEED(RateNo);
        NEED(notificationsCheckMark);
        NEED(notificationYesButtonObject);
        NEED(notificationNoButtonObject);
        NEED(helpArrow1);
        NEED(helpArrow2);
        NEED(helpArrow3);
    }
    CheckUIManager(*s.uiManager);
    {
        Wiring w("notifications");
        const Notifications& c = *s.notifications;
        NEED(help);
    }
}

// One tooltip serves all the species: the box and its 8 stat lines exist once, while the images it
// can belong to are a list of 40.
void CheckAnimalToolTips(const app::Scene& s) {
    Wiring w("animalToolTips");
    const AnimalToolTips& c = *s.animalToolTips;
    NEED(rareAnimals);
    NEED(challenge);
    NEED(toolTip);
    NEED(toolTipTransform);
    NEED(toolTipTextBoxTransform);
    NEED_ALL(statDisplay, 8);
    NEED_ALL(animal, 40);
    NEED_ALL(animalImageTransform, 40);
    NEED(shinigamiTextObject);
}

// Ties each species to its row: the animal, its object and its panel are needed for all 40.
void CheckAnimalUnlock(const app::Scene& s) {
    Wiring w("animalUnlock");
    const AnimalUnlock& c = *s.animalUnlock;
    NEED_ALL(animal, 40);
    NEED_ALL(animalObject, 40);
    NEED_ALL(animalPanel, 40);
    // The list has a place for each species, but place 0 must stay empty. Code that walks the
    // covers has to start at 1 or test for null.
    NEED_WHERE(animalPanelCover, 40, CoveredSpecies);
    NEED(help);
    NEED(visitors);
    NEED(boosts);
    NEED(rareAnimals);
    NEED(uiUpdates);
    NEED(uiManager);
    NEED(challenge);
    NEED(achievements);
    NEED(stats);
    NEED(upgradeManager2);
    NEED(animalSummaryBlankAnimalPanel);
}

// The save component refers to almost every other one, so a new component whose state is saved
// will usually need a line here too.
void CheckSaveLoad(const app::Scene& s) {
    Wiring w("saveLoad");
    const SaveLoad& c = *s.saveLoad;
    const char* const settings = "the settings panel";
    NEED(uiUpdates);
    NEED(openZoo);
    NEED(visitors);
    NEED(boosts);
    NEED(trader);
    NEED(achievements);
    NEED(gameTime);
    NEED(animalUnlock);
    NEED(uiManager);
    NEED(rareAnimals);
    NEED(upgradeManager2);
    NEED(animalToolTips);
    NEED(challenge);
    NEED(events);
    NEED(notifications);
    NEED(species);
    NEED_ALL(animal, 40);
    NEED_ALL(animalObject, 40);
    // The two lengths differ on purpose of the check: 23 improvements but 22 objects, so
    // improvement index 22 has no entry in improvementObject.
    NEED_ALL(improvement, 23);
    NEED_ALL(improvementObject, 22);
    NEED(audioUnit);
    NEED(stats);
    NEED(welcomeScreenPanel);
    NEED(idlePanel);
    NEED(musicMuteButton);
    NEED(soundMuteButton);
    NEED(batterySaverToggle);
    NEED(disableCommentsToggle);
    NEED(money);
    NEED(help);
    // Four pictures for the small multiplier bar, x1 to x1000, then six for the large one, x1 to
    // x100000.
    NEED(mult1ximage);
    NEED(mult10ximage);
    NEED(mult100ximage);
    NEED(mult1000ximage);
    NEED(mult1xLargeimage);
    NEED(mult10xLargeimage);
    NEED(mult100xLargeimage);
    NEED(mult1000xLargeimage);
    NEED(mult10000xLargeimage);
    NEED(mult100000xLargeimage);
    // The three gift icons must stay null. Code that only hides them must therefore allow for
    // null, and code that shows one has to come with its wiring and a NEED line.
    WAITS(dailyGiftIcon, "nothing: no operation shows a gift icon, a new game and a sale only hide them");
    WAITS(adGiftIcon, "nothing: no operation shows a gift icon, a new game and a sale only hide them");
    WAITS(giftIcon, "nothing: no operation shows a gift icon, a new game and a sale only hide them");
    NEED(backupSaveDateDisplay);
    NEED(restoreSavePanel);
    NEED(restoreSaveConfirmPanel);
    NEED(backupSaveButton);
    NEED(failedToSavePanel);
    NEED(failedToLoadPanel);
    NEED(signInButtonText);
    NEED(authStatus);
    NEED(betaRewardPanel);
    NEED(betaRatePanel);
    NEED(GDPRPanel);
    NEED(GDPRCheckMark);
    NEED(GDPRPlayButton);
    NEED(GDPRBackground);
    NEED(updateNotesPanel);
}

// The welcome-back panel and its texts are needed, while its backdrop must be null until the scene
// gets one.
void CheckGameTime(const app::Scene& s) {
    Wiring w("gameTime");
    const GameTime& c = *s.gameTime;
    NEED(idleTimeDisplay);
    NEED(visitorIdleIncomeText);
    NEED_ALL(animal, 40);
    NEED(rareAnimals);
    NEED(notifications);
    NEED(idlePanel);
    WAITS(idlePanelBackground, "a backdrop behind the welcome-back panel, which the scene does not have");
    NEED(saveLoad);
    NEED(uiManager);
    NEED(audioUnit);
    NEED(help);
    // One colour changer for each species. The changers' own references are checked with the
    // species rows.
    NEED_ALL(textColorChanger, 40);
    NEED(events);
    NEED(stats);
    NEED(cheaterText);
    NEED(idlePanelButtonText);
    NEED(idlePanelIdleTimeText);
}

// Three families of lists: 40 entries for the animals, 13 for the goals and 4 for the mystery
// achievements. A new goal changes every length of the second family.
void CheckAchievements(const app::Scene& s) {
    Wiring w("achievements");
    const Achievements& c = *s.achievements;
    NEED(achievementDescriptionDisplay);
    // Must stay null although its neighbour without the 2 is needed. The two names are easy to mix
    // up.
    WAITS(achievementDescriptionDisplay2, "nothing: no operation uses it");
    NEED(achievementCountDisplay);
    NEED(achievementNextRewardDisplay);
    NEED(achievementRewardButtonDisplay);
    NEED(achievementTitleDisplay);
    NEED(achievementRewardPopupTextDisplay);
    NEED_ALL(animalText, 40);
    NEED_ALL(goalText, 13);
    NEED(stats);
    NEED(help);
    NEED(achievementDisplay);
    NEED(achievementDisplayPanel);
    NEED(rareAnimals);
    NEED_ALL(animal, 40);
    NEED(rewardButton);
    NEED(achievementAvailableIcon);
    NEED(drinks);
    NEED(achievementImage);
    NEED(eventImage);
    NEED(myImageComponent);
    NEED_ALL(mysteryAchievementImage, 4);
    NEED_ALL(mysteryAchievementTitle, 4);
    NEED_ALL(mysteryAchievementDescription, 4);
    NEED(money);
    NEED_ALL(animalImage, 40);
    NEED_ALL(animalPanel, 40);
    NEED_ALL(goalImage, 13);
    NEED(progressBarTotalAchievements);
    NEED_ALL(progressBarAnimal, 40);
    // The stars are kept in two flat lists, not one list for each row, so the check is on their
    // total numbers, 120 for the animals and 91 for the goals.
    NEED_ALL(star, 120);
    NEED_ALL(starGoals, 91);
    NEED_ALL(progressBarGoal, 13);
    NEED(monkeyApocalypseEndImprovement);
}

// Both components live inside views of the scene, so they are reached through infoToolTips and
// achievementsPanel.
void CheckToolTips(const app::Scene& s) {
    {
        Wiring w("toolTips");
        const ToolTips& c = *s.infoToolTips.toolTips;
        // The numbering starts at 2 and runs to 14 without a gap. Each field is named singly, so a
        // failure tells which tip has no object.
        NEED(toolTip2);
        NEED(toolTip3);
        NEED(toolTip4);
        NEED(toolTip5);
        NEED(toolTip6);
        NEED(toolTip7);
        NEED(toolTip8);
        NEED(toolTip9);
        NEED(toolTip10);
        NEED(toolTip11);
        NEED(toolTip12);
        NEED(toolTip13);
        NEED(toolTip14);
    }
    {
        Wiring w("achievementsPanel.toolTips");
        const AchievementToolTips& c = *s.achievementsPanel.toolTips;
        NEED(toolTip);
    }
}

// Checks the three components of one species row. It is called for each row, so a builder that
// goes wrong for one species alone is still found.
void CheckSpeciesRow(const app::SpeciesRowView& row, int k) {
    // Puts the species number into the names: for k = 7 the item's failures begin with
    // "rows[7].item".
    const std::string at = "[" + std::to_string(k) + "]";
    {
        Wiring w("rows" + at + ".item");
        const ItemManager& c = *row.item;
        NEED(countDisplay);
        NEED(birthRateDisplay);
        NEED(deathRateDisplay);
        NEED(costDisplay);
        NEED(sellPriceDisplay);
        NEED(birthRateEventBoostDisplay);
        NEED(deathRateEventBoostDisplay);
        NEED(rareAnimals);
        NEED(stats);
        NEED(challenge);
        NEED(events);
        NEED(species);
        // The item must know its colour changer. Whether that changer has its own references is a
        // separate question, answered in the next block.
        NEED(textColorChanger);
        NEED(birthBoostText);
        NEED(deathBoostText);
        NEED(uiUpdates);
    }
    {
        Wiring w("rows" + at + ".textColorChanger");
        const TextColorChanger& c = *row.textColorChanger;
        NEED(rareAnimals);
        NEED(uiManager);
    }
    {
        Wiring w("rows" + at + ".buySell");
        const BuySell& c = *row.buySell;
        // The buy and sell component works on an item, so this link is what ties it to a species.
        // The check proves that it is set, not that it is this row's item.
        NEED(itemManager);
        NEED(stats);
        NEED(money);
        NEED(rareAnimals);
        NEED(uiUpdates);
    }
}

void CheckBarsAndImprovements(const app::Scene& s) {
    // Goes over the controls the bar has, each with its own number in the name, and needs a
    // selection picture for each.
    for (std::size_t k = 0; k < s.speedBar.controls.size(); ++k) {
        Wiring w("speedBar.controls[" + std::to_string(k) + "]");
        const SpeedControl& c = *s.speedBar.controls[k];
        NEED(boosts);
        NEED(selectedImage);
    }
    // The multipliers of both bars are gathered with their names first, so that one loop below
    // holds the list of needed references and the bars cannot come to differ.
    std::vector<std::pair<std::string, const BuyMultiplier*>> multipliers;
    for (std::size_t k = 0; k < s.multiplierBar.small.multipliers.size(); ++k)
        multipliers.emplace_back("multiplierBar.small.multipliers[" + std::to_string(k) + "]",
                                 s.multiplierBar.small.multipliers[k]);
    for (std::size_t k = 0; k < s.multiplierBar.large.multipliers.size(); ++k)
        multipliers.emplace_back("multiplierBar.large.multipliers[" + std::to_string(k) + "]",
                                 s.multiplierBar.large.multipliers[k]);
    for (const auto& [name, multiplier] : multipliers) {
        Wiring w(name);
        const BuyMultiplier& c = *multiplier;
        // Each multiplier button reaches the items of all 40 species, since a press changes the
        // amount for every row and not for one.
        NEED_ALL(itemManager, 40);
        NEED(help);
        NEED(stats);
    }
    for (std::size_t k = 0; k < s.improvements.builds.size(); ++k) {
        Wiring w("improvements.builds[" + std::to_string(k) + "]");
        // The leading :: names the class Build at global scope.
        const ::Build& c = *s.improvements.builds[k];
        NEED(costDisplay);
        NEED(levelDisplay);
        NEED(benefitDisplay);
        NEED_ALL(animal, 40);
        NEED(uiUpdates);
        NEED(money);
        NEED(visitors);
        NEED(boosts);
        NEED(help);
        NEED(rareAnimals);
        // Only the robot monkey and its chip are bought once; each switches its own button off.
        const platform::Button* own = k == 19 || k == 21 ? s.improvements.buyButtons[k] : nullptr;
        // Compared with the expected pointer, which is null for all but indices 19 and 21. So a
        // button set on any other improvement fails, and so does one of these two holding a
        // different button.
        EXPECT_EQ(c.roboMonkeyCostButton, own) << "improvements.builds[" << k << "].roboMonkeyCostButton";
    }
}

void CheckZooBackground(const app::Scene& s) {
    {
        Wiring w("background.pinchZoom");
        const PinchZoom& c = *s.background.pinchZoom;
        NEED(zooScrollRect);
        NEED(zooScrollRectTransform);
    }
    // The loop variable is copied into a reference named c because NEED expects that name. All
    // glows share one label.
    for (const Glow* g : s.background.glows) {
        Wiring w("background.glows");
        const Glow& c = *g;
        NEED(img);
    }
}

#undef NEED
#undef NEED_ALL
#undef NEED_WHERE
#undef WAITS
#undef WAITS_ALL

}  // namespace

TEST(SceneWiring, EveryViewHoldsWhatItsBuilderMade) {
    // The scene is only built, not started, so a reference that start-up would fill in later does
    // not count as wired.
    GameFixture game = BuiltScene();
    // Left empty by the builders on purpose: species 0 has no unlock cover, and the rare-animals list
    // has no row (so no picture button) off the catalogue.
    std::set<std::string> expectedEmpty = {"rows[0].cover", "rows[0].coverName", "rows[0].coverPrice",
                                           "rows[0].unlock"};
    // Added from the catalogue and not written out, so the expected names change with it.
    for (int k = 0; k < RareAnimals::kCount; ++k)
        if (!RareAnimals::InCatalogue(k)) expectedEmpty.insert("rareAnimalsPanel.detailButtons[" + std::to_string(k) + "]");
    std::set<std::string> empty;
    // Counted apart from the empty names: if the walk skipped rows 1 to 39, the set of empty names
    // would still match, and only this number would show it.
    std::size_t visited = 0;
    game.scene().ForEachReference([&](const std::string& name, const void* reference) {
        ++visited;
        if (!reference) empty.insert(name);
    });
    // Equal sets are asked for, so a reference that is null without being listed fails, and so
    // does a listed one that has been set.
    EXPECT_EQ(empty, expectedEmpty);
    // 40 rows with 22 references each are 880. The other views add to that, so the total must be
    // above it.
    EXPECT_GT(visited, 40u * 22u) << "every species row's references are visited";
}

TEST(SceneWiring, EveryComponentReferenceIsSet) {
    // Built but not started here too, so every check below sees the references as the builders
    // left them.
    GameFixture game = BuiltScene();
    const app::Scene& s = game.scene();
    CheckMoneyAndVisitors(s);
    CheckStats(s);
    CheckUIUpdates(s);
    CheckRareAnimals(s);
    CheckProgression(s);
    CheckBoosts(s);
    CheckRewardedAds(s);
    CheckInterface(s);
    CheckAnimalToolTips(s);
    CheckAnimalUnlock(s);
    CheckSaveLoad(s);
    CheckGameTime(s);
    CheckAchievements(s);
    CheckToolTips(s);
    CheckBarsAndImprovements(s);
    CheckZooBackground(s);
    // k stays an int because the row's names and rules use it so, and is converted only for the
    // index.
    for (int k = 0; k < 40; ++k) CheckSpeciesRow(s.rows[static_cast<std::size_t>(k)], k);
}
