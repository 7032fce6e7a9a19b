/*
 * Builds the open-zoo and trading-post signs and the dimmed overlay behind them, and stores their
 * parts in UIManager. The overlay is made first, so the signs lie in front of it and their buttons
 * stay within reach. A tap beside a sign lands on the overlay, which calls ClickOffFunction.
 */
#include "app/scene/Signs.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"
#include "progression/Trader.h"

namespace app {

using platform::ScreenObject;

namespace {

constexpr platform::Vec2 kSignPosition{0.0f, -430.0f};
constexpr platform::Vec2 kSignSize{1000.0f, 300.0f};

// A sign: its text and its buy button.
PanelParts Sign(ScreenObject& root, const char* name, const char* heading, const char* text) {
    PanelParts p = MakePanel(&root, name, heading, kSignPosition, kSignSize, "PanelIsHidden2");
    // The text spans x -480 to 80 and the buy button 150 to 450, so the two stay apart.
    Label(p.root, "Text", {-200.0f, -40.0f}, {560.0f, 120.0f}, text, 34.0f);
    return p;
}

}  // namespace

SignsView BuildSigns(ScreenObject& root, UIManager& ui, Trader& trader) {
    SignsView v;
    ScreenObject* clickOff = Box(&root, "ClickOff", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.0f, 0.0f, 0.0f, 0.35f});
    v.clickOff = clickOff->AddButton();
    v.clickOff->AddListener([u = &ui] { u->ClickOffFunction(); });
    // Must start hidden, because it covers the full screen and would catch the taps meant for what
    // lies below.
    clickOff->SetActive(false);
    ui.clickOff = clickOff;

    const PanelParts zoo = Sign(root, "OpenZooSign", "Open Your Zoo", "Let visitors in: they pay for every second they stay");
    v.openZoo.sign = ui.openZooPanel1 = zoo.root;
    ui.openZooPanel = zoo.animator;
    // Gets no listener here, unlike the trading post's button.
    v.openZoo.openButton = MakeButton(zoo.root, "OpenButton", {300.0f, -40.0f}, {300.0f, 100.0f}, "Open $ 200", kOrange);
    ui.openZooButton = v.openZoo.openButton;

    const PanelParts post =
        Sign(root, "TradingPostSign", "Open a Trading Post", "Trade batches of animals for cash and gems");
    v.tradingPost.sign = ui.openTradingPostPanel1 = post.root;
    ui.openTradingPostPanel = post.animator;
    v.tradingPost.buyButton =
        MakeButton(post.root, "BuyButton", {300.0f, -40.0f}, {300.0f, 100.0f}, "Open $ 50,000", kOrange, 32.0f);
    v.tradingPost.buyButton->AddListener([t = &trader] { t->openTradePost(); });
    ui.openTradePostButton = v.tradingPost.buyButton;
    return v;
}

}  // namespace app
