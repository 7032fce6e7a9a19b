/*
 * Builds the rare-animals list and the separate detail panel with its burst. The list panel comes
 * first because its rows are added to it, then one row is made for each index the catalogue
 * returns. Widgets go into RareAnimals arrays under the animal's catalogue index, while the row's
 * place on screen comes from a running slot number. A click on a picture stores the index in
 * IntSelect::rareAnimalInt and then asks UIManager to open the detail panel.
 */
#include "app/scene/RareAnimalsPanel.h"

#include <string>

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"
#include "progression/RareAnimals.h"
#include "simulation/IntSelect.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// The row's level-up handler.
void (RareAnimals::*LevelUpOf(int k))() {
    // RareAnimals has one upgrade method without arguments for each animal, so the index is turned
    // into a pointer to the right one. The default serves 19, and any index without a case of its
    // own would land there too, so a new catalogue animal needs a new case.
    switch (k) {
        case 0: return &RareAnimals::AnimalUpgrade0;
        case 1: return &RareAnimals::AnimalUpgrade1;
        case 2: return &RareAnimals::AnimalUpgrade2;
        case 3: return &RareAnimals::AnimalUpgrade3;
        case 4: return &RareAnimals::AnimalUpgrade4;
        case 5: return &RareAnimals::AnimalUpgrade5;
        case 6: return &RareAnimals::AnimalUpgrade6;
        case 7: return &RareAnimals::AnimalUpgrade7;
        case 8: return &RareAnimals::AnimalUpgrade8;
        case 9: return &RareAnimals::AnimalUpgrade9;
        case 10: return &RareAnimals::AnimalUpgrade10;
        case 11: return &RareAnimals::AnimalUpgrade11;
        case 12: return &RareAnimals::AnimalUpgrade12;
        case 18: return &RareAnimals::AnimalUpgrade18;
        default: return &RareAnimals::AnimalUpgrade19;
    }
}

// Catalogue animal k's row of the list, in list slot `slot`.
void BuildListRow(RareAnimalsPanelView& v, RareAnimals& ra, UIManager& ui, int k, int slot) {
    // The arrays are indexed by catalogue number, not by list slot. The numbers may have gaps: if
    // animal 18 came right after animal 12, it would stand in slot 13 but still use element 18.
    const std::size_t s = static_cast<std::size_t>(k);
    ra.rareAnimalSpriteArray[s] = RareAnimals::PictureOf(k);
    ScreenObject* row = Box(v.panel, "RareAnimal" + std::to_string(k), RareAnimals::ListRowPosition(slot),
                            {1050.0f, 104.0f}, kPanel);
    // The box is fully transparent (alpha 0): it only gives the picture a clickable area of 96 by
    // 96, a little larger than the 88 by 88 icon inside it.
    ScreenObject* pictureButton = Box(row, "PictureButton", {-470.0f, 0.0f}, {96.0f, 96.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
    // The picture tells the detail panel which animal it shows, then opens it.
    v.detailButtons[s] = pictureButton->AddButton();
    // This must run before the listener that opens the panel, since that call carries no index.
    // `k` is captured by value, so each row keeps its own number after the loop moves on.
    v.detailButtons[s]->AddListener([k] { IntSelect::rareAnimalInt = k; });
    v.detailButtons[s]->AddListener([u = &ui] { u->RareAnimalDetailPanelOpen(); });
    ra.animalImage[s] = Icon(pictureButton, "Picture", {0.0f, 0.0f}, {88.0f, 88.0f}, RareAnimals::PictureOf(k));
    ra.animalNameText[s] =
        Label(row, "Name", {-250.0f, 24.0f}, {320.0f, 50.0f}, RareAnimals::NameOf(k), 34.0f, Text::Align::Left);
    ra.levelText[s] = Label(row, "Level", {-10.0f, 24.0f}, {140.0f, 50.0f}, "", 32.0f, Text::Align::Left);
    ra.currentBenefitText[s] =
        Label(row, "Benefit", {-90.0f, -26.0f}, {600.0f, 44.0f}, "", 24.0f, Text::Align::Left, kGreen);
    platform::Button* up = MakeButton(row, "LevelUp", {390.0f, 0.0f}, {250.0f, 84.0f}, "", kOrange);
    Icon(up->owner(), "FossilIcon", {-85.0f, 0.0f}, {48.0f, 48.0f}, "emoji:🦴");
    ra.upgradeCostText[s] = Label(up->owner(), "Price", {20.0f, 0.0f}, {190.0f, 80.0f}, "", 32.0f, Text::Align::Left, kWhite);
    ra.upgradeButton[s] = up;
    // The method is looked up once, while the row is built, and the listener keeps the resulting
    // pointer.
    up->AddListener([r = &ra, levelUp = LevelUpOf(k)] { (r->*levelUp)(); });
    ra.animalPanelObject[s] = row;
    // Every row starts switched off; RareAnimals holds the row objects and can show them one by
    // one.
    row->SetActive(false);
}

// The detail panel stands over the list (and over the pick panel when a purchase shows it), with
// the burst behind it.
void BuildDetailPanel(ScreenObject& root, RareAnimalsPanelView& v, RareAnimals& ra, UIManager& ui) {
    // Added to the root before the detail panel, which it has to stand behind. It is a sibling and
    // not a child, so it has to be switched on and off separately.
    v.burstPanel = ui.burstPanel = root.AddChild("BurstPanel");
    v.burstPanel->size = {1080.0f, 1920.0f};
    // The y of 430 puts the burst right behind the animal's picture: the detail panel is centred
    // at 100 and the picture lies 330 above that.
    ui.burstTransform = Icon(v.burstPanel, "Burst", {0.0f, 430.0f}, {700.0f, 700.0f}, "emoji:✨")->owner();
    v.burstPanel->SetActive(false);
    ScreenObject* d = Box(&root, "RareAnimalDetailPanel", {0.0f, 100.0f}, {1000.0f, 1000.0f}, kDetail);
    v.detailPanel = d;
    ui.rareAnimalDetailPanel = d;
    ra.detailPanelImage = Icon(d, "Picture", {0.0f, 330.0f}, {260.0f, 260.0f}, "");
    ra.detailPanelAnimalName = Label(d, "Name", {0.0f, 160.0f}, {800.0f, 70.0f}, "", 52.0f);
    ra.detailPanelRarity = Label(d, "Rarity", {0.0f, 100.0f}, {800.0f, 50.0f}, "", 36.0f);
    // The captions never change, so their pointers are not kept; only the value labels beside them
    // go to RareAnimals.
    Label(d, "LevelCaption", {-250.0f, 40.0f}, {200.0f, 50.0f}, "Level", 32.0f);
    ra.detailPanelLevel = Label(d, "Level", {-100.0f, 40.0f}, {100.0f, 50.0f}, "", 32.0f);
    Label(d, "MaxLevelCaption", {100.0f, 40.0f}, {200.0f, 50.0f}, "Max Level", 32.0f);
    ra.detailPanelMaxLevel = Label(d, "MaxLevel", {250.0f, 40.0f}, {100.0f, 50.0f}, "", 32.0f);
    ra.detailPanelCurrentBenefit =
        Label(d, "CurrentBenefit", {0.0f, -40.0f}, {860.0f, 60.0f}, "", 30.0f, Text::Align::Center, kGreen);
    Label(d, "PerLevelCaption", {-200.0f, -110.0f}, {400.0f, 50.0f}, "Each level:", 30.0f);
    ra.detailPanelBenefitPerUpgrade =
        Label(d, "PerLevel", {150.0f, -110.0f}, {500.0f, 50.0f}, "", 28.0f, Text::Align::Left);
    ra.detailPanelAnimalDescription = Label(d, "Description", {0.0f, -230.0f}, {860.0f, 150.0f}, "", 26.0f);
    v.detailCloseButton = MakeButton(d, "Close", {0.0f, -420.0f}, {240.0f, 90.0f}, "Close", kRed);
    // Bound directly instead of through CloseButton, because this button sits at the bottom of the
    // panel; no close effect is added here.
    v.detailCloseButton->AddListener([u = &ui] { u->RareAnimalDetailPanelClose(); });
    d->SetActive(false);
}

}  // namespace

RareAnimalsPanelView BuildRareAnimalsPanel(ScreenObject& root, RareAnimals& rareAnimals, UIManager& ui,
                                           AudioUnit& audio) {
    RareAnimalsPanelView v;
    v.panel = Box(&root, "RareAnimalsPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, kFullPanel);
    // UIManager gets two handles to the same panel: the root object here and its animator on the
    // next line.
    ui.permUpgradePanel1 = v.panel;
    // The parameter starts as true, so the panel stands at its hidden offset and can slide in once
    // it is set to false.
    ui.permUpgradePanel = AddPanelAnimator(v.panel, "PanelIsHidden", true);
    Label(v.panel, "Heading", {-80.0f, 880.0f}, {800.0f, 90.0f}, "Rare Animals", 56.0f);
    v.closeButton = CloseButton(v.panel, ui, &UIManager::PermanentUpgradesClose, &audio);
    // Fossils come from selling the zoo: its panel opens from here.
    v.sellZooButton = MakeButton(v.panel, "SellZooButton", {-400.0f, 880.0f}, {240.0f, 90.0f}, "Sell Zoo", kRed);
    v.sellZooButton->AddListener([u = &ui] { u->SellZooPanelOpen(); });
    // The message itself is left switched on and is out of sight only because the whole panel is
    // switched off below; RareAnimals holds the object to toggle it.
    rareAnimals.dontOwnAnyRareAnimalsTextObject =
        Label(v.panel, "NoneOwned", {0.0f, 700.0f}, {1000.0f, 80.0f}, "You don't own any rare animals yet", 40.0f)
            ->owner();
    int slot = 0;
    // The slot advances once per catalogue entry, so the rows follow each other without holes even
    // where the indices skip.
    for (int k : RareAnimals::CatalogueIndices()) BuildListRow(v, rareAnimals, ui, k, slot++);
    v.panel->SetActive(false);
    // The detail panel hangs on the root, not on the list panel; as a child of the list it could
    // not show while the list is switched off.
    BuildDetailPanel(root, v, rareAnimals, ui);
    return v;
}

}  // namespace app
