// The trading post: buying it and its slots, rolling a trade, and the open panel's refreshers.
#include "progression/Trader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/SceneHelpers.h"
#include "progression/Boosts.h"
#include "progression/RareAnimals.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/Counters.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"

using platform::Interactable;
using platform::NumberText;
using platform::Show;
using platform::Write;

namespace {

const char* const kTimerNames[3] = {"NewTradeTimer1", "NewTradeTimer2", "NewTradeTimer3"};

// The share of the base a trade asks for: the larger the base, the smaller the share.
float BandFactor(float base) {
    if (base >= 100000.0f) return 0.3f;
    if (base >= 75000.0f) return 0.4f;
    if (base >= 50000.0f) return 0.5f;
    if (base >= 25000.0f) return 0.6f;
    if (base >= 10000.0f) return 0.7f;
    if (base >= 5000.0f) return 0.85f;
    return 1.0f;
}

// The asked counts are round: to the thousand from 10,000, the hundred from 1,000, else the ten.
int RoundAskedCount(float value) {
    const int unit = value >= 10000.0f ? 1000 : value >= 1000.0f ? 100 : 10;
    return unit * RoundToIntEven(value / static_cast<float>(unit));
}

std::string Grouped(int value) { return NumberText::Format(value, "#,###0"); }

}  // namespace

Trader::Trader() {
    RegisterRoutine("TradeUIUpdates", [this] { return TradeUIUpdates(); });
    for (int n = 1; n <= 3; ++n) RegisterRoutine(kTimerNames[n - 1], [this, n] { return NewTradeTimer(n); });
    RegisterRoutine("TradeAvailableChecker", [this] { return TradeAvailableChecker(); });
}

void Trader::Start() {
    myImageComponent1 = animalImage ? animalImage->image() : nullptr;
    myImageComponent2 = animalImage2 ? animalImage2->image() : nullptr;
    myImageComponent3 = animalImage3 ? animalImage3->image() : nullptr;
    TradeRenewChecker();
}

// ---- Slots ------------------------------------------------------------------------------------

// Slot n's fields by their names; only the first slot's picture has no number.
#define TRADE_SLOT(n, image)                                                                                     \
    Slot {                                                                                                       \
        n, scienceReward##n##Display, cashReward##n##Display, tradeCount##n##Display, currentCount##n##Display,  \
            timeRemaining##n##Display, animalName##n##Display, randomAnimal##n, randomDif##n, tradeCount##n,     \
            scienceReward##n, cashReward##n, {&dif1_##n, &dif2_##n, &dif3_##n, &dif4_##n, &dif5_##n},           \
            dif3_##n##Fix, tradeActive##n, tradeTimerActive##n, cashButton##n, scienceButton##n, tradePanel##n,  \
            tradePanelCover##n, image, tradeCompleteTime##n, tradeStartTime##n, timeRemaining##n,                \
            myImageComponent##n                                                                                  \
    }

Trader::Slot Trader::SlotAt(int n) {
    if (n == 1) return TRADE_SLOT(1, animalImage);
    if (n == 2) return TRADE_SLOT(2, animalImage2);
    return TRADE_SLOT(3, animalImage3);
}
#undef TRADE_SLOT

bool Trader::SlotOpen(int n) const {
    if (n == 1) return tradePostOpen;
    return n == 2 ? trade2Unlocked : trade3Unlocked;
}

ItemManager* Trader::AskedSpecies(const Slot& s) const {
    if (s.randomAnimal < 0 || s.randomAnimal >= static_cast<int>(animal.size())) return nullptr;
    return animal[static_cast<std::size_t>(s.randomAnimal)];
}

bool Trader::CanFulfil(const Slot& s) const {
    const ItemManager* species = AskedSpecies(s);
    return s.tradeActive && species && species->count >= s.tradeCount;
}

void Trader::ShowCooling(const Slot& s, bool cooling) {
    Show(s.tradePanelCover, cooling);
    Show(s.tradePanel, !cooling);
}

// ---- Buying the post and its slots ------------------------------------------------------------

void Trader::openTradePost() {
    if (Money::cash < kPostPrice) return;
    Money::cash -= kPostPrice;
    uiManager->TraderOpen();
    NewTrade1();
    Show(tradeBottomButton1, false);
    Show(tradeBottomButton2, true);
    tradePostOpen = true;
    uiManager->panelIsHiddenTrue4();
    if (Stats::zoosSold == 0) help->OpenTraderHelp();
    TradeAvailableCheckerStart();
}

void Trader::UnlockTrade2() {
    if (!(Money::cash > kSlot2Price)) return;
    Money::cash -= kSlot2Price;
    Show(tradeUnlock2, false);
    trade2Unlocked = true;
    // Slot 3's area comes into view, behind its own unlock offer.
    Show(tradePanel3, true);
    NewTrade2();
    TradeUIUpdatesOnce();
}

// Slot 3 is saved only together with slot 2, so it is bought only once slot 2 is.
void Trader::UnlockTrade3() {
    if (!trade2Unlocked || !(Money::cash > kSlot3Price)) return;
    Money::cash -= kSlot3Price;
    Show(tradeUnlock3, false);
    trade3Unlocked = true;
    NewTrade3();
    TradeUIUpdatesOnce();
}

// ---- Rolling a trade --------------------------------------------------------------------------

// The species is one of the owned ones, never one of the two newest and at most 13 places below
// the newest; the further below, the larger the batch. All in single precision.
void Trader::NewTrade(int n) {
    Slot s = SlotAt(n);
    if (s.tradeTimerActive) return;
    s.tradeActive = true;
    const int owned = Stats::speciesOwned;
    s.randomAnimal = platform::Random::Range(std::max(0, owned - 14), owned - 2);
    const float base = powf(100.0f, static_cast<float>(owned - s.randomAnimal - 1) / 10.0f + 1.1f);
    s.difFix = base;
    const float d = base * BandFactor(base);
    *s.dif[0] = d * 0.6f;
    *s.dif[1] = d * 0.8f;
    *s.dif[2] = d;
    *s.dif[3] = d * 1.2f;
    *s.dif[4] = d * 1.4f;
    s.randomDif = platform::Random::Range(1, 6);
    const int roll = std::clamp(s.randomDif, 1, 5);
    static constexpr int kBaseGems[5] = {2, 3, 4, 4, 5};
    s.tradeCount = RoundAskedCount(*s.dif[roll - 1]);
    s.scienceReward = rareAnimals->rareAnimalTradeGemBonus + static_cast<float>(kBaseGems[roll - 1]);
    const ItemManager* species = AskedSpecies(s);
    const float onePrice = species ? species->sellPrice / static_cast<float>(BuyMultiplier::buyMultiplier) : 0.0f;
    s.cashReward = onePrice * static_cast<float>(s.tradeCount) * CashShare(rareAnimals->rareAnimalTradeCashBonus);
    TraderUIUpdateSlot(n);
}

// ---- Refreshing the slots ---------------------------------------------------------------------

void Trader::TradeUIUpdatesOnce() {
    for (int n = 1; n <= 3; ++n) {
        const Slot s = SlotAt(n);
        if (SlotOpen(n) && !s.tradeActive && !s.tradeTimerActive) NewTrade(n);
    }
    for (int n = 1; n <= 3; ++n) {
        const Slot s = SlotAt(n);
        if (!s.tradeActive) continue;
        Write(s.tradeCountDisplay, Grouped(s.tradeCount));
        if (const ItemManager* species = AskedSpecies(s)) Write(s.currentCountDisplay, Grouped(species->count) + " /");
        const bool fulfillable = CanFulfil(s);
        Interactable(s.cashButton, fulfillable);
        Interactable(s.scienceButton, fulfillable);
    }
    // The second slot's button shows from exactly its price, while buying it needs more.
    Interactable(tradeUnlock2Button, Money::cash >= kSlot2Price);
    Interactable(tradeUnlock3Button, trade2Unlocked && Money::cash >= kSlot3Price);
    ShowCooling(SlotAt(1), tradeTimerActive1);
    if (trade2Unlocked) ShowCooling(SlotAt(2), tradeTimerActive2);
    if (trade3Unlocked) ShowCooling(SlotAt(3), tradeTimerActive3);
}

void Trader::WriteRewards(const Slot& s) {
    Write(s.scienceRewardDisplay, NumberText::ToText(s.scienceReward));
    Write(s.cashRewardDisplay, "$ " + NumberConverter::instance->GetNumberIntoString(s.cashReward, false, false));
}

void Trader::TraderUIUpdateSlot(int n) {
    if (!UIManager::traderOpen || (n > 1 && !SlotOpen(n))) return;
    const Slot s = SlotAt(n);
    WriteRewards(s);
    Write(s.tradeCountDisplay, Grouped(s.tradeCount));
    const ItemManager* species = AskedSpecies(s);
    if (!species) return;
    Write(s.currentCountDisplay, Grouped(species->count) + " /");
    Write(s.animalNameDisplay, species->animalName);
    const std::size_t k = static_cast<std::size_t>(s.randomAnimal);
    if (s.imageComponent && boosts && k < boosts->animalSprite.size()) s.imageComponent->sprite = boosts->animalSprite[k];
}

// ---- The open panel's refreshers --------------------------------------------------------------

void Trader::UIUpdatesStarter() {
    StopRoutine("TradeUIUpdates");
    StartRoutine("TradeUIUpdates");
    for (int n = 1; n <= 3; ++n) {
        const Slot s = SlotAt(n);
        if (s.tradeActive) Show(s.tradePanel, true);
    }
    for (int n = 1; n <= 3; ++n) {
        if (SlotAt(n).tradeTimerActive && !IsRoutineRunning(kTimerNames[n - 1]))
            panelTimers_[static_cast<std::size_t>(n - 1)] = StartRoutine(kTimerNames[n - 1]);
    }
}

// A cooldown timer that a fulfilment or a cancel started keeps running.
void Trader::UIUpdatesStopper() {
    StopRoutine("TradeUIUpdates");
    for (platform::RoutineHandle& timer : panelTimers_) {
        StopRoutine(timer);
        timer = {};
    }
}

platform::Routine Trader::TradeUIUpdates() {
    for (;;) {
        TradeUIUpdatesOnce();
        for (int n = 1; n <= 3; ++n)
            if (SlotAt(n).tradeActive) TraderUIUpdateSlot(n);
        co_await traderRefreshTimer1;
    }
}

void Trader::StartCooldownTimer(int n) {
    // One timer a slot: one the panel started gives way, and this one outlives the panel.
    StopRoutine(kTimerNames[n - 1]);
    panelTimers_[static_cast<std::size_t>(n - 1)] = {};
    StartRoutine(kTimerNames[n - 1]);
}
