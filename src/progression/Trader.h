#pragma once
// The trading post: bought with cash for the current zoo, it offers up to three trades at a time,
// one a slot. Each asks for a batch of one owned species and pays a cash or a gem reward, the
// player's choice. Slot 1 opens with the post, slots 2 and 3 are bought (slot 3 once slot 2 is).
// A fulfilled or cancelled trade's slot cools down for 4 hours, counted down on its cover, and then
// offers a new trade; a cooldown that ran out while the game was closed ends at the next start.
// The trade-available icon on the bottom bar turns orange while a trade on offer can be fulfilled.
//
// A slot is open when the post is bought (slot 1) or the slot is unlocked (slots 2 and 3), and is
// in one of three states: offering (tradeActiveN), cooling down (tradeTimerActiveN) or free.
#include <array>
#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Image.h"
#include "platform/Routine.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

class Achievements;
class Boosts;
class Help;
class ItemManager;
class Money;
class RareAnimals;
class UIManager;
class UIUpdates;

class Trader : public platform::Component {
public:
    // Each slot's labels: gem reward, cash reward, asked count, owned count, cooldown left, species.
    platform::Text *scienceReward1Display = nullptr, *cashReward1Display = nullptr, *tradeCount1Display = nullptr,
                   *currentCount1Display = nullptr, *timeRemaining1Display = nullptr, *animalName1Display = nullptr;
    platform::Text *scienceReward2Display = nullptr, *cashReward2Display = nullptr, *tradeCount2Display = nullptr,
                   *currentCount2Display = nullptr, *timeRemaining2Display = nullptr, *animalName2Display = nullptr;
    platform::Text *scienceReward3Display = nullptr, *cashReward3Display = nullptr, *tradeCount3Display = nullptr,
                   *currentCount3Display = nullptr, *timeRemaining3Display = nullptr, *animalName3Display = nullptr;
    std::vector<ItemManager*> animal;  // the 40 species rows
    UIManager* uiManager = nullptr;
    UIUpdates* uiUpdates = nullptr;
    RareAnimals* rareAnimals = nullptr;
    Boosts* boosts = nullptr;

    int randomAnimal1 = 0, randomAnimal2 = 0, randomAnimal3 = 0;  // the species each slot asks for
    int randomDif1 = 0, randomDif2 = 0, randomDif3 = 0;           // each slot's difficulty roll, 1 to 5
    // The asked counts; a fulfilled or cancelled trade's is set out of reach.
    int tradeCount1 = 0, tradeCount2 = 0, tradeCount3 = 0;
    float scienceReward1 = 0, scienceReward2 = 0, scienceReward3 = 0;  // always whole
    float cashReward1 = 0, cashReward2 = 0, cashReward3 = 0;
    // difK_N: slot N's value for roll K (the sixth is never set or read).
    float dif1_1 = 0, dif2_1 = 0, dif3_1 = 0, dif4_1 = 0, dif5_1 = 0, dif6_1 = 0;
    float dif1_2 = 0, dif2_2 = 0, dif3_2 = 0, dif4_2 = 0, dif5_2 = 0, dif6_2 = 0;
    float dif1_3 = 0, dif2_3 = 0, dif3_3 = 0, dif4_3 = 0, dif5_3 = 0, dif6_3 = 0;
    float dif3_1Fix = 0, dif3_2Fix = 0, dif3_3Fix = 0;  // the unscaled base of each slot's last roll (not read)
    bool tradeActive1 = false, tradeActive2 = false, tradeActive3 = false;

#define CLASS_FIELDS_LIST "progression/TraderFields.inc"
#include "platform/ClassFields.inc"
    // The scene's save-load reset list still calls this name; ResetStatics resets every field.
    static void ResetSavedStatics() { ResetStatics(); }

    bool tradeTimerActive1 = false, tradeTimerActive2 = false, tradeTimerActive3 = false;
    int tradeCount = 0;  // carried through the save, cleared by a new game, otherwise unchanged
    bool trade2Unlocked = false, trade3Unlocked = false;
    int i = 0;  // not used
    platform::Button *cashButton1 = nullptr, *scienceButton1 = nullptr, *cashButton2 = nullptr,
                     *scienceButton2 = nullptr, *cashButton3 = nullptr, *scienceButton3 = nullptr;
    platform::ScreenObject *tradePanel1 = nullptr, *tradePanelCover1 = nullptr;
    // The bottom bar's two entries of the post: its sign before purchase, the post after.
    platform::ScreenObject *tradeBottomButton1 = nullptr, *tradeBottomButton2 = nullptr;
    platform::ScreenObject* tradePost = nullptr;  // the post's panel (not used by the rules)
    platform::ScreenObject* tradeUnlock2 = nullptr;
    platform::Button* tradeUnlock2Button = nullptr;
    platform::ScreenObject *tradePanel2 = nullptr, *tradePanelCover2 = nullptr;
    platform::ScreenObject* tradeUnlock3 = nullptr;
    platform::Button* tradeUnlock3Button = nullptr;
    platform::ScreenObject *tradePanel3 = nullptr, *tradePanelCover3 = nullptr;
    platform::ScreenObject* clickOff = nullptr;  // the click-off overlay (not used by the rules)
    platform::ScreenObject *animalImage = nullptr, *animalImage2 = nullptr, *animalImage3 = nullptr;
    // Per slot: when its last trade ended, and when its next may be offered (4 hours later).
    platform::DateTime tradeCompleteTime1, tradeStartTime1, tradeCompleteTime2, tradeStartTime2, tradeCompleteTime3,
        tradeStartTime3;
    platform::TimeSpan timeRemaining1, timeRemaining2, timeRemaining3;
    platform::Image *myImageComponent1 = nullptr, *myImageComponent2 = nullptr, *myImageComponent3 = nullptr;
    Money* money = nullptr;
    Help* help = nullptr;
    Achievements* achievements = nullptr;
    platform::Wait traderRefreshTimer1{1.0f};
    platform::Wait traderRefreshTimer5{5.0f};
    platform::ScreenObject *tradeIconBlack = nullptr, *tradeIconOrange = nullptr;  // the trade-available icon
    bool tradeAvailableBool = false;  // the icon check's result, during its step only
    int cancelledTradeCount = 0;      // lifetime

    Trader();
    // Caches the slots' image widgets and ends the cooldowns that ran out while the game was closed.
    void Start() override;

    // Buying the post and its slots (Trader.cpp).
    void openTradePost();
    void UnlockTrade2();
    void UnlockTrade3();
    // Rolls a new trade for the slot, unless it is cooling down.
    void NewTrade1() { NewTrade(1); }
    void NewTrade2() { NewTrade(2); }
    void NewTrade3() { NewTrade(3); }
    // Rolls trades for the free open slots; refreshes counts, reward and unlock buttons, covers.
    void TradeUIUpdatesOnce();
    // One slot's texts and picture, while the post panel is open.
    void TraderUIUpdate() { TraderUIUpdateSlot(1); }
    void TraderUIUpdate2() { TraderUIUpdateSlot(2); }
    void TraderUIUpdate3() { TraderUIUpdateSlot(3); }
    // The open post panel's refreshers: started as it opens, stopped as it closes.
    void UIUpdatesStarter();
    void UIUpdatesStopper();
    platform::Routine TradeUIUpdates();

    // Fulfilling, cancelling and cooling down (TradeFulfilment.cpp).
    void MoneyReward1() { MoneyReward(1); }
    void MoneyReward2() { MoneyReward(2); }
    void MoneyReward3() { MoneyReward(3); }
    void ScienceReward1() { ScienceReward(1); }
    void ScienceReward2() { ScienceReward(2); }
    void ScienceReward3() { ScienceReward(3); }
    // Cancels the trade of the slot the pressed slot's buttons named (AnimalUpgradeSelector).
    void TradeCancel();
    // "NewTradeTimer1" to "NewTradeTimer3": slot N's cooldown, counted down while the panel is open.
    platform::Routine NewTradeTimer(int n);
    void TradeRenewChecker();
    void TradeAvailableCheckerStart();
    platform::Routine TradeAvailableChecker();
    // The Ogre's rises of the trades on offer: at its purchase, and at each level-up.
    void OgreInitialUnlock();
    void TradeRewardFromRareAnimalUpdate();

    // The share of the asked animals' value a trade pays in cash, with the Ogre's cash bonus.
    static float CashShare(float cashBonus) { return cashBonus + 1.5f; }

    // The asked count of a fulfilled or cancelled trade: no species holds it.
    static constexpr int kTradeDone = 1000000000;
    static constexpr float kPostPrice = 50000.0f;
    static constexpr float kSlot2Price = 1000000.0f;
    static constexpr float kSlot3Price = 1000000000.0f;

private:
    // One slot's fields, addressed by slot number.
    struct Slot {
        int n;
        platform::Text *&scienceRewardDisplay, *&cashRewardDisplay, *&tradeCountDisplay, *&currentCountDisplay,
            *&timeRemainingDisplay, *&animalNameDisplay;
        int &randomAnimal, &randomDif, &tradeCount;
        float &scienceReward, &cashReward;
        std::array<float*, 5> dif;  // the values for rolls 1 to 5
        float& difFix;
        bool &tradeActive, &tradeTimerActive;
        platform::Button *&cashButton, *&scienceButton;
        platform::ScreenObject *&tradePanel, *&tradePanelCover, *&animalImage;
        platform::DateTime &tradeCompleteTime, &tradeStartTime;
        platform::TimeSpan& timeRemaining;
        platform::Image*& imageComponent;
    };
    Slot SlotAt(int n);
    bool SlotOpen(int n) const;
    ItemManager* AskedSpecies(const Slot& s) const;
    // The species holds the slot's asked count.
    bool CanFulfil(const Slot& s) const;

    void NewTrade(int n);
    void TraderUIUpdateSlot(int n);
    void WriteRewards(const Slot& s);
    // Each trade on offer pays what it would if rolled with the Ogre's bonuses now in force
    // instead of the ones given.
    void RaiseTradesOnOffer(float oldCashBonus, float oldGemBonus);
    void ShowCooling(const Slot& s, bool cooling);
    void MoneyReward(int n);
    void ScienceReward(int n);
    void TakeAskedAnimals(const Slot& s);
    // What a fulfilment and a cancel share: the slot cools down from now on, then its timer
    // starts, the slots refresh and its asked count goes out of reach.
    void EndTrade(Slot& s);
    void FinishTrade(Slot& s, bool counted);
    void StartCooldownTimer(int n);

    // The cooldown timers the panel's opening started, stopped by their handles as it closes.
    std::array<platform::RoutineHandle, 3> panelTimers_{};
};
