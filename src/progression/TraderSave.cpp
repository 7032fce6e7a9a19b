/*
 * Moves the trading post between the live Trader and the save record, and returns it to its
 * unbought state for a new game or a zoo sale. A load has an order: LoadPost sets the static open
 * flag that LoadSlots tests, and LoadTradeCounts supplies slot 1's asked count before LoadSlots
 * refreshes that slot's texts. Slot 2 is handled only under an open post and slot 3 only under an
 * unlocked slot 2, with the same nesting in save and load. NewGame and Sale share ClosedLook for
 * the screen and clear the state themselves.
 */
#include "progression/TraderSave.h"

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveValues.h"
#include "platform/SceneHelpers.h"
#include "progression/Trader.h"

using persistence::Checked;
using platform::Show;

namespace {

// The closed post's look: the first bottom button, slot 1 and slot 2 open to view, slots 2 and 3
// behind their unlock covers, no slot waiting out its timer.
void ClosedLook(Trader* trader) {
    if (!trader) return;
    Show(trader->tradeBottomButton1, true);
    Show(trader->tradeBottomButton2, false);
    Show(trader->tradePanelCover1, false);
    Show(trader->tradePanelCover2, false);
    Show(trader->tradePanelCover3, false);
    Show(trader->tradePanel1, true);
    Show(trader->tradePanel2, true);
    // Slot 3's panel stays out of sight until slot 2 is bought: UnlockTrade2 shows it, and the
    // unlock cover set below is then already in place.
    Show(trader->tradePanel3, false);
    Show(trader->tradeUnlock2, true);
    Show(trader->tradeUnlock3, true);
}

}  // namespace

namespace TraderSave {

// ---------------------------------------------------------------------------------------------
// Save copy

void CopyTo(persistence::PlayerData& d, const SaveLoad& s) {
    const Trader& t = *s.trader;
    d.tradePostOpen = Trader::tradePostOpen;
    // For a closed post the slot fields of the record keep what they held; LoadSlots skips them by
    // the same flag.
    if (Trader::tradePostOpen) {
// The start time saved is the moment the next trade may be offered, not the time left, so a
// cooldown goes on while the game is closed.
#define SAVE_TRADE_SLOT(n)                         \
    d.tradeActive##n = t.tradeActive##n;           \
    d.randomTradeAnimal##n = t.randomAnimal##n;    \
    d.tradeCount##n = t.tradeCount##n;             \
    d.tradeStartTime##n = t.tradeStartTime##n;     \
    d.tradeTimerActive##n = t.tradeTimerActive##n; \
    d.randomDif##n = t.randomDif##n;               \
    d.cashReward##n = t.cashReward##n;             \
    d.gemReward##n = t.scienceReward##n;
        d.tradeCount = t.tradeCount;
        SAVE_TRADE_SLOT(1)
        if (t.trade2Unlocked) {
            SAVE_TRADE_SLOT(2)
            d.trade2Unlocked = t.trade2Unlocked;
            if (t.trade3Unlocked) {
                SAVE_TRADE_SLOT(3)
                d.trade3Unlocked = t.trade3Unlocked;
            }
        }
#undef SAVE_TRADE_SLOT
    }
    // Outside the branch because the count is for a lifetime, so it is saved for a closed post
    // too.
    d.cancelledTradeCount = t.cancelledTradeCount;
}

// ---------------------------------------------------------------------------------------------
// Load

void LoadPost(const persistence::PlayerData& R, SaveLoad& s) {
    Trader::tradePostOpen = R.tradePostOpen;
    s.trader->cancelledTradeCount = R.cancelledTradeCount;
}

void LoadTradeCounts(const persistence::PlayerData& R, SaveLoad& s) {
    // Slots 2 and 3 get their counts in LoadSlots, once their unlock flags are known.
    s.trader->tradeCount1 = R.tradeCount1;
    s.trader->tradeCount = R.tradeCount;
}

void LoadSlots(const persistence::PlayerData& R, SaveLoad& s) {
    if (!Trader::tradePostOpen) return;
    Trader* trader = s.trader;
// One trade slot from the record: a slot waiting out its timer shows its cover, any other its offer
// and rewards; `beforeCover` runs just before that choice.
#define LOAD_TRADE_SLOT(n, refresh, beforeCover)                                              \
    trader->tradeActive##n = R.tradeActive##n;                                                \
    trader->tradeTimerActive##n = R.tradeTimerActive##n;                                      \
    trader->randomAnimal##n = Checked("randomTradeAnimal" #n, R.randomTradeAnimal##n, 0, 39); \
    trader->tradeStartTime##n = R.tradeStartTime##n;                                          \
    beforeCover;                                                                              \
    if (trader->tradeTimerActive##n) {                                                        \
        Show(trader->tradePanelCover##n, true);                                               \
        Show(trader->tradePanel##n, false);                                                   \
    } else {                                                                                  \
        Show(trader->tradePanel##n, true);                                                    \
        Show(trader->tradePanelCover##n, false);                                              \
        trader->cashReward##n = R.cashReward##n;                                              \
        trader->scienceReward##n = R.gemReward##n;                                            \
        trader->refresh();                                                                    \
    }
    // The extra parentheses make the two Show calls one macro argument; without them the comma
    // between would split it in two.
    LOAD_TRADE_SLOT(1, TraderUIUpdate,
                    (Show(trader->tradeBottomButton1, false), Show(trader->tradeBottomButton2, true)))
    trader->trade2Unlocked = R.trade2Unlocked;
    // The flag is set before the slot is loaded, since TraderUIUpdateSlot returns early for a slot
    // 2 or 3 that is not open.
    if (trader->trade2Unlocked) {
        trader->tradeCount2 = R.tradeCount2;
        // The second slot opens and shows the third behind its unlock cover.
        LOAD_TRADE_SLOT(2, TraderUIUpdate2, (Show(trader->tradeUnlock2, false), Show(trader->tradePanel3, true)))
        trader->trade3Unlocked = R.trade3Unlocked;
        if (trader->trade3Unlocked) {
            trader->tradeCount3 = R.tradeCount3;
            LOAD_TRADE_SLOT(3, TraderUIUpdate3, Show(trader->tradeUnlock3, false))
        }
    }
#undef LOAD_TRADE_SLOT
    // Started last, when the slots already hold the record's offers; a closed post has returned
    // above and does not get here.
    trader->TradeAvailableCheckerStart();
}

// ---------------------------------------------------------------------------------------------
// New game

void NewGame(SaveLoad& s) {
    Trader& t = *s.trader;
    Trader::tradePostOpen = false;
    t.cancelledTradeCount = 0;
    ClosedLook(&t);
    // A timer flag left set would make NewTrade return at once, leaving the slot without an offer.
    // Old counts and rewards may stay: CanFulfil needs tradeActive, and the next roll overwrites
    // them.
    t.tradeActive1 = t.tradeTimerActive1 = false;
    t.randomAnimal1 = 0;
    t.tradeCount = 0;
    t.tradeActive2 = t.tradeTimerActive2 = t.trade2Unlocked = false;
    t.randomAnimal2 = 0;
    t.tradeActive3 = t.tradeTimerActive3 = t.trade3Unlocked = false;
    t.randomAnimal3 = 0;
}

// ---------------------------------------------------------------------------------------------
// Zoo sale

void Sale(SaveLoad& s) {
    // The flag is static, so the post closes even when there is no trader to reset.
    Trader::tradePostOpen = false;
    Trader* t = s.trader;
    if (!t) return;
    t->tradeActive1 = t->tradeActive2 = t->tradeActive3 = false;
    t->randomAnimal1 = t->randomAnimal2 = t->randomAnimal3 = 0;
    t->trade2Unlocked = t->trade3Unlocked = false;
    ClosedLook(t);
}

}  // namespace TraderSave
