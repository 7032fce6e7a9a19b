/*
 * Fills three gift panels that were built beforehand and hands the parts that change at run time
 * to Events. Events receives the amount texts, gem pictures and ad buttons as pointers, while the
 * listeners call back into Events to pay a gift or into UIManager to slide a panel away. The
 * panels, Events and UIManager must therefore outlive the buttons.
 */
#include "app/scene/GiftClaims.h"

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "progression/Events.h"

namespace app {

using platform::Button;
using platform::ScreenObject;

namespace {

constexpr platform::Vec2 kClaimSize{420.0f, 120.0f};
constexpr platform::Color kGemBlue{0.25f, 0.55f, 0.95f, 1.0f};

// A gem layout: a gem picture beside the amount, hidden until a gift pays gems.
ScreenObject* GemLayout(ScreenObject* panel) {
    // The gem lies inside the left part of the 700 wide amount label, which starts at x = -350;
    // the gem covers -250 to -150.
    ScreenObject* gem = Icon(panel, "GemLayout", {-200.0f, 60.0f}, {100.0f, 100.0f}, "emoji:💎")->owner();
    gem->SetActive(false);
    return gem;
}

}  // namespace

GiftClaimsView BuildGiftClaims(const GiftPanelsView& panels, Events& events, UIManager& ui) {
    GiftClaimsView v;
    ScreenObject* free = panels.freeGift.panel;
    events.freeGiftPanel = free;
    // The amount starts empty; Events holds the text so that it can be filled when the gift is
    // known.
    events.freeGiftAmountDisplay = Label(free, "Amount", {0.0f, 60.0f}, {700.0f, 100.0f}, "", 64.0f);
    events.freeGiftPanelGem = GemLayout(free);
    v.freeGiftClaim = MakeButton(free, "Claim", {0.0f, -200.0f}, kClaimSize, "Claim", kGreen);
    v.freeGiftClaim->AddListener([&events] { events.freeGiftFunction(); });

    ScreenObject* ad = panels.freeGiftAd.panel;
    events.freeGiftPanelAd = ad;
    events.videoAdText = Label(ad, "VideoAdText", {0.0f, 180.0f}, {800.0f, 70.0f}, "Watch a Video to Earn", 44.0f);
    events.freeGiftAmountDisplay2 = Label(ad, "Amount", {0.0f, 60.0f}, {700.0f, 100.0f}, "", 64.0f);
    events.freeGiftPanelGem2 = GemLayout(ad);
    // The two choices are 420 wide and centred at -220 and 220, leaving a gap of 20 between them.
    v.adWatchYes = MakeButton(ad, "WatchYes", {-220.0f, -200.0f}, kClaimSize, "Watch", kGreen);
    v.adWatchYes->AddListener([&events] { events.freeGiftAdBoolChange(); });
    v.adWatchNo = MakeButton(ad, "WatchNo", {220.0f, -200.0f}, kClaimSize, "No Thanks", kRed);
    // Declining uses the same slide-out as the ad panel's close button, and calls nothing on
    // Events.
    v.adWatchNo->AddListener([&ui] { ui.panelIsHiddenTrue10(); });
    // Both claim buttons occupy the same place, so at most one should be showing; they start
    // hidden and run the same Events method.
    v.adGemClaim = MakeButton(ad, "GemClaim", {0.0f, -200.0f}, kClaimSize, "Claim", kGemBlue);
    v.adCashClaim = MakeButton(ad, "CashClaim", {0.0f, -200.0f}, kClaimSize, "Claim", kGreen);
    for (Button* claim : {v.adGemClaim, v.adCashClaim}) {
        claim->owner()->SetActive(false);
        claim->AddListener([&events] { events.freeGiftAdFunction(); });
    }
    // Events gets the owning objects rather than the buttons, since showing and hiding works on
    // the object.
    events.adWatchYes = v.adWatchYes->owner();
    events.adWatchNo = v.adWatchNo->owner();
    events.adGemClaim = v.adGemClaim->owner();
    events.adCashClaim = v.adCashClaim->owner();

    ScreenObject* daily = panels.dailyGift.panel;
    events.dailyGiftPanel = daily;
    Label(daily, "Amount", {0.0f, 60.0f}, {700.0f, 100.0f}, "x 5", 64.0f);
    v.dailyGiftClaim = MakeButton(daily, "Claim", {0.0f, -200.0f}, kClaimSize, "Claim", kGreen);
    // The daily-gift panel slides away once its gift is paid.
    v.dailyGiftClaim->AddListener([&events, &ui] {
        events.DailyGiftFunction();
        ui.panelIsHiddenTrue11();
    });
    return v;
}

}  // namespace app
