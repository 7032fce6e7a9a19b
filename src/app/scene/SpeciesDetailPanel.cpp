/*
 * Builds the screen objects of the species detail panel, the unlock confirmation's button and the
 * skins introduction on the animal summary. Most objects are stored twice: in the species
 * component, which can then change them, and in the returned view. Many texts and pictures start
 * empty, because one panel serves all species. Button clicks pass their choice through static
 * fields, set just before a call that takes no argument. The species rows must already be built,
 * since their pictures are used here without a null check.
 */
#include "app/scene/SpeciesDetailPanel.h"

#include <string>

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "app/scene/SpeciesRow.h"
#include "interface/UIManager.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/IntSelect.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// Indexed by tier. Each entry is both the visible label and the start of the button object's name,
// so changing "Rare" also renames "RareButton".
constexpr const char* kTierName[4] = {"Standard", "Rare", "Epic", "Legendary"};
// The statistics lines, in the order of the species' statistics (line 11 is the statue bonus).
constexpr const char* kStatCaption[13] = {
    "Animals Bought",  "Animals Sold", "Animals Born", "Animals Died",   "Breeding Rate",
    "Value Per Second", "Total Value", "Shinigami Cash", "Birth Rate",   "Death Rate",
    "Population",      "Statue Bonus", "Population Per Second"};
// Shared by the tier buttons, the no-skins notice and the lock panel, so the three stay on the
// same spot when it changes.
constexpr float kTierY = 170.0f;
constexpr float kStatTop = -20.0f;
// Lines are 42 high, so a step of 44 leaves a gap of 2. The last line, 12, lies at -20 - 44 * 12 =
// -548, just above the total bonus at -610.
constexpr float kStatStep = 44.0f;

// Builds the button of tier t, which must be 0 to 3. Only tiers above 0 get a lock, a price and a
// pack notice, so for tier 0 the matching entries in the species component are not written here.
void BuildTierButton(ScreenObject& panel, SpeciesDetailPanelView& v, Species& sp, int t) {
    const std::size_t k = static_cast<std::size_t>(t);
    // Centres fall at x -345, -115, 115 and 345. With a width of 210 the buttons stand 20 apart.
    platform::Button* b =
        MakeButton(&panel, std::string(kTierName[t]) + "Button", {-345.0f + 230.0f * t, kTierY}, {210.0f, 230.0f}, "",
                   kWhite);
    ScreenObject* o = b->owner();
    sp.speciesButtonObject[k] = o;
    sp.speciesButtonImage[k] = o->image();
    sp.speciesPanelSpeciesAnimator[k] = Icon(o, "Picture", {0.0f, 25.0f}, {130.0f, 130.0f}, "");
    Label(o, "Tier", {0.0f, -80.0f}, {200.0f, 50.0f}, kTierName[t], 28.0f);
    if (t > 0) {
        ScreenObject* lock = Icon(o, "Lock", {70.0f, 80.0f}, {56.0f, 56.0f}, "emoji:🔒")->owner();
        ScreenObject* cost = Box(o, "GemCost", {0.0f, -135.0f}, {190.0f, 50.0f}, kBar);
        Icon(cost, "GemIcon", {-50.0f, 0.0f}, {36.0f, 36.0f}, "emoji:💎");
        Label(cost, "Price", {25.0f, 0.0f}, {120.0f, 46.0f}, std::to_string(Species::UnlockPrice(t)), 28.0f,
              Text::Align::Center, kWhite);
        ScreenObject* pack = Label(o, "PackRequired", {0.0f, 0.0f}, {200.0f, 60.0f}, "Pack required", 24.0f)->owner();
        pack->SetActive(false);
        // The species component indexes by tier, but the view's arrays have three entries and
        // leave out the standard tier: Rare is index 1 in the one and 0 in the other.
        sp.lockObject[k] = v.locks[k - 1] = lock;
        sp.gemCostObject[k] = v.gemCosts[k - 1] = cost;
        sp.speciesPackRequiredTextObject[k] = pack;
    }
    // The tier travels through this static, as SwitchSpecies takes no argument, so this listener
    // is added first. It captures t by value because the parameter is gone by the time of a click.
    b->AddListener([t] { IntSelect::speciesInt = t; });
    b->AddListener([s = &sp] { s->SwitchSpecies(); });
    v.tierButtons[k] = b;
}

// Chained assignments give the view and the species component the same object, so a text changed
// through one is changed for the other too.
void BuildHeader(ScreenObject& panel, SpeciesDetailPanelView& v, Species& sp) {
    v.name = sp.animalNameText = Label(&panel, "Name", {0.0f, 490.0f}, {600.0f, 70.0f}, "", 48.0f);
    v.biome = sp.biomeText = Label(&panel, "Biome", {0.0f, 435.0f}, {600.0f, 50.0f}, "", 34.0f);
    sp.speciesPanelAnimalAnimator = Icon(&panel, "Animal", {0.0f, 350.0f}, {100.0f, 100.0f}, "");
    sp.badgeObject = Box(&panel, "Badge", {360.0f, 435.0f}, {180.0f, 60.0f}, kOrange);
    sp.badgeText = Label(sp.badgeObject, "BadgeBonus", {0.0f, 0.0f}, {170.0f, 56.0f}, "", 30.0f, Text::Align::Center,
                         kWhite);
    sp.badgeObject->SetActive(false);
    v.backward = MakeButton(&panel, "Backward", {-420.0f, 350.0f}, {100.0f, 100.0f}, "<", kGreen, 56.0f);
    v.forward = MakeButton(&panel, "Forward", {420.0f, 350.0f}, {100.0f, 100.0f}, ">", kGreen, 56.0f);
    v.backward->AddListener([s = &sp] { s->SpeciesBackwardButton(); });
    v.forward->AddListener([s = &sp] { s->SpeciesForwardButton(); });
    // The biome names' colours, forest to savanna.
    sp.biomeColor = {{{0.18f, 0.45f, 0.2f, 1.0f}, {0.3f, 0.4f, 0.25f, 1.0f}, {0.75f, 0.4f, 0.15f, 1.0f},
                      {0.1f, 0.55f, 0.3f, 1.0f}, {0.35f, 0.6f, 0.85f, 1.0f}, {0.8f, 0.6f, 0.2f, 1.0f},
                      {0.1f, 0.35f, 0.75f, 1.0f}, {0.7f, 0.55f, 0.25f, 1.0f}}};
}

// Appends the value texts in caption order, so entry j of both lists belongs to kStatCaption[j]. A
// second call with the same species component would add 13 more entries behind the old ones rather
// than replace them.
void BuildStats(ScreenObject& panel, SpeciesDetailPanelView& v, Species& sp) {
    for (int j = 0; j < 13; ++j) {
        const float y = kStatTop - kStatStep * static_cast<float>(j);
        ScreenObject* line = Box(&panel, "Stat" + std::to_string(j), {0.0f, y}, {860.0f, 42.0f}, kDetail);
        Label(line, "Caption", {-200.0f, 0.0f}, {440.0f, 44.0f}, kStatCaption[j], 28.0f, Text::Align::Left);
        Text* value = Label(line, "Value", {220.0f, 0.0f}, {400.0f, 44.0f}, "", 28.0f, Text::Align::Right);
        v.statLines.push_back(value);
        sp.statDisplay.push_back(value);
        if (j == 7) v.shinigamiLine = sp.shinigamiTextObject = line;
    }
    v.totalBonus = sp.totalBonusBottomText =
        Label(&panel, "TotalBonus", {0.0f, -610.0f}, {800.0f, 60.0f}, "", 40.0f, Text::Align::Center, kGreen);
}

}  // namespace

// Both arguments sp and ui are captured by address in the button listeners, so they must outlive
// the buttons. The summary panel's objects are placed from kSummarySize, half its height below the
// centre and then up again, which ties them to the bottom edge.
SpeciesDetailPanelView BuildSpeciesDetailPanel(ScreenObject& panel, ScreenObject& unlockPanel,
                                               ScreenObject& summaryPanel, std::array<SpeciesRowView, 40>& rows,
                                               Species& sp, UIManager& ui) {
    SpeciesDetailPanelView v;
    // The skins tutorial's introduction on the animal summary.
    v.skinsIntro = sp.skinsIntroPanel = Box(&summaryPanel, "SkinsIntro", {0.0f, -kSummarySize.y / 2.0f + 200.0f}, {900.0f, 150.0f}, kBar);
    Label(v.skinsIntro, "Text", {0.0f, 0.0f}, {860.0f, 140.0f},
          "New: skins! Tap a species' picture in the zoo to see its looks", 34.0f, Text::Align::Center, kWhite);
    v.skinsIntro->SetActive(false);
    v.tutorialArrow1 = sp.tutorialArrow1 =
        Icon(&summaryPanel, "TutorialArrow1", {0.0f, -kSummarySize.y / 2.0f + 80.0f}, {70.0f, 70.0f}, "emoji:👇")->owner();
    v.tutorialArrow1->SetActive(false);
    BuildHeader(panel, v, sp);
    for (int t = 0; t < 4; ++t) BuildTierButton(panel, v, sp, t);
    v.noSkinsNotice = sp.noAlternateBreedsTextObject =
        Label(&panel, "NoSkins", {0.0f, kTierY}, {800.0f, 80.0f}, "This species has no other looks yet", 36.0f)
            ->owner();
    // At 960 by 260 it spans the row of tier buttons, which is 900 wide and 230 high.
    sp.lockPanel = Box(&panel, "LockPanel", {0.0f, kTierY}, {960.0f, 260.0f}, kGrey);
    sp.lockPanel->SetActive(false);
    // Stands over the Rare button: x is that button's -115, and the arrow's lower edge, 170 + 150
    // - 35 = 285, meets the button's top at 170 + 115.
    v.tutorialArrow2 = sp.tutorialArrow2 =
        Icon(&panel, "TutorialArrow2", {-115.0f, kTierY + 150.0f}, {70.0f, 70.0f}, "emoji:👇")->owner();
    v.tutorialArrow2->SetActive(false);
    BuildStats(panel, v, sp);

    v.confirmUnlock = MakeButton(&unlockPanel, "Unlock", {0.0f, -150.0f}, {360.0f, 110.0f}, "Unlock", kGreen);
    v.confirmUnlock->AddListener([s = &sp] { s->SpeciesUnlock(); });

    // The row pictures show the chosen skins and open the panel on their species.
    for (int k = 0; k < 40; ++k) {
        SpeciesRowView& row = rows[static_cast<std::size_t>(k)];
        sp.animalSummaryAnimator[static_cast<std::size_t>(k)] = row.picture;
        // A picture that already has a button keeps it, and the listeners below are added to that
        // one.
        platform::Button* open = row.pictureObject->button() ? row.pictureObject->button()
                                                             : row.pictureObject->AddButton();
        // Must come before the opening listener, which passes no species number. Each lambda holds
        // its own copy of k, so row 7 still stores 7 after the loop has ended.
        open->AddListener([k] { AnimalUpgradeSelector::toolTipInt = k; });
        open->AddListener([u = &ui] { u->AnimalDetailPanelOpen(); });
        v.rowPictureButtons.push_back(open);
    }
    return v;
}

}  // namespace app
