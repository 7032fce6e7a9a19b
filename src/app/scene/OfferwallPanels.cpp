/*
 * Sets up the offerwall service, its offers panel, the button on the boosts panel that leads there
 * and the message for a failed connection. Boosts gets both the service and the message panel, and
 * the open button goes through Boosts rather than straight to the service. The service must exist
 * before the offers panel, whose rows come from its offers, and it receives the finished panel and
 * balance text afterwards.
 */
#include "app/scene/OfferwallPanels.h"

#include "app/scene/Drawing.h"
#include "platform/DataFolder.h"
#include "platform/Offerwall.h"
#include "platform/Settings.h"
#include "progression/Boosts.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

constexpr platform::Color kGemBlue{0.25f, 0.55f, 0.95f, 1.0f};
constexpr platform::Color kOfferColour{0.20f, 0.30f, 0.55f, 1.0f};

// The offers panel: heading, balance, one row per offer, a note and the close control.
void BuildOffersPanel(ScreenObject& root, platform::Offerwall& service, OfferwallView& v) {
    v.panel = Box(&root, "OfferwallPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, kFullPanel);
    Label(v.panel, "Heading", {0.0f, 700.0f}, {1000.0f, 100.0f}, "Offerwall", 72.0f);
    Icon(v.panel, "Gem", {0.0f, 520.0f}, {180.0f, 180.0f}, "emoji:💎");
    v.balance = Label(v.panel, "Balance", {0.0f, 360.0f}, {1000.0f, 70.0f}, "", 42.0f);
    // Stops at the shorter of the two lists: offers beyond the view's buttons get no row, and
    // buttons beyond the offers are not made. The rows are built once, from the offers the service
    // holds at this moment.
    for (std::size_t k = 0; k < v.offerButtons.size() && k < service.offers.size(); ++k) {
        const platform::Offerwall::Offer& offer = service.offers[k];
        // Rows are 170 high and 200 apart, with centres at 180, -20, -220 and so on, which leaves
        // 30 units between them.
        const float y = 180.0f - 200.0f * static_cast<float>(k);
        ScreenObject* row = Box(v.panel, "Offer" + std::to_string(k + 1), {0.0f, y}, {960.0f, 170.0f}, kDetail);
        Label(row, "Text", {-150.0f, 0.0f}, {600.0f, 150.0f}, offer.text, 38.0f, Text::Align::Left);
        v.offerButtons[k] = MakeButton(row, "Complete", {300.0f, 0.0f}, {300.0f, 120.0f},
                                       "+" + std::to_string(offer.units) + " Points", kGemBlue, 36.0f);
        // The listener keeps the offer's index, not the offer, so the order of the service's
        // offers must stay as it was when the rows were built.
        v.offerButtons[k]->AddListener([s = &service, k] { s->CompleteOffer(k); });
    }
    Label(v.panel, "Note", {0.0f, -460.0f}, {1000.0f, 120.0f},
          "Every point becomes one gem in your zoo within a few seconds.", 36.0f);
    v.closeButton = MakeButton(v.panel, "Close", {0.0f, -650.0f}, {400.0f, 120.0f}, "Close", kGreen, 40.0f);
    // Closing goes through the service, which holds this panel, instead of hiding the panel here.
    v.closeButton->AddListener([s = &service] { s->CloseOfferwall(); });
    v.panel->SetActive(false);
}

}  // namespace

OfferwallView BuildOfferwall(platform::Engine& engine, ScreenObject& root, const PanelView& boostsPanel,
                             Boosts& boosts) {
    OfferwallView v;
    v.service = engine.Add<platform::Offerwall>(root.AddChild("OfferwallService"));
    // The second argument is true when the data folder reports no problem.
    v.service->Connect(platform::Settings::Get("offerwall.sdkKey"), platform::DataFolderProblem().empty());
    boosts.offerwall = v.service;

    v.openButton = MakeButton(boostsPanel.panel, "OfferwallButton", {0.0f, -650.0f}, {700.0f, 110.0f},
                              "Earn Free Gems: Offerwall", kGemBlue, 40.0f);
    // Boosts is captured by reference and must outlive the button.
    v.openButton->AddListener([&boosts] { boosts.TapJoyOfferWallOpen(); });
    BuildOffersPanel(root, *v.service, v);
    v.service->panel = v.panel;
    v.service->balanceText = v.balance;

    // Boosts and the view share this one panel. Its close button hides it directly, without going
    // through the service.
    v.noConnectionPanel = boosts.tapjoyNoInternetPanel =
        MessagePanel(&root, "OfferwallNoConnectionPanel", "The offerwall cannot be reached.\nPlease try again later.");
    v.noConnectionClose = MessageButton(v.noConnectionPanel, "Close", "Close", -150.0f);
    v.noConnectionClose->AddListener([p = v.noConnectionPanel] { p->SetActive(false); });
    return v;
}

}  // namespace app
