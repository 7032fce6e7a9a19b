/*
 * Builds one row of the zoo list in stages: the visible objects, the components that work on them,
 * the upgrade button and, from species 1 on, the unlock cover. The stages share one view, and the
 * order matters because the components take their text and button pointers from what the first
 * stage stored there. Components used by the whole game arrive through the refs and are copied
 * into the row's own components.
 */
#include "app/scene/SpeciesRow.h"

#include <string>

#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/BuySell.h"
#include "simulation/ItemManager.h"
#include "simulation/NumberConverter.h"
#include "simulation/SpeciesTable.h"
#include "simulation/TextColorChanger.h"
#include "simulation/UpgradeManager2.h"

namespace app {

using platform::Text;

// Counts down from the content's top edge to the middle of slot k. With a content height of 8200,
// slot 0 lies at 4100 - 100 = 4000, slot 1 at 3800 and slot 40 at -4000. The content must have its
// final height before rows are placed, as the result is not updated later.
float SpeciesRowY(const platform::ScreenObject& content, int k) {
    return content.size.y / 2.0f - kSpeciesRowHeight / 2.0f - kSpeciesRowHeight * static_cast<float>(k);
}

namespace {

// Creates the objects in the row and stores them in the view, whose panel must already be set.
// Only the picture and the name come from the species table; the counts, rates and prices stay
// empty here.
void AddRowObjects(SpeciesRowView& v, const SpeciesBase& base) {
    v.pictureObject = Box(v.panel, "Picture", {-440.0f, 0.0f}, {150.0f, 150.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    v.picture = v.pictureObject->image();
    v.picture->sprite = base.picture;
    v.name = Label(v.panel, "Name", {-130.0f, 55.0f}, {440.0f, 60.0f}, base.name, 40.0f, Text::Align::Left);
    v.count = Label(v.panel, "Count", {-130.0f, 0.0f}, {440.0f, 50.0f}, "", 36.0f, Text::Align::Left);
    Label(v.panel, "BirthCaption", {-280.0f, -55.0f}, {140.0f, 45.0f}, "Birth", 28.0f, Text::Align::Left, kGreen);
    v.birthRate = Label(v.panel, "BirthRate", {-160.0f, -55.0f}, {150.0f, 45.0f}, "", 28.0f, Text::Align::Left);
    Label(v.panel, "DeathCaption", {-10.0f, -55.0f}, {140.0f, 45.0f}, "Death", 28.0f, Text::Align::Left, kRed);
    v.deathRate = Label(v.panel, "DeathRate", {110.0f, -55.0f}, {150.0f, 45.0f}, "", 28.0f, Text::Align::Left);
    v.birthBoostText = Label(v.panel, "BirthEventBonus", {-160.0f, -85.0f}, {150.0f, 30.0f}, "", 22.0f,
                             Text::Align::Left, kGreen);
    v.deathBoostText = Label(v.panel, "DeathEventBonus", {110.0f, -85.0f}, {150.0f, 30.0f}, "", 22.0f,
                             Text::Align::Left, kRed);
    // The objects holding the bonus texts are kept beside the texts, so a bonus can be hidden as a
    // whole and not just emptied.
    v.birthBoost = v.birthBoostText->owner();
    v.deathBoost = v.deathBoostText->owner();
    v.birthBoost->SetActive(false);
    v.deathBoost->SetActive(false);

    v.buy = MakeButton(v.panel, "Buy", {350.0f, 42.0f}, {320.0f, 80.0f}, "", kGreen);
    // The button is made with an empty caption, and this separate label carries the price, so the
    // row component can be given its text directly.
    v.buyPrice = Label(v.buy->owner(), "Price", {0.0f, 0.0f}, {300.0f, 80.0f}, "", 32.0f, Text::Align::Center, kWhite);
    v.sell = MakeButton(v.panel, "Sell", {350.0f, -48.0f}, {320.0f, 80.0f}, "", kRed);
    v.sellPrice = Label(v.sell->owner(), "Price", {0.0f, 0.0f}, {300.0f, 80.0f}, "", 32.0f, Text::Align::Center, kWhite);
}

// Adds the row's components and connects them to the view's objects and to each other. The item
// component comes first because both the colour flash and the buy and sell handler are linked to
// it.
void AddRowComponents(platform::Engine& engine, SpeciesRowView& v, int k, const SpeciesRowRefs& refs) {
    ItemManager* row = engine.Add<ItemManager>(v.panel);
    row->animalNumber = k;
    row->countDisplay = v.count;
    row->birthRateDisplay = v.birthRate;
    row->deathRateDisplay = v.deathRate;
    row->costDisplay = v.buyPrice;
    row->sellPriceDisplay = v.sellPrice;
    row->birthRateEventBoostDisplay = v.birthBoostText;
    row->deathRateEventBoostDisplay = v.deathBoostText;
    row->birthBoostText = v.birthBoost;
    row->deathBoostText = v.deathBoost;
    row->rareAnimals = refs.rareAnimals;
    row->stats = refs.stats;
    row->challenge = refs.challenge;
    row->events = refs.events;
    row->species = refs.species;
    row->uiUpdates = refs.uiUpdates;
    v.item = row;

    TextColorChanger* flash = engine.Add<TextColorChanger>(v.count->owner());
    flash->rareAnimals = refs.rareAnimals;
    flash->uiManager = refs.uiManager;
    // Taken from the label as it was built, so a new colour for the count label carries over
    // without a second edit here.
    flash->standard = v.count->color;
    flash->born = {0.15f, 0.62f, 0.20f, 1.0f};
    flash->dead = kRed;
    flash->shinigami = {0.55f, 0.22f, 0.78f, 1.0f};
    row->textColorChanger = flash;
    v.textColorChanger = flash;

    // Sits on the buy button's object but serves both buttons: the sell listener below calls the
    // same instance.
    BuySell* bs = engine.Add<BuySell>(v.buy->owner());
    bs->itemManager = row;
    bs->stats = refs.stats;
    bs->money = refs.money;
    bs->rareAnimals = refs.rareAnimals;
    bs->uiUpdates = refs.uiUpdates;
    v.buy->AddListener([bs] { bs->Buy(); });
    v.sell->AddListener([bs] { bs->Sell(); });
    v.buySell = bs;
}

// The upgrade button tells the panel its species, slides the panel in and starts its refresher.
void AddUpgradeButton(platform::Engine& engine, SpeciesRowView& v, int k, const SpeciesRowRefs& refs) {
    v.upgrade = MakeButton(v.panel, "Upgrade", {135.0f, 22.0f}, {100.0f, 100.0f}, "▲", kWhite, 44.0f);
    v.upgradePicture = v.upgrade->owner()->image();
    v.upgradePicture->sprite = kUpgradeButtonOrange;
    AnimalUpgradeSelector* selector = engine.Add<AnimalUpgradeSelector>(v.upgrade->owner());
    selector->animalNumber = k;
    v.upgradeSelector = selector;
    // Goes ahead of the other two listeners, since neither of their calls says which species was
    // chosen; only the selector carries the number.
    v.upgrade->AddListener([selector] { selector->UpgradeMenuOpen(); });
    // Copies the pointer out of refs. Capturing refs itself by reference would leave the listener
    // with a dangling reference once the caller's struct is gone.
    v.upgrade->AddListener([ui = refs.uiManager] { ui->IsHiddenFalse(); });
    v.upgrade->AddListener([panel = refs.upgradeManager2] { panel->UpdateUpgradePanelStart(); });
}

// Lays a nearly opaque box of the panel's full size over the row. It is built after the row's
// other objects, and takes its size from the panel, so a change to the row's size needs no edit
// here.
void AddUnlockCover(SpeciesRowView& v, const SpeciesBase& base, AnimalUnlock* animalUnlock) {
    v.cover = Box(v.panel, "Cover", {0.0f, 0.0f}, v.panel->size, {0.30f, 0.42f, 0.30f, 0.96f});
    v.coverName = Label(v.cover, "UnlockName", {-120.0f, 30.0f}, {700.0f, 70.0f},
                        std::string("Build ") + base.name + " Enclosure", 40.0f, Text::Align::Center, kWhite);
    v.coverPrice = Label(v.cover, "UnlockPrice", {-120.0f, -40.0f}, {700.0f, 60.0f},
                         "$ " + NumberConverter::ShortMoney(base.unlockPrice), 36.0f, Text::Align::Center, kWhite);
    v.unlock = MakeButton(v.cover, "UnlockButton", {380.0f, 0.0f}, {220.0f, 110.0f}, "Build", kOrange, 40.0f);
    // The call passes no species number, so the cover does not tell the unlock component which row
    // was pressed.
    v.unlock->AddListener([animalUnlock] { animalUnlock->animalUnlock(); });
}

}  // namespace

// Here k indexes the species table without a range check, so it must be a valid species number.
// The pointers in refs must stay valid as long as the row, because its components and listeners
// keep them.
SpeciesRowView BuildSpeciesRow(platform::Engine& engine, platform::ScreenObject& content, int k,
                               const SpeciesRowRefs& refs) {
    const SpeciesBase& base = kSpeciesTable[k];
    SpeciesRowView v;
    // The panel is 200 - 14 = 186 high in a slot of 200, which leaves a gap of 14 between rows.
    v.panel = Box(&content, "Species" + std::to_string(k), {0.0f, SpeciesRowY(content, k)},
                  {1050.0f, kSpeciesRowHeight - 14.0f}, kPanel);
    AddRowObjects(v, base);
    AddRowComponents(engine, v, k, refs);
    AddUpgradeButton(engine, v, k, refs);
    // Species 0 starts without a cover, so its view keeps null in cover, coverName, coverPrice and
    // unlock. Code that walks all rows has to allow for that.
    if (k >= 1) AddUnlockCover(v, base, refs.animalUnlock);
    // At the start row 0 is shown open and row 1 is shown under its cover, while rows from 2 on
    // are hidden.
    v.panel->SetActive(k <= 1);
    // The picture is switched off apart from its panel, so revealing such a row takes both
    // switches.
    if (k >= 2) v.pictureObject->SetActive(false);
    return v;
}

}  // namespace app
