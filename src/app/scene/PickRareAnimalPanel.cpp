/*
 * Fills an existing panel with three offer columns, a notice, a reroll button and a slot display.
 * Most labels are created empty and their pointers stored in the RareAnimals object, which thereby
 * holds what it needs to fill them; the view keeps the objects and buttons. Clicks go back to
 * RareAnimals, and a purchase also passes its slot number through the shared
 * IntSelect::rareAnimalInt.
 */
#include "app/scene/PickRareAnimalPanel.h"

#include <string>

#include "app/scene/Drawing.h"
#include "progression/RareAnimals.h"
#include "simulation/IntSelect.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// Shared by the columns and the notice, so the notice stands in the middle of the space the
// columns take.
constexpr float kColumnY = 120.0f;

// Offer slot `slot`'s column; its purchase button first tells the purchase which slot it buys.
void BuildColumn(ScreenObject& panel, PickRareAnimalPanelView& v, RareAnimals& ra, int slot) {
    const std::size_t s = static_cast<std::size_t>(slot);
    // Slots 0, 1 and 2 stand at x = -325, 0 and 325; with columns 310 wide that leaves a gap of 15
    // between neighbours.
    ScreenObject* c = Box(&panel, "Offer" + std::to_string(slot), {-325.0f + 325.0f * slot, kColumnY},
                          {310.0f, 760.0f}, kDetail);
    ra.pickRareAnimalImage[s] = Icon(c, "Picture", {0.0f, 250.0f}, {200.0f, 200.0f}, "");
    ra.pickRareAnimalNameText[s] = Label(c, "Name", {0.0f, 110.0f}, {300.0f, 60.0f}, "", 38.0f);
    ra.pickRareAnimalRarity[s] = Label(c, "Rarity", {0.0f, 60.0f}, {300.0f, 44.0f}, "", 30.0f);
    ra.pickRareAnimalCurrentBenefitText[s] =
        Label(c, "Benefit", {0.0f, -80.0f}, {290.0f, 210.0f}, "", 28.0f, Text::Align::Center, kGreen);
    platform::Button* buy = MakeButton(c, "Buy", {0.0f, -300.0f}, {270.0f, 100.0f}, "", kGreen);
    Icon(buy->owner(), "FossilIcon", {-80.0f, 0.0f}, {52.0f, 52.0f}, "emoji:🦴");
    // The price is a child of the button's own object, so it moves and hides with the button.
    ra.pickRareAnimalCost[s] =
        Label(buy->owner(), "Price", {30.0f, 0.0f}, {170.0f, 90.0f}, "", 34.0f, Text::Align::Left, kWhite);
    // PurchaseRareAnimal takes no argument, so this listener must stay ahead of it; swapped, the
    // purchase would run with whatever index was stored last.
    buy->AddListener([slot] { IntSelect::rareAnimalInt = slot; });
    buy->AddListener([r = &ra] { r->PurchaseRareAnimal(); });
    ra.pickRareAnimalPurchaseButton[s] = buy;
    ra.pickRareAnimalSpecificPanelObject[s] = c;
    v.columns[s] = c;
    v.purchaseButtons[s] = buy;
}

// A button with its caption on the left and a gem price on the right.
struct GemPriceButton {
    platform::Button* button = nullptr;
    Text* caption = nullptr;
    Text* price = nullptr;
};

// Leaves the price empty and adds no listener; the caller does both with the returned parts.
GemPriceButton MakeGemPriceButton(ScreenObject& panel, const std::string& name, platform::Vec2 at,
                                  const std::string& caption, platform::Color color) {
    GemPriceButton g;
    g.button = MakeButton(&panel, name, at, {440.0f, 100.0f}, "", color);
    ScreenObject* o = g.button->owner();
    g.caption = Label(o, "Caption", {-90.0f, 0.0f}, {250.0f, 90.0f}, caption, 32.0f, Text::Align::Center, kWhite);
    Icon(o, "GemIcon", {70.0f, 0.0f}, {44.0f, 44.0f}, "emoji:💎");
    g.price = Label(o, "Price", {150.0f, 0.0f}, {120.0f, 90.0f}, "", 30.0f, Text::Align::Left, kWhite);
    return g;
}

}  // namespace

PickRareAnimalPanelView BuildPickRareAnimalPanel(ScreenObject& panel, RareAnimals& ra) {
    PickRareAnimalPanelView v;
    ra.pickRareAnimalPanelObject = &panel;
    // The three passes match the three-element arrays of the view; another column needs those
    // arrays and the x positions changed too.
    for (int slot = 0; slot < 3; ++slot) BuildColumn(panel, v, ra, slot);
    // The notice is switched on and off as a whole object, so the label's owner is kept rather
    // than its text.
    v.noneLeftNotice = ra.noRareAnimalsLeftTextObject =
        Label(&panel, "NoneLeft", {0.0f, kColumnY}, {900.0f, 160.0f}, "You own every rare animal there is to discover",
              40.0f)
            ->owner();
    v.noneLeftNotice->SetActive(false);

    const GemPriceButton reroll = MakeGemPriceButton(panel, "Reroll", {0.0f, -355.0f}, "Reroll", kOrange);
    // Written from the cost as it stands when the panel is built; a cost of 5 reads " x 5".
    reroll.price->text = " x " + std::to_string(ra.rerollCost);
    reroll.button->AddListener([r = &ra] { r->RareAnimalsReroll(); });
    v.rerollButton = ra.rerollButton = reroll.button;

    // The slots: how many rare animals are owned, how many may be, and one more for gems.
    ra.normalTextColor = kDark;
    // RareAnimals gets its two text colours from here, so the palette stays with the drawing code.
    ra.redTextColor = kRed;
    ra.currentRareAnimalsOwnedText = Label(&panel, "Owned", {-370.0f, -500.0f}, {220.0f, 70.0f}, "", 36.0f);
    ra.maxRareAnimalsText = Label(&panel, "Max", {-160.0f, -500.0f}, {200.0f, 70.0f}, "", 36.0f);
    const GemPriceButton slot = MakeGemPriceButton(panel, "IncreaseMax", {250.0f, -500.0f}, "Increase Max", kGreen);
    // Both the caption and the price go to RareAnimals, so either text can be changed after the
    // build.
    ra.increaseMaxRareAnimalsDescriptionText = slot.caption;
    ra.increaseMaxRareAnimalsCostText = slot.price;
    slot.button->AddListener([r = &ra] { r->IncreaseMaxRareAnimalNumber(); });
    v.increaseSlotsButton = ra.increaseMaxRareAnimalsButton = slot.button;
    return v;
}

}  // namespace app
