/*
 * Builds the Cthulhu feature's parts: the weight summary, sacrifice toggle and opening button on
 * the main screen, the sell buttons' extra labels, the full-screen panel and the end-of-game
 * message. Nearly everything that changes is stored in Stats, which also receives most of the
 * presses, while the view keeps the main pieces for the caller. The species rows must exist first,
 * because their sell buttons are extended here. The listeners keep the address of Stats, so it
 * must outlive these objects.
 */
#include "app/scene/CthulhuPanel.h"

#include <cmath>

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"

namespace app {

using platform::Button;
using platform::ScreenObject;
using platform::Text;

namespace {

// A slider on its own bar.
platform::Slider* Bar(ScreenObject* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size) {
    ScreenObject* o = Box(parent, name, pos, size, kGrey);
    platform::Slider* s = o->AddSlider();
    // The slider only displays a value: the player cannot drag it, and code has to set it.
    s->interactable = false;
    return s;
}

void BuildMainScreen(CthulhuView& v, ScreenObject& root, Stats& stats) {
    // The three main-screen pieces share one line at y = -590. The summary spans x from -510 to
    // 110, the toggle from 120 to 360 and the opening button from 414 to 526, so widening one of
    // them would soon touch its neighbour.
    v.summary = Box(&root, "WeightSummary", {-200.0f, -590.0f}, {620.0f, 90.0f}, kBar);
    stats.weightSummarySliderObject = v.summary;
    stats.weightSummarySlider = Bar(v.summary, "Slider", {0.0f, 18.0f}, {580.0f, 26.0f});
    stats.weightSummaryDisplay =
        Label(v.summary, "Weight", {0.0f, -22.0f}, {600.0f, 40.0f}, "", 28.0f, Text::Align::Center, kWhite);
    // The button is made without a caption and gets a separate label, because Stats needs the text
    // itself to switch the wording.
    v.sacrificeToggle = MakeButton(&root, "SacrificeToggle", {240.0f, -590.0f}, {240.0f, 90.0f}, "", kRed);
    stats.sacrificeToggleObject = v.sacrificeToggle->owner();
    stats.sacrificeToggleDisplay = Label(stats.sacrificeToggleObject, "Caption", {0.0f, 0.0f}, {230.0f, 90.0f},
                                         "Sacrifice Off", 28.0f, Text::Align::Center, kWhite);
    v.sacrificeToggle->AddListener([s = &stats] { s->SacrificeToggle(); });
    v.summary->SetActive(false);
    // The toggle is hidden through its owner, as the summary is above, and Stats holds both
    // objects to show them later.
    stats.sacrificeToggleObject->SetActive(false);

    v.bottomButton = MakeButton(&root, "CthulhuButton", {470.0f, -590.0f}, {112.0f, 90.0f}, "", kWhite);
    stats.cthulhuBottomPanelButton = v.bottomButton->owner();
    stats.cthulhuBottomIconBlack = Icon(stats.cthulhuBottomPanelButton, "IconBlack", {0.0f, 0.0f}, {70.0f, 70.0f},
                                        "emoji:🐙")->owner();
    // The orange form is a box as large as the button, with its own copy of the picture. It starts
    // switched off, leaving the plain icon.
    stats.cthulhuBottomIconOrange = Box(stats.cthulhuBottomPanelButton, "IconOrange", {0.0f, 0.0f}, {112.0f, 90.0f}, kOrange);
    Icon(stats.cthulhuBottomIconOrange, "Icon", {0.0f, 0.0f}, {70.0f, 70.0f}, "emoji:🐙");
    stats.cthulhuBottomIconOrange->SetActive(false);
    v.bottomButton->AddListener([s = &stats] { s->CthulhuUIUpdate(); });
    stats.cthulhuBottomPanelButton->SetActive(false);
}

// The species rows' weights and sell buttons: the "Sell"/"Sacrifice" line above the price, the price label
// (shared with the sell price) and the button's picture.
void BuildRowLabels(std::array<SpeciesRowView, 40>& rows, Stats& stats) {
    // The pictures carry their colour: the button's own tint is white.
    stats.redSacrificeButton = "ui/sacrifice-red";
    stats.greenSacrificeButton = "ui/sacrifice-green";
    // Index k is the species in the rows and in the Stats arrays alike. A row without an item
    // still gets its labels and only misses the weight. The weight grows by 10 to the power 0.75 a
    // step: species 4 weighs 2 * 10^3 = 2000 g, and species 39 about 3.6e29 g, which still fits a
    // float.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ScreenObject* sell = rows[k].sell->owner();
        stats.sacrificeText[k] = Label(sell, "SacrificeText", {0.0f, 27.0f}, {300.0f, 24.0f}, "Sell", 20.0f,
                                       Text::Align::Center, kWhite);
        // This is the row's existing price label and not a copy, so whatever is written for the
        // sacrifice replaces the sell price and the other way round.
        stats.sacrificePrice[k] = rows[k].sellPrice;
        stats.animalSellImage[k] = sell->image();
        sell->image()->SetColor(kWhite);
        // The picture names must be set before the loop, since the red one is used here as the
        // starting picture.
        sell->image()->sprite = stats.redSacrificeButton;
        // Each species weighs about 5.6 times the one before it: 2 g for the first.
        if (rows[k].item) rows[k].item->animalWeight = 2.0f * powf(10.0f, 0.75f * static_cast<float>(k));
    }
}

void BuildPanelTexts(ScreenObject* panel, Stats& stats) {
    // The three pictures lie on the same spot, so one at a time should be visible. Both lists
    // receive the same objects in the same order, and picture k sits at index k provided the lists
    // were empty before.
    for (int k = 0; k < 3; ++k) {
        static const char* const kPictures[] = {"emoji:🐙", "emoji:🦑", "emoji:👾"};
        ScreenObject* o = Icon(panel, "Picture" + std::to_string(k), {0.0f, 560.0f}, {200.0f, 200.0f}, kPictures[k])->owner();
        stats.cthulhuImageObject.push_back(o);
        stats.cthulhuTransform.push_back(o);
    }
    stats.CthulhuLevelText = Label(panel, "Level", {0.0f, 280.0f}, {1000.0f, 60.0f}, "", 44.0f);
    stats.gemRateText = Label(panel, "GemRate", {0.0f, 220.0f}, {1000.0f, 50.0f}, "", 32.0f);
    stats.gemMaxText = Label(panel, "GemMax", {0.0f, 170.0f}, {1000.0f, 50.0f}, "", 32.0f);
    stats.weightSlider = Bar(panel, "WeightSlider", {0.0f, 100.0f}, {900.0f, 40.0f});
    stats.weightDisplay = Label(panel, "Weight", {0.0f, 50.0f}, {1000.0f, 50.0f}, "", 32.0f);
    stats.zoosSoldRequiredToUpgrade = Label(panel, "ZoosSoldRequired", {0.0f, -10.0f}, {1000.0f, 50.0f}, "", 30.0f);
    // The wording of this line is fixed, so Stats gets its owner to show or hide and not the text.
    stats.moreZoosSoldRequiredObject =
        Label(panel, "MoreZoosSold", {0.0f, -60.0f}, {1000.0f, 50.0f}, "Sell more zoos to level up", 30.0f,
              Text::Align::Center, kRed)->owner();
    stats.bestAnimalText = Label(panel, "BestAnimal", {0.0f, -110.0f}, {1000.0f, 50.0f}, "", 30.0f);
    stats.gemSlider = Bar(panel, "GemSlider", {0.0f, -190.0f}, {900.0f, 40.0f});
    stats.gemTimeLeftText = Label(panel, "GemTimeLeft", {0.0f, -240.0f}, {1000.0f, 50.0f}, "", 32.0f);
    stats.cthulhuGemsAvailableText =
        Label(panel, "GemsAvailable", {40.0f, -310.0f}, {300.0f, 60.0f}, " x 0", 40.0f, Text::Align::Left);
    Icon(panel, "GemIcon", {0.0f, -310.0f}, {56.0f, 56.0f}, "emoji:💎");
}

void BuildPanelButtons(ScreenObject* panel, Stats& stats) {
    // As with the sacrifice toggle, the caption is a label of its own so that Stats can rewrite
    // it. The claim button's caption is fixed and is passed straight to the button.
    stats.CthulhuLevelUpButton = MakeButton(panel, "LevelUp", {-230.0f, -430.0f}, {400.0f, 110.0f}, "", kGreen);
    stats.cthulhuLevelUpText = Label(stats.CthulhuLevelUpButton->owner(), "Caption", {0.0f, 0.0f}, {390.0f, 110.0f},
                                     "Level Up", 40.0f, Text::Align::Center, kWhite);
    stats.CthulhuLevelUpButton->AddListener([s = &stats] { s->CthulhuLevelUp(); });
    stats.CthulhuGemClaimButton =
        MakeButton(panel, "Claim", {230.0f, -430.0f}, {400.0f, 110.0f}, "Claim Gems", kOrange, 40.0f);
    stats.CthulhuGemClaimButton->AddListener([s = &stats] { s->CthulhuGemClaim(); });
}

void BuildGameEnd(CthulhuView& v, ScreenObject& root, Stats& stats) {
    v.gameEndPanel = MessagePanel(&root, "GameEndPanel",
                                  "Cthulhu Overlord!\nYou have fed Cthulhu everything.\nYou beat the game.");
    v.gameEndOkButton = MessageButton(v.gameEndPanel, "Ok", "OK", -200.0f);
    // OK only hides the message. The pointer is copied into the listener, and Stats keeps it as
    // well, so the same panel can be shown again.
    v.gameEndOkButton->AddListener([p = v.gameEndPanel] { p->SetActive(false); });
    stats.gameEndPanel = v.gameEndPanel;
}

void BuildCheats(CthulhuView& v, ScreenObject* panel, Stats& stats) {
    // One table row describes one button. The name is also the key in the view's map, so it must
    // be unique: a repeated name would replace the earlier button's entry there.
    struct Cheat {
        const char* name;
        const char* caption;
        void (Stats::*op)();
    };
    const Cheat list[] = {
        {"cheat1", "+1e6 g", &Stats::cheat1},       {"cheat2", "+1e9 g", &Stats::cheat2},
        {"cheat3", "+1e12 g", &Stats::cheat3},      {"cheat4", "+1e15 g", &Stats::cheat4},
        {"cheat5", "+1e18 g", &Stats::cheat5},      {"cheat6", "+1e21 g", &Stats::cheat6},
        {"cheatZoosSold", "+1 Zoo", &Stats::cheatZoosSold}, {"CheatZoosZold198", "198 Zoos", &Stats::CheatZoosZold198},
        {"Cheat1000Fossils", "+1K F", &Stats::Cheat1000Fossils}, {"CheatMilFossils", "+1M F", &Stats::CheatMilFossils},
    };
    ScreenObject* bar = panel->AddChild("Cheats");
    bar->SetAnchoredPosition({0.0f, -560.0f});
    bar->size = {1080.0f, 60.0f};
    // The ten buttons run from x = -486 to -486 + 9 * 108 = 486. At a width of 102 the last one
    // ends at 537, just inside the bar's half width of 540, so an eleventh would not fit on this
    // line.
    for (std::size_t k = 0; k < std::size(list); ++k) {
        const Cheat& c = list[k];
        Button* b = MakeButton(bar, c.name, {-486.0f + 108.0f * k, 0.0f}, {102.0f, 58.0f}, c.caption, kGrey, 20.0f);
        // The member pointer is copied into the listener because the table is local and is gone
        // when the button is pressed.
        b->AddListener([s = &stats, op = c.op] { (s->*op)(); });
        v.cheats[c.name] = b;
    }
}

}  // namespace

// The rows need their sell buttons and price labels in place, as the sell button is used without a
// null check. The panel is made before its texts, buttons and cheats, which are added to its root.
// Without the developer option the view's cheat map stays empty.
CthulhuView BuildCthulhu(ScreenObject& root, std::array<SpeciesRowView, 40>& rows, Stats& stats, UIManager& ui,
                         bool developer) {
    CthulhuView v;
    BuildMainScreen(v, root, stats);
    BuildRowLabels(rows, stats);
    PanelParts parts = MakePanel(&root, "CthulhuPanel", "Cthulhu", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    v.panel.panel = parts.root;
    stats.cthulhuPanel = parts.root;
    v.panel.closeButton = CloseButton(parts.root, ui, &UIManager::CthulhuClose);
    BuildPanelTexts(parts.root, stats);
    BuildPanelButtons(parts.root, stats);
    if (developer) BuildCheats(v, parts.root, stats);
    BuildGameEnd(v, root, stats);
    return v;
}

}  // namespace app
