/*
 * Builds the full-screen panel for selling the zoo and binds it to Stats and UIManager. The labels
 * are created here, many of them empty, and their pointers are stored in Stats, which is how the
 * figures can be filled in later. A sale takes two presses: the button on the panel calls an
 * AreYouSure method of Stats, and the yes button of the matching confirmation calls the Confirm
 * method. The confirmations are built last, so that they lie over the lines and buttons of the
 * panel. The panel and both confirmations start hidden.
 */
#include "app/scene/SellZooPanel.h"

#include <string>

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "simulation/Stats.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// The value and fossil lines; the T-Rex bonus and the total show only while the T-Rex is owned.
void BuildValueLines(ScreenObject* panel, Stats& stats) {
    // The rows below share one grid: a caption centred at x -220 and a figure at 220, both 420
    // wide, so they span -430 to -10 and 10 to 430 and leave a gap of 20 between them. Rows are 90
    // apart, from y 540 down to 270.
    Label(panel, "Explanation", {0.0f, 700.0f}, {1000.0f, 160.0f},
          "Sell your zoo for fossils and start again with $150.\nGems, fossils and rare animals stay yours.", 32.0f);
    Label(panel, "ValueCaption", {-220.0f, 540.0f}, {420.0f, 70.0f}, "Zoo Value", 40.0f, Text::Align::Left);
    stats.sellZooCurrentValueText =
        Label(panel, "ZooValue", {220.0f, 540.0f}, {420.0f, 70.0f}, "", 44.0f, Text::Align::Right);
    Label(panel, "FossilCaption", {-220.0f, 450.0f}, {420.0f, 70.0f}, "Fossils", 40.0f, Text::Align::Left);
    stats.sellZooFossilAmountText =
        Label(panel, "Fossils", {220.0f, 450.0f}, {420.0f, 70.0f}, "", 44.0f, Text::Align::Right);
    // For the bonus and the total, Stats gets the objects of both the caption and the figure.
    // Hiding such a row takes both, since they are separate labels.
    stats.tRexBonusTextObject2 =
        Label(panel, "TRexCaption", {-220.0f, 360.0f}, {420.0f, 70.0f}, "T-Rex Bonus", 40.0f, Text::Align::Left)
            ->owner();
    stats.tRexBonusText =
        Label(panel, "TRexBonus", {220.0f, 360.0f}, {420.0f, 70.0f}, "", 44.0f, Text::Align::Right, kGreen);
    stats.tRexBonusTextObject = stats.tRexBonusText->owner();
    stats.totalSellZooFossilAmountTextObject2 =
        Label(panel, "TotalCaption", {-220.0f, 270.0f}, {420.0f, 70.0f}, "Total Fossils", 40.0f, Text::Align::Left)
            ->owner();
    stats.totalSellZooFossilAmountText =
        Label(panel, "TotalFossils", {220.0f, 270.0f}, {420.0f, 70.0f}, "", 48.0f, Text::Align::Right);
    stats.totalSellZooFossilAmountTextObject = stats.totalSellZooFossilAmountText->owner();
    // Two fields of Stats reach this one label: the Text here for its wording, and its owner
    // object below for showing or hiding it.
    stats.sellZooCurrentValueDisplay =
        Label(panel, "Requirement", {0.0f, 160.0f}, {1000.0f, 70.0f}, "", 36.0f, Text::Align::Center, kRed);
    stats.sellZooRequirementText = stats.sellZooCurrentValueDisplay->owner();
    stats.sellZooChallengeActiveText =
        Label(panel, "ChallengeNotice", {0.0f, 90.0f}, {1000.0f, 60.0f},
              "A zoo challenge is running: finish it before you sell", 32.0f, Text::Align::Center, kRed)
            ->owner();
    // The notice has its full wording from the start, so it must be hidden until it applies.
    stats.sellZooChallengeActiveText->SetActive(false);
}

void BuildSaleButtons(ScreenObject* panel, Stats& stats) {
    stats.sellZooButton = MakeButton(panel, "Sell", {0.0f, -60.0f}, {600.0f, 120.0f}, "Sell Zoo", kGreen, 44.0f);
    stats.sellZooButton->AddListener([s = &stats] { s->SellZooAreYouSure(); });
    // The button's own caption stays empty because the text and the gem are added as children. The
    // text spans -280 to 160 and the gem 190 to 250, which fits the button's half width of 300.
    stats.tradeGemsForFossilsButton =
        MakeButton(panel, "SellDouble", {0.0f, -210.0f}, {600.0f, 120.0f}, "", kOrange, 40.0f);
    ScreenObject* doubleSale = stats.tradeGemsForFossilsButton->owner();
    Label(doubleSale, "Caption", {-60.0f, 0.0f}, {440.0f, 100.0f}, "Double Fossils  60", 40.0f, Text::Align::Center,
          kWhite);
    Icon(doubleSale, "GemIcon", {220.0f, 0.0f}, {60.0f, 60.0f}, "emoji:💎");
    stats.tradeGemsForFossilsButton->AddListener([s = &stats] { s->TradeGemsForFossilsAreYouSure(); });
}

// What BuildConfirmation hands back. The yes button comes without a listener, so the caller has to
// bind it; the no button is already bound.
struct Confirmation {
    ScreenObject* panel = nullptr;
    platform::Button* yes = nullptr;
    platform::Button* no = nullptr;
};

// A confirmation over the sell panel: the page behind it dimmed (and out of reach), a dark box
// with its question, a yes button for the caller to bind, and a no button that takes the
// confirmation away.
Confirmation BuildConfirmation(ScreenObject* parent, const std::string& name, Text*& question) {
    Confirmation c;
    // Takes the parent's size, so the dimming covers the whole of the panel it is built on.
    c.panel = Box(parent, name, {0.0f, 0.0f}, parent->size, {0.0f, 0.0f, 0.0f, 0.55f});
    ScreenObject* box = Box(c.panel, "Box", {0.0f, -100.0f}, {900.0f, 560.0f}, kBar);
    // Written through the reference, so the caller's own pointer, here a field of Stats, ends up
    // at this label. The question starts empty and needs its text before the confirmation is
    // shown.
    question = Label(box, "Message", {0.0f, 110.0f}, {840.0f, 260.0f}, "", 38.0f, Text::Align::Center, kWhite);
    c.yes = MakeButton(box, "Yes", {-200.0f, -170.0f}, {300.0f, 110.0f}, "Sell", kGreen, 42.0f);
    c.no = MakeButton(box, "No", {200.0f, -170.0f}, {300.0f, 110.0f}, "Cancel", kRed, 42.0f);
    c.no->AddListener([panel = c.panel] { panel->SetActive(false); });
    c.panel->SetActive(false);
    return c;
}

}  // namespace

SellZooPanelView BuildSellZooPanel(ScreenObject& root, Stats& stats, UIManager& uiManager) {
    SellZooPanelView v;
    v.panel = Box(&root, "SellZooPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, kFullPanel);
    uiManager.sellZooPanel = v.panel;
    Label(v.panel, "Heading", {-80.0f, 880.0f}, {800.0f, 90.0f}, "Sell Your Zoo", 56.0f);
    v.closeButton = MakeButton(v.panel, "Close", {440.0f, 880.0f}, {150.0f, 90.0f}, "Close", kRed);
    v.closeButton->AddListener([u = &uiManager] { u->SellZooPanelClose(); });
    BuildValueLines(v.panel, stats);
    BuildSaleButtons(v.panel, stats);

    const Confirmation sale = BuildConfirmation(v.panel, "SellConfirm", stats.sellZooForFossilsCheckText);
    // The same panel goes to the view, Stats and UIManager. The double sale's confirmation further
    // down goes to the view and Stats only.
    v.confirmPanel = stats.sellZooAreYouSurePanel = uiManager.sellZooAreYouSurePanel = sale.panel;
    v.confirmButton = sale.yes;
    v.cancelButton = sale.no;
    // Unlike the no button, this listener does not hide the confirmation itself; it only calls
    // Stats.
    v.confirmButton->AddListener([s = &stats] { s->SellZooConfirm(); });
    const Confirmation doubleSale =
        BuildConfirmation(v.panel, "DoubleConfirm", stats.tradeGemsForFossilsAmountText);
    v.doubleSaleConfirmPanel = stats.tradeGemsForFossilsAreYouSurePanel = doubleSale.panel;
    v.doubleSaleConfirmButton = doubleSale.yes;
    v.doubleSaleCancelButton = doubleSale.no;
    v.doubleSaleConfirmButton->AddListener([s = &stats] { s->TradeGemsForFossilsConfirm(); });
    v.panel->SetActive(false);
    return v;
}

}  // namespace app
