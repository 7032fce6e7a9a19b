/*
 * Fills the trading-post panel with three trade slots and connects them to Trader. For each slot
 * BuildTrade makes the offer and its buttons, and BuildCover the cooldown cover; the table kSlots
 * says which Trader fields and reward methods belong to the slot. The unlock offers are laid over
 * slots 2 and 3 once these trades exist. Created parts are stored both in the returned view and,
 * where Trader has a field for them, in Trader.
 */
#include "app/scene/TradingPostPanel.h"

#include "app/scene/Drawing.h"
#include "progression/Trader.h"
#include "simulation/AnimalUpgradeSelector.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;

namespace {

constexpr platform::Vec2 kSlotSize{1000.0f, 400.0f};
// Indexed by slot number minus one. Centres are 410 apart and slots 400 high, which leaves a gap
// of 10.
constexpr float kSlotY[3] = {395.0f, -15.0f, -425.0f};
constexpr platform::Color kGemBlue{0.25f, 0.55f, 0.95f, 1.0f};
constexpr platform::Color kCover{0.86f, 0.84f, 0.78f, 1.0f};

using TextField = Text* Trader::*;
using ButtonField = Button* Trader::*;
using ObjectField = ScreenObject* Trader::*;
using Handler = void (Trader::*)();

// Where one slot's parts go on the trading post, and its two reward operations.
struct SlotFields {
    // These are pointers to members, not objects: trader.*f.name picks the field of the given
    // Trader, so one building routine serves three slots whose fields have separate names.
    TextField gemReward, cashReward, asked, owned, timeRemaining, name;
    ButtonField cashButton, gemButton;
    ObjectField trade, cover, picture;
    Handler takeCash, takeGems;
};

// Entries are matched to SlotFields by position alone. Two swapped fields of the same type, such
// as the asked and owned counts, would still compile and show the wrong figure.
const SlotFields kSlots[3] = {
    {&Trader::scienceReward1Display, &Trader::cashReward1Display, &Trader::tradeCount1Display,
     &Trader::currentCount1Display, &Trader::timeRemaining1Display, &Trader::animalName1Display, &Trader::cashButton1,
     &Trader::scienceButton1, &Trader::tradePanel1, &Trader::tradePanelCover1, &Trader::animalImage,
     &Trader::MoneyReward1, &Trader::ScienceReward1},
    {&Trader::scienceReward2Display, &Trader::cashReward2Display, &Trader::tradeCount2Display,
     &Trader::currentCount2Display, &Trader::timeRemaining2Display, &Trader::animalName2Display, &Trader::cashButton2,
     &Trader::scienceButton2, &Trader::tradePanel2, &Trader::tradePanelCover2, &Trader::animalImage2,
     &Trader::MoneyReward2, &Trader::ScienceReward2},
    {&Trader::scienceReward3Display, &Trader::cashReward3Display, &Trader::tradeCount3Display,
     &Trader::currentCount3Display, &Trader::timeRemaining3Display, &Trader::animalName3Display, &Trader::cashButton3,
     &Trader::scienceButton3, &Trader::tradePanel3, &Trader::tradePanelCover3, &Trader::animalImage3,
     &Trader::MoneyReward3, &Trader::ScienceReward3},
};

// A reward button: what it gives above, the amount below.
Button* RewardButton(ScreenObject* trade, const char* name, platform::Vec2 pos, platform::Vec2 size,
                     const char* caption, platform::Color color, Text*& amount) {
    // The button's own caption stays empty because two labels are drawn on it instead; the lower
    // one is returned through `amount` for the reward to be written into.
    Button* b = MakeButton(trade, name, pos, size, "", color);
    b->interactable = false;  // until a trade the species can fulfil is on offer
    Label(b->owner(), "Caption", {0.0f, 28.0f}, {size.x, 40.0f}, caption, 26.0f, Text::Align::Center, kWhite);
    amount = Label(b->owner(), "Amount", {0.0f, -16.0f}, {size.x, 56.0f}, "", 38.0f, Text::Align::Center, kWhite);
    return b;
}

// One slot's trade: the species on the left, the counts in the middle, the buttons on the right.
// Each of its buttons first tells the selector which slot it belongs to.
void BuildTrade(platform::Engine& engine, ScreenObject* slot, int n, Trader& trader, TradeSlotView& v) {
    // Slots are numbered from 1 here and in the selector, but from 0 in the table, so n must be 1
    // to 3.
    const SlotFields& f = kSlots[n - 1];
    v.trade = trader.*f.trade = Box(slot, "Trade", {0.0f, 0.0f}, kSlotSize, kDetail);
    v.selector = engine.Add<AnimalUpgradeSelector>(v.trade);
    v.selector->tradeNumber = n;
    v.picture = Icon(v.trade, "Picture", {-370.0f, 50.0f}, {180.0f, 180.0f}, "");
    trader.*f.picture = v.picture->owner();
    v.name = trader.*f.name = Label(v.trade, "Name", {-370.0f, -110.0f}, {260.0f, 50.0f}, "", 34.0f);
    Label(v.trade, "Wanted", {-20.0f, 150.0f}, {360.0f, 50.0f}, "Animals wanted", 32.0f);
    // The two counts read as one figure: the owned label is right-aligned and ends at x = -100 +
    // 90 = -10, the asked label is left-aligned and starts at 90 - 90 = 0. The slash belongs to
    // the owned text.
    v.owned = trader.*f.owned =
        Label(v.trade, "Owned", {-100.0f, 80.0f}, {180.0f, 70.0f}, "0 /", 44.0f, Text::Align::Right);
    v.asked = trader.*f.asked =
        Label(v.trade, "Asked", {90.0f, 80.0f}, {180.0f, 70.0f}, "0", 44.0f, Text::Align::Left);
    v.cashButton = trader.*f.cashButton =
        RewardButton(v.trade, "TakeCash", {-20.0f, -80.0f}, {340.0f, 120.0f}, "Take Cash", kGreen, v.cashReward);
    // Copied only after the call above, since RewardButton sets v.cashReward while it runs; the
    // gem reward follows the same order.
    trader.*f.cashReward = v.cashReward;
    v.gemButton = trader.*f.gemButton =
        RewardButton(v.trade, "TakeGems", {330.0f, -80.0f}, {300.0f, 120.0f}, "Take Gems", kGemBlue, v.gemReward);
    trader.*f.gemReward = v.gemReward;
    v.cancelButton = MakeButton(v.trade, "Cancel", {330.0f, 120.0f}, {300.0f, 80.0f}, "Cancel Trade", kRed, 30.0f);
    // The listeners capture this pointer itself instead of a reference to `v`, which is part of a
    // view returned by value.
    AnimalUpgradeSelector* selector = v.selector;
    // Added before the reward and cancel listeners, so that the slot is selected by the time they
    // run. TradeCancel depends on this most, as it is called without a slot number, whereas the
    // reward methods are already chosen per slot from the table.
    for (Button* b : {v.cashButton, v.gemButton, v.cancelButton}) b->AddListener([selector] { selector->TradeNumberSelector(); });
    v.cashButton->AddListener([t = &trader, take = f.takeCash] { (t->*take)(); });
    v.gemButton->AddListener([t = &trader, take = f.takeGems] { (t->*take)(); });
    v.cancelButton->AddListener([t = &trader] { t->TradeCancel(); });
}

// The cover of a cooling slot: the time until its next trade.
void BuildCover(ScreenObject* slot, int n, Trader& trader, TradeSlotView& v) {
    const SlotFields& f = kSlots[n - 1];
    // The cover is a sibling of the trade, not its child, so it can be shown while the trade is
    // hidden. It has the slot's full size and starts hidden.
    v.cover = trader.*f.cover = Box(slot, "Cover", {0.0f, 0.0f}, kSlotSize, kCover);
    Label(v.cover, "Caption", {0.0f, 70.0f}, {900.0f, 60.0f}, "Next trade in", 40.0f);
    v.timeRemaining = trader.*f.timeRemaining = Label(v.cover, "TimeRemaining", {0.0f, -30.0f}, {600.0f, 100.0f}, "", 72.0f);
    v.cover->SetActive(false);
}

// An unlock offer over a slot's trade.
ScreenObject* UnlockOffer(ScreenObject* trade, const char* text, const char* price, Button*& button) {
    // As a child of the trade and of the same size, the offer hides the whole trade beneath it,
    // and disappears along with it when the trade is deactivated.
    ScreenObject* offer = Box(trade, "Unlock", {0.0f, 0.0f}, kSlotSize, kPanel);
    Label(offer, "Text", {0.0f, 90.0f}, {900.0f, 60.0f}, text, 44.0f);
    button = MakeButton(offer, "UnlockButton", {0.0f, -60.0f}, {460.0f, 120.0f}, price, kOrange, 40.0f);
    return offer;
}

}  // namespace

// The panel and the trading-post button must exist already: this adds children to both.
TradingPostPanelView BuildTradingPostPanel(platform::Engine& engine, const PanelView& panel, Button& tradingPostButton,
                                           Trader& trader) {
    TradingPostPanelView v;
    v.panel = trader.tradePost = panel.panel;
    for (int n = 1; n <= 3; ++n) {
        TradeSlotView& s = v.slots[static_cast<std::size_t>(n - 1)];
        ScreenObject* slot = Box(v.panel, "Slot" + std::to_string(n), {0.0f, kSlotY[n - 1]}, kSlotSize, kPanel);
        // Behind slot 3's area, seen until slot 2 is unlocked.
        if (n == 3) Label(slot, "Locked", {0.0f, 0.0f}, {900.0f, 60.0f}, "Unlock the second trade first", 40.0f);
        // The trade comes before the cover, so the cover is the later sibling.
        BuildTrade(engine, slot, n, trader, s);
        BuildCover(slot, n, trader, s);
    }
    // Made after the loop because the offer needs the slot's trade as its parent and has to come
    // after the trade's other children to lie over them.
    v.unlock2 = trader.tradeUnlock2 =
        UnlockOffer(v.slots[1].trade, "Unlock a second trade", "Unlock $ 1 Mil", v.unlock2Button);
    trader.tradeUnlock2Button = v.unlock2Button;
    v.unlock2Button->AddListener([t = &trader] { t->UnlockTrade2(); });
    v.unlock3 = trader.tradeUnlock3 =
        UnlockOffer(v.slots[2].trade, "Unlock a third trade", "Unlock $ 1 Bil", v.unlock3Button);
    trader.tradeUnlock3Button = v.unlock3Button;
    v.unlock3Button->AddListener([t = &trader] { t->UnlockTrade3(); });
    // Hiding the third trade also hides its unlock offer, which leaves the "Locked" label of the
    // slot visible.
    v.slots[2].trade->SetActive(false);

    ScreenObject* bar = tradingPostButton.owner();
    // Both icons take the same spot on the button, so only one should be active at a time; the
    // black one is shown at the start.
    v.iconBlack = trader.tradeIconBlack = Icon(bar, "TradeIconBlack", {38.0f, 38.0f}, {30.0f, 30.0f}, "emoji:⚫")->owner();
    v.iconOrange = trader.tradeIconOrange = Icon(bar, "TradeIconOrange", {38.0f, 38.0f}, {30.0f, 30.0f}, "emoji:🟠")->owner();
    v.iconOrange->SetActive(false);
    return v;
}

}  // namespace app
