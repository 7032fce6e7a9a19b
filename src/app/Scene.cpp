#include "app/Scene.h"

#include "achievements/Achievements.h"
#include "interface/Help.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/ScrollRect.h"
#include "progression/Boosts.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "progression/Trader.h"
#include "simulation/AnimalUnlock.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/BuySell.h"
#include "simulation/IntSelect.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/NumberConverter.h"
#include "simulation/OpenZoo.h"
#include "simulation/SpeciesTable.h"
#include "simulation/SpeedControl.h"
#include "simulation/Stats.h"
#include "simulation/TextColorChanger.h"
#include "simulation/UIUpdates.h"
#include "simulation/UpgradeManager2.h"
#include "simulation/Visitors.h"

namespace app {

using platform::Color;
using platform::ScreenObject;
using platform::Text;
using platform::Vec2;

namespace {

constexpr float kRowHeight = 200.0f;
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDark{0.12f, 0.14f, 0.12f, 1.0f};
const Color kPanel{0.96f, 0.93f, 0.82f, 1.0f};
const Color kGreen{0.36f, 0.68f, 0.33f, 1.0f};
const Color kRed{0.80f, 0.36f, 0.30f, 1.0f};
const Color kOrange{1.0f, 0.6f, 0.15f, 1.0f};
const Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};
const Color kBar{0.22f, 0.35f, 0.22f, 1.0f};
const Color kDetail{0.99f, 0.97f, 0.90f, 1.0f};

ScreenObject* Box(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    ScreenObject* o = parent->AddChild(name);
    o->SetAnchoredPosition(pos);
    o->size = size;
    o->AddImage()->SetColor(color);
    return o;
}

Text* Label(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
            float fontSize, Text::Align align = Text::Align::Center, Color color = kDark) {
    ScreenObject* o = parent->AddChild(name);
    o->SetAnchoredPosition(pos);
    o->size = size;
    Text* t = o->AddText();
    t->text = text;
    t->fontSize = fontSize;
    t->align = align;
    t->color = color;
    return t;
}

// A picture (the text font has no emoji, so icons are sprites).
platform::Image* Icon(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite) {
    ScreenObject* o = parent->AddChild(name);
    o->SetAnchoredPosition(pos);
    o->size = size;
    platform::Image* image = o->AddImage();
    image->sprite = sprite;
    return image;
}

platform::Button* MakeButton(ScreenObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                             const std::string& caption, Color color, float fontSize = 36.0f) {
    ScreenObject* o = Box(parent, name, pos, size, color);
    platform::Button* b = o->AddButton();
    if (!caption.empty()) Label(o, "Caption", {0.0f, 0.0f}, size, caption, fontSize, Text::Align::Center, kWhite);
    return b;
}

std::vector<ItemManager*> Rows(const std::array<ItemManager*, 40>& items) { return {items.begin(), items.end()}; }

}  // namespace

void Scene::ResetStatics() {
    NumberConverter::ResetStatics();
    Money::ResetStatics();
    Stats::ResetStatics();
    SaveLoad::ResetStatics();
    Boosts::ResetStatics();
    Events::ResetStatics();
    Help::ResetStatics();
    UIManager::ResetStatics();
    ::Build::ResetStatics();
    Visitors::ResetStatics();
    OpenZoo::ResetStatics();
    BuySell::ResetStatics();
    BuyMultiplier::ResetStatics();
    SpeedControl::ResetStatics();
    IntSelect::ResetStatics();
    AnimalUpgradeSelector::ResetStatics();
    ResetSaveLoadStatics();
}

void Scene::Build(platform::Engine& engine, const SceneOptions& options) {
    ScreenObject& root = engine.root();
    // The start steps run by class in this order (pinch zoom and glow join between the listed
    // classes when they come); the others start afterwards in scene order.
    engine.SetStartOrder({typeid(ItemManager), typeid(Money), typeid(Species), typeid(SpeedControl), typeid(Stats),
                          typeid(TextColorChanger), typeid(Trader), typeid(UIManager), typeid(Events),
                          typeid(GameTime), typeid(Help), typeid(Boosts), typeid(::Build), typeid(UIUpdates),
                          typeid(Achievements)});

    background = root.AddChild("Background");
    background->size = root.size;
    platform::Image* bg = background->AddImage();
    bg->sprite = "background";
    bg->SetColor({0.55f, 0.78f, 0.45f, 1.0f});

    // Services and zoo-wide components first: the formatter must be registered before anything
    // formats a text.
    ScreenObject* systems = root.AddChild("Systems");
    numberConverter = engine.Add<NumberConverter>(systems);
    rareAnimals = engine.Add<RareAnimals>(systems);
    species = engine.Add<Species>(systems);
    challenge = engine.Add<Challenge>(systems);
    events = engine.Add<Events>(systems);
    trader = engine.Add<Trader>(systems);
    help = engine.Add<Help>(systems);
    uiManager = engine.Add<UIManager>(systems);
    achievements = engine.Add<Achievements>(systems);
    upgradeManager2 = engine.Add<UpgradeManager2>(systems);

    // Top bar: cash, gems, fossils.
    ScreenObject* topBar = Box(&root, "TopBar", {0.0f, 900.0f}, {1080.0f, 120.0f}, kBar);
    title = Label(topBar, "Title", {-430.0f, 0.0f}, {200.0f, 100.0f}, "Pellbrook", 34.0f, Text::Align::Left, kWhite);
    cashText = Label(topBar, "Cash", {-90.0f, 0.0f}, {420.0f, 100.0f}, "$ 150.00", 46.0f, Text::Align::Left, kWhite);
    Icon(topBar, "GemIcon", {200.0f, 0.0f}, {64.0f, 64.0f}, "emoji:💎");
    gemsText = Label(topBar, "Gems", {290.0f, 0.0f}, {120.0f, 100.0f}, "0", 40.0f, Text::Align::Left, kWhite);
    Icon(topBar, "FossilIcon", {380.0f, 0.0f}, {64.0f, 64.0f}, "emoji:🦴");
    fossilsText = Label(topBar, "Fossils", {470.0f, 0.0f}, {120.0f, 100.0f}, "0", 40.0f, Text::Align::Left, kWhite);

    money = engine.Add<Money>(topBar);
    money->cashDisplay = cashText;
    money->scienceDisplay = gemsText;
    money->prestigePointsDisplay = fossilsText;

    stats = engine.Add<Stats>(systems);
    uiUpdates = engine.Add<UIUpdates>(systems);
    boosts = engine.Add<Boosts>(systems);
    visitors = engine.Add<Visitors>(systems);
    saveLoad = engine.Add<SaveLoad>(systems);

    // Game speed and breeding rate.
    ScreenObject* speedBar = root.AddChild("SpeedBar");
    speedBar->SetAnchoredPosition({0.0f, 790.0f});
    speedBar->size = {1080.0f, 90.0f};
    Label(speedBar, "SpeedLabel", {-440.0f, 0.0f}, {180.0f, 80.0f}, "Speed", 34.0f, Text::Align::Left);
    for (std::size_t k = 0; k < kSpeeds.size(); ++k) {
        const int s = kSpeeds[k];
        platform::Button* b = MakeButton(speedBar, "Speed" + std::to_string(s), {-250.0f + 115.0f * k, 0.0f},
                                         {105.0f, 75.0f}, "x" + std::to_string(s), kOrange);
        SpeedControl* sc = engine.Add<SpeedControl>(b->owner());
        sc->speed = s;
        sc->boosts = boosts;
        b->AddListener([sc] { sc->SpeedControlButton(); });
        speedButtons[k] = b;
        speedControls[k] = sc;
    }
    matingRateText = Label(speedBar, "MatingRate", {400.0f, 0.0f}, {240.0f, 80.0f}, "", 30.0f, Text::Align::Right);

    // Buy multiplier.
    ScreenObject* multBar = root.AddChild("BuyMultiplierBar");
    multBar->SetAnchoredPosition({0.0f, 690.0f});
    multBar->size = {1080.0f, 90.0f};
    for (std::size_t k = 0; k < kMultipliers.size(); ++k) {
        const int m = kMultipliers[k];
        std::string caption = "x" + std::to_string(m);
        if (m >= 1000) caption = "x" + std::to_string(m / 1000) + "K";
        platform::Button* b = MakeButton(multBar, "Multiplier" + std::to_string(m), {-450.0f + 180.0f * k, 0.0f},
                                         {165.0f, 75.0f}, caption, kGreen);
        BuyMultiplier* bm = engine.Add<BuyMultiplier>(b->owner());
        bm->buttonValue = m;
        bm->help = help;
        bm->stats = stats;
        b->AddListener([bm] { bm->BuyMultiplierButton(); });
        multiplierButtons[k] = b;
        buyMultipliers[k] = bm;
    }

    // The open-zoo sign, and the visitors area that replaces it once the zoo is open.
    openZooSign = Box(&root, "OpenZooSign", {-110.0f, 580.0f}, {820.0f, 110.0f}, kPanel);
    Label(openZooSign, "Text", {-150.0f, 0.0f}, {480.0f, 100.0f}, "Open the zoo to visitors", 34.0f);
    openZooButton = MakeButton(openZooSign, "OpenButton", {260.0f, 0.0f}, {260.0f, 85.0f}, "Open $ 200", kOrange);
    visitorsArea = Box(&root, "Visitors", {-110.0f, 580.0f}, {820.0f, 110.0f}, kPanel);
    Label(visitorsArea, "Icon", {-360.0f, 0.0f}, {70.0f, 70.0f}, "🧑‍🤝‍🧑", 44.0f);
    visitorCountText = Label(visitorsArea, "Count", {-170.0f, 0.0f}, {300.0f, 100.0f}, "", 40.0f, Text::Align::Left);
    visitorIncomeText = Label(visitorsArea, "Income", {200.0f, 0.0f}, {380.0f, 100.0f}, "", 40.0f, Text::Align::Right);
    visitorsArea->SetActive(false);
    visitors->rareAnimals = rareAnimals;
    visitors->VisitorsDisplay = visitorCountText;
    visitors->VisitorsDisplay2 = visitorIncomeText;

    openZoo = engine.Add<OpenZoo>(openZooSign);
    openZoo->improvementButton = openZooSign;
    openZoo->visitors = visitorsArea;
    openZoo->visitorDisplay = visitorCountText->owner();
    openZoo->visitorRestart = visitors;
    openZoo->help = help;
    openZoo->stats = stats;
    openZoo->uiManager = uiManager;
    openZoo->uiUpdates = uiUpdates;
    openZoo->buyMultiplier = multBar;
    openZooButton->AddListener([this] { openZoo->OpenZooFunction(); });

    statisticsButton = MakeButton(&root, "StatisticsButton", {420.0f, 580.0f}, {200.0f, 110.0f}, "Stats", kBar);
    statisticsButton->AddListener([this] { stats->StatsOpen(); });

    // The zoo list: a scroll view with the 40 species rows.
    zooList = root.AddChild("ZooList");
    zooList->SetAnchoredPosition({0.0f, -65.0f});
    zooList->size = {1080.0f, 1150.0f};
    platform::ScrollRect* scroll = zooList->AddScrollRect();
    zooListContent = zooList->AddChild("Content");
    zooListContent->size = {1080.0f, kRowHeight * 41.0f};
    zooListContent->SetAnchoredPosition({0.0f, zooList->size.y / 2.0f - zooListContent->size.y / 2.0f});
    scroll->content = zooListContent;

    animalUnlock = engine.Add<AnimalUnlock>(zooList);
    for (int k = 0; k < 40; ++k) {
        const SpeciesBase& base = kSpeciesTable[k];
        SpeciesRowView& v = rows[k];
        const float y = zooListContent->size.y / 2.0f - kRowHeight / 2.0f - kRowHeight * static_cast<float>(k);
        v.panel = Box(zooListContent, "Species" + std::to_string(k), {0.0f, y}, {1050.0f, kRowHeight - 14.0f}, kPanel);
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
        v.birthBoost = v.birthBoostText->owner();
        v.deathBoost = v.deathBoostText->owner();
        v.birthBoost->SetActive(false);
        v.deathBoost->SetActive(false);

        v.buy = MakeButton(v.panel, "Buy", {350.0f, 42.0f}, {320.0f, 80.0f}, "", kGreen);
        v.buyPrice = Label(v.buy->owner(), "Price", {0.0f, 0.0f}, {300.0f, 80.0f}, "", 32.0f, Text::Align::Center, kWhite);
        v.sell = MakeButton(v.panel, "Sell", {350.0f, -48.0f}, {320.0f, 80.0f}, "", kRed);
        v.sellPrice = Label(v.sell->owner(), "Price", {0.0f, 0.0f}, {300.0f, 80.0f}, "", 32.0f, Text::Align::Center, kWhite);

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
        row->rareAnimals = rareAnimals;
        row->stats = stats;
        row->challenge = challenge;
        row->events = events;
        row->species = species;
        row->uiUpdates = uiUpdates;
        items[k] = row;

        TextColorChanger* flash = engine.Add<TextColorChanger>(v.count->owner());
        flash->rareAnimals = rareAnimals;
        flash->uiManager = uiManager;
        row->textColorChanger = flash;
        textColorChangers[k] = flash;

        BuySell* bs = engine.Add<BuySell>(v.buy->owner());
        bs->itemManager = row;
        bs->stats = stats;
        bs->money = money;
        bs->rareAnimals = rareAnimals;
        bs->uiUpdates = uiUpdates;
        v.buy->AddListener([bs] { bs->Buy(); });
        v.sell->AddListener([bs] { bs->Sell(); });
        buySell[k] = bs;

        if (k >= 1) {
            v.cover = Box(v.panel, "Cover", {0.0f, 0.0f}, v.panel->size, {0.30f, 0.42f, 0.30f, 0.96f});
            v.coverName = Label(v.cover, "UnlockName", {-120.0f, 30.0f}, {700.0f, 70.0f},
                                std::string("Build ") + base.name + " Enclosure", 40.0f, Text::Align::Center, kWhite);
            v.coverPrice = Label(v.cover, "UnlockPrice", {-120.0f, -40.0f}, {700.0f, 60.0f},
                                 "$ " + NumberConverter::ShortMoney(base.unlockPrice), 36.0f, Text::Align::Center, kWhite);
            v.unlock = MakeButton(v.cover, "UnlockButton", {380.0f, 0.0f}, {220.0f, 110.0f}, "Build", kOrange, 40.0f);
            v.unlock->AddListener([this] { animalUnlock->animalUnlock(); });
        }
        // Panels show up to the next species to unlock; later ones wait behind it.
        v.panel->SetActive(k <= 1);
        if (k >= 2) v.pictureObject->SetActive(false);
    }
    allSpeciesOwnedPanel = Box(zooListContent, "AllSpeciesOwned",
                               {0.0f, zooListContent->size.y / 2.0f - kRowHeight / 2.0f - kRowHeight * 40.0f},
                               {1050.0f, kRowHeight - 14.0f}, kPanel);
    Label(allSpeciesOwnedPanel, "Text", {0.0f, 0.0f}, {1000.0f, 100.0f}, "Every species lives in your zoo", 40.0f);
    allSpeciesOwnedPanel->SetActive(false);

    const std::vector<ItemManager*> all = Rows(items);
    rareAnimals->saveLoad = saveLoad;
    rareAnimals->money = money;
    rareAnimals->boosts = boosts;
    rareAnimals->uiUpdates = uiUpdates;
    rareAnimals->trader = trader;
    rareAnimals->visitors = visitors;
    rareAnimals->help = help;
    rareAnimals->stats = stats;
    rareAnimals->uiManager = uiManager;
    rareAnimals->achievements = achievements;
    money->items = all;
    stats->animal = all;
    stats->money = money;
    stats->trader = trader;
    stats->rareAnimals = rareAnimals;
    stats->saveLoad = saveLoad;
    stats->boosts = boosts;
    stats->help = help;
    stats->uiManager = uiManager;
    stats->events = events;
    stats->challenge = challenge;
    stats->species = species;
    uiUpdates->animal = all;
    uiUpdates->stats = stats;
    uiUpdates->rareAnimals = rareAnimals;
    uiUpdates->animalSummaryMatingRateText = matingRateText;
    for (int k = 0; k < 40; ++k) uiUpdates->animalName.push_back(rows[k].name);
    // Unlock label k sits on species k's cover; species 39's cover keeps its scene text.
    for (int k = 0; k < 39; ++k) uiUpdates->animalUnlockName.push_back(rows[k].coverName);
    boosts->animal = all;
    for (int k = 0; k < 40; ++k) boosts->animalSprite.push_back(rows[k].picture->sprite);
    saveLoad->animal = all;
    saveLoad->stats = stats;
    saveLoad->uiUpdates = uiUpdates;
    BuildSaveLoad(engine, systems);
    for (BuyMultiplier* bm : buyMultipliers) bm->itemManager = all;

    animalUnlock->animal = all;
    for (int k = 0; k < 40; ++k) {
        animalUnlock->animalObject.push_back(rows[k].pictureObject);
        animalUnlock->animalPanel.push_back(rows[k].panel);
        animalUnlock->animalPanelCover.push_back(rows[k].cover);
    }
    animalUnlock->help = help;
    animalUnlock->visitors = visitors;
    animalUnlock->boosts = boosts;
    animalUnlock->rareAnimals = rareAnimals;
    animalUnlock->uiUpdates = uiUpdates;
    animalUnlock->uiManager = uiManager;
    animalUnlock->challenge = challenge;
    animalUnlock->achievements = achievements;
    animalUnlock->stats = stats;
    animalUnlock->upgradeManager2 = upgradeManager2;
    animalUnlock->animalSummaryBlankAnimalPanel = allSpeciesOwnedPanel;

    // Developer cheats.
    if (options.developer) {
        ScreenObject* cheats = root.AddChild("DeveloperCheats");
        cheats->SetAnchoredPosition({0.0f, -880.0f});
        cheats->size = {1080.0f, 100.0f};
        struct Cheat {
            const char* name;
            const char* caption;
            void (BuySell::*op)();
        };
        const Cheat list[] = {
            {"cheat", "+100K", &BuySell::cheat},    {"cheat4", "+1e8", &BuySell::cheat4},
            {"cheat5", "+1e11", &BuySell::cheat5},  {"cheat7", "+1e17", &BuySell::cheat7},
            {"cheat6", "+1e20", &BuySell::cheat6},  {"cheat8", "+1e23", &BuySell::cheat8},
            {"cheat9", "+1e26", &BuySell::cheat9},  {"cheat10", "+1e29", &BuySell::cheat10},
            {"cheat2", "+5 G", &BuySell::cheat2},   {"cheat3", "+100 G", &BuySell::cheat3},
            {"cheat250Gems", "+50 G", &BuySell::cheat250Gems},
        };
        BuySell* target = buySell[0];
        for (std::size_t k = 0; k < std::size(list); ++k) {
            const Cheat& c = list[k];
            platform::Button* b = MakeButton(cheats, c.name, {-490.0f + 98.0f * k, 0.0f}, {92.0f, 80.0f}, c.caption,
                                             kGrey, 22.0f);
            auto op = c.op;
            b->AddListener([target, op] { (target->*op)(); });
            cheatButtons[c.name] = b;
        }
    }

    // The bottom bar: the rare-animals and sell-zoo panels.
    ScreenObject* bottomBar = Box(&root, "BottomBar", {0.0f, -705.0f}, {1080.0f, 120.0f}, kBar);
    rareAnimalsButton = MakeButton(bottomBar, "RareAnimalsButton", {-270.0f, 0.0f}, {480.0f, 100.0f}, "Rare Animals",
                                   kOrange, 40.0f);
    rareAnimalsButton->AddListener([this] { rareAnimals->PermanentUpgradesOpen(); });
    sellZooOpenButton = MakeButton(bottomBar, "SellZooButton", {270.0f, 0.0f}, {480.0f, 100.0f}, "Sell Zoo", kRed, 40.0f);
    sellZooOpenButton->AddListener([this] { stats->SellZooOpen(); });
    BuildRareAnimalsPanel(root);
    BuildSellZooPanel(root);

    // The statistics panel: its lines over the whole screen, behind a button.
    statisticsPanel = Box(&root, "StatisticsPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.97f, 0.95f, 0.88f, 1.0f});
    Label(statisticsPanel, "Heading", {0.0f, 880.0f}, {1000.0f, 90.0f}, "Statistics", 56.0f);
    statisticsCloseButton = MakeButton(statisticsPanel, "Close", {440.0f, 880.0f}, {150.0f, 90.0f}, "Close", kRed);
    statisticsCloseButton->AddListener([this] { stats->StatsClose(); });
    stats->statsPanel1 = statisticsPanel;
    struct Line {
        const char* field;
        Text* Stats::*member;
    };
    const Line lines[] = {
        {"SpeciesOwnedDisplay", &Stats::SpeciesOwnedDisplay},
        {"mostSpeciesOwnedDisplay", &Stats::mostSpeciesOwnedDisplay},
        {"matingRateDisplay", &Stats::matingRateDisplay},
        {"totalZooValueDisplay", &Stats::totalZooValueDisplay},
        {"totalAnimalValueDisplay", &Stats::totalAnimalValueDisplay},
        {"upgradeValueDisplay", &Stats::upgradeValueDisplay},
        {"improvementValueDisplay", &Stats::improvementValueDisplay},
        {"combinedZoosValueText", &Stats::combinedZoosValueText},
        {"totalAnimalsDisplay", &Stats::totalAnimalsDisplay},
        {"incomePerSecAnimalTotalDisplay", &Stats::incomePerSecAnimalTotalDisplay},
        {"animalsBornDisplay", &Stats::animalsBornDisplay},
        {"animalsDeadDisplay", &Stats::animalsDeadDisplay},
        {"animalsBoughtDisplay", &Stats::animalsBoughtDisplay},
        {"animalsSoldDisplay", &Stats::animalsSoldDisplay},
        {"totalVisitorsDisplay", &Stats::totalVisitorsDisplay},
        {"visitorIncomeDisplay", &Stats::visitorIncomeDisplay},
        {"incomePerVisitorDisplay", &Stats::incomePerVisitorDisplay},
        {"visitorsTotalIncomeDisplay", &Stats::visitorsTotalIncomeDisplay},
        {"maxIdleTimeDisplay", &Stats::maxIdleTimeDisplay},
        {"tradeCountDisplay", &Stats::tradeCountDisplay},
        {"tradeGemsDisplay", &Stats::tradeGemsDisplay},
        {"tradeCashDisplay", &Stats::tradeCashDisplay},
        {"tradesCancelledDisplay", &Stats::tradesCancelledDisplay},
        {"zoosSoldDisplay", &Stats::zoosSoldDisplay},
        {"zooStartDisplay", &Stats::zooStartDisplay},
        {"zooAgeDisplay", &Stats::zooAgeDisplay},
        {"currentZooStartDateDisplay", &Stats::currentZooStartDateDisplay},
        {"currentZooAgeDisplay", &Stats::currentZooAgeDisplay},
        {"nextDailyGiftDisplay", &Stats::nextDailyGiftDisplay},
        {"freeGiftDisplay", &Stats::freeGiftDisplay},
        {"freeAdGiftDisplay", &Stats::freeAdGiftDisplay},
        {"nextEventDisplay", &Stats::nextEventDisplay},
        {"freeGiftCountDisplay", &Stats::freeGiftCountDisplay},
        {"freeGiftTotalValueDisplay", &Stats::freeGiftTotalValueDisplay},
        {"freeGiftTotalValueGemDisplay", &Stats::freeGiftTotalValueGemDisplay},
        {"rareAnimalsOwned", &Stats::rareAnimalsOwned},
        {"totalFossilsEarned", &Stats::totalFossilsEarned},
        {"ShinigamiTotalCashEarned", &Stats::ShinigamiTotalCashEarned},
        {"speciesUnlockedCountTotal", &Stats::speciesUnlockedCountTotal},
        {"zooChallengesCompleteText", &Stats::zooChallengesCompleteText},
        {"zooChallengeBestTierText", &Stats::zooChallengeBestTierText},
        {"zooChallengeTimeUntilNextText", &Stats::zooChallengeTimeUntilNextText},
    };
    const float top = 800.0f;
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        Text* t = Label(statisticsPanel, lines[k].field, {0.0f, top - 40.0f * static_cast<float>(k)}, {1000.0f, 40.0f},
                        "", 30.0f, Text::Align::Left);
        stats->*(lines[k].member) = t;
        statisticsLines[lines[k].field] = t;
    }
    // The death-cash line shows only while its rare animal is owned.
    stats->shinigamiTotalCashEarnedObject = stats->ShinigamiTotalCashEarned->owner();
    statisticsPanel->SetActive(false);

    BuildAchievements(root);
}

void Scene::BuildAchievements(ScreenObject& root) {
    Achievements* a = achievements;
    a->stats = stats;
    a->help = help;
    a->rareAnimals = rareAnimals;
    a->money = money;
    a->animal = Rows(items);
    a->drinks = improvements[1];
    a->monkeyApocalypseEndImprovement = improvements[21];
    boosts->achievements = a;
    challenge->achievements = a;
    events->achievements = a;
    rareAnimals->achievements = a;
    trader->achievements = a;
    uiManager->achievements = a;
    upgradeManager2->achievements = a;

    // Pictures: a species' achievements show the species, each goal family its own sign.
    for (int k = 0; k < 40; ++k)
        for (int t = 0; t < 3; ++t)
            a->achievementSprite[static_cast<std::size_t>(Achievements::SpeciesAchievementSlot(k, t))] =
                kSpeciesTable[static_cast<std::size_t>(k)].picture;
    const char* familySprites[13] = {"emoji:💰", "emoji:🤝", "emoji:🐾", "emoji:⬆️", "emoji:🎡", "emoji:⚡", "emoji:⏳",
                                     "emoji:🥚", "emoji:🏷️", "emoji:🏛️", "emoji:🎟️", "emoji:🦄", "emoji:🦴"};
    for (int f = 0; f < 13; ++f)
        for (int t = 0; t < 7; ++t)
            a->achievementSprite[static_cast<std::size_t>(Achievements::FamilyAchievementSlot(f, t))] = familySprites[f];
    a->mysteryAchievementSprite = {"emoji:🤖", "emoji:🌍", "emoji:🪲", "emoji:🏝️"};
    a->unknownAchievementSprite = "emoji:❓";

    // The unlock toast: a banner over the top of the zoo, hidden until an achievement shows.
    achievementToast = Box(&root, "AchievementDisplay", {0.0f, 640.0f}, {900.0f, 200.0f}, kPanel);
    a->achievementDisplayPanel = achievementToast;
    a->achievementDisplay = achievementToast->AddAnimator();
    a->achievementImage = Box(achievementToast, "AchievementImage", {-350.0f, 0.0f}, {150.0f, 150.0f}, kWhite);
    a->achievementTitleDisplay = Label(achievementToast, "Title", {90.0f, 45.0f}, {680.0f, 70.0f}, "", 42.0f);
    a->achievementDescriptionDisplay = Label(achievementToast, "Description", {90.0f, -35.0f}, {680.0f, 90.0f}, "", 34.0f);
    achievementToast->SetActive(false);
    a->eventImage = a->achievementImage;
    a->GetImages();

    // The marker that a gem reward is waiting, on the top bar.
    a->achievementAvailableIcon = Icon(root.Find("TopBar"), "AchievementAvailableIcon", {520.0f, 30.0f},
                                       {44.0f, 44.0f}, "emoji:🎁")->owner();
    a->achievementAvailableIcon->SetActive(false);
}

void Scene::BuildRareAnimalsPanel(ScreenObject& root) {
    rareAnimalsPanel = Box(&root, "RareAnimalsPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.95f, 0.92f, 0.86f, 1.0f});
    Label(rareAnimalsPanel, "Heading", {-80.0f, 880.0f}, {800.0f, 90.0f}, "Rare Animals", 56.0f);
    rareAnimalsCloseButton = MakeButton(rareAnimalsPanel, "Close", {440.0f, 880.0f}, {150.0f, 90.0f}, "Close", kRed);
    rareAnimals->permUpgradePanel1 = rareAnimalsPanel;
    rareAnimalsCloseButton->AddListener([this] { rareAnimals->PermanentUpgradesClose(); });
    rareAnimals->dontOwnAnyRareAnimalsTextObject =
        Label(rareAnimalsPanel, "NoneOwned", {0.0f, 700.0f}, {1000.0f, 80.0f}, "You don't own any rare animals yet",
              40.0f)->owner();
    int slot = 0;
    for (int k : RareAnimals::CatalogueIndices()) {
        const std::size_t s = static_cast<std::size_t>(k);
        rareAnimals->rareAnimalSpriteArray[s] = RareAnimals::PictureOf(k);
        const float y = 780.0f - 112.0f * static_cast<float>(slot++);
        ScreenObject* row = Box(rareAnimalsPanel, "RareAnimal" + std::to_string(k), {0.0f, y}, {1050.0f, 104.0f}, kPanel);
        ScreenObject* pictureButton = Box(row, "PictureButton", {-470.0f, 0.0f}, {96.0f, 96.0f}, {1.0f, 1.0f, 1.0f, 0.0f});
        rareAnimalDetailButtons[s] = pictureButton->AddButton();
        // The picture tells the detail panel which animal it shows, then opens it.
        rareAnimalDetailButtons[s]->AddListener([k] { IntSelect::rareAnimalInt = k; });
        rareAnimalDetailButtons[s]->AddListener([this] { rareAnimals->RareAnimalDetailPanelOpen(); });
        rareAnimals->animalImage[s] = Icon(pictureButton, "Picture", {0.0f, 0.0f}, {88.0f, 88.0f}, RareAnimals::PictureOf(k));
        rareAnimals->animalNameText[s] =
            Label(row, "Name", {-250.0f, 24.0f}, {320.0f, 50.0f}, RareAnimals::NameOf(k), 34.0f, Text::Align::Left);
        rareAnimals->levelText[s] = Label(row, "Level", {-10.0f, 24.0f}, {140.0f, 50.0f}, "", 32.0f, Text::Align::Left);
        rareAnimals->currentBenefitText[s] =
            Label(row, "Benefit", {-90.0f, -26.0f}, {600.0f, 44.0f}, "", 24.0f, Text::Align::Left, kGreen);
        platform::Button* up = MakeButton(row, "LevelUp", {390.0f, 0.0f}, {250.0f, 84.0f}, "", kOrange);
        Icon(up->owner(), "FossilIcon", {-85.0f, 0.0f}, {48.0f, 48.0f}, "emoji:🦴");
        rareAnimals->upgradeCostText[s] =
            Label(up->owner(), "Price", {20.0f, 0.0f}, {190.0f, 80.0f}, "", 32.0f, Text::Align::Left, kWhite);
        rareAnimals->upgradeButton[s] = up;
        RareAnimals* ra = rareAnimals;
        void (RareAnimals::*levelUp)() = nullptr;
        switch (k) {
            case 0: levelUp = &RareAnimals::AnimalUpgrade0; break;
            case 1: levelUp = &RareAnimals::AnimalUpgrade1; break;
            case 2: levelUp = &RareAnimals::AnimalUpgrade2; break;
            case 3: levelUp = &RareAnimals::AnimalUpgrade3; break;
            case 4: levelUp = &RareAnimals::AnimalUpgrade4; break;
            case 5: levelUp = &RareAnimals::AnimalUpgrade5; break;
            case 6: levelUp = &RareAnimals::AnimalUpgrade6; break;
            case 7: levelUp = &RareAnimals::AnimalUpgrade7; break;
            case 8: levelUp = &RareAnimals::AnimalUpgrade8; break;
            case 9: levelUp = &RareAnimals::AnimalUpgrade9; break;
            case 10: levelUp = &RareAnimals::AnimalUpgrade10; break;
            case 11: levelUp = &RareAnimals::AnimalUpgrade11; break;
            case 12: levelUp = &RareAnimals::AnimalUpgrade12; break;
            case 18: levelUp = &RareAnimals::AnimalUpgrade18; break;
            default: levelUp = &RareAnimals::AnimalUpgrade19; break;
        }
        up->AddListener([ra, levelUp] { (ra->*levelUp)(); });
        rareAnimals->animalPanelObject[s] = row;
        row->SetActive(false);
    }

    rareAnimalDetailPanel = Box(rareAnimalsPanel, "DetailPanel", {0.0f, 100.0f}, {1000.0f, 1000.0f}, kDetail);
    rareAnimals->detailPanelImage = Icon(rareAnimalDetailPanel, "Picture", {0.0f, 330.0f}, {260.0f, 260.0f}, "");
    rareAnimals->detailPanelAnimalName = Label(rareAnimalDetailPanel, "Name", {0.0f, 160.0f}, {800.0f, 70.0f}, "", 52.0f);
    rareAnimals->detailPanelRarity = Label(rareAnimalDetailPanel, "Rarity", {0.0f, 100.0f}, {800.0f, 50.0f}, "", 36.0f);
    Label(rareAnimalDetailPanel, "LevelCaption", {-250.0f, 40.0f}, {200.0f, 50.0f}, "Level", 32.0f);
    rareAnimals->detailPanelLevel = Label(rareAnimalDetailPanel, "Level", {-100.0f, 40.0f}, {100.0f, 50.0f}, "", 32.0f);
    Label(rareAnimalDetailPanel, "MaxLevelCaption", {100.0f, 40.0f}, {200.0f, 50.0f}, "Max Level", 32.0f);
    rareAnimals->detailPanelMaxLevel = Label(rareAnimalDetailPanel, "MaxLevel", {250.0f, 40.0f}, {100.0f, 50.0f}, "", 32.0f);
    rareAnimals->detailPanelCurrentBenefit =
        Label(rareAnimalDetailPanel, "CurrentBenefit", {0.0f, -40.0f}, {860.0f, 60.0f}, "", 30.0f, Text::Align::Center, kGreen);
    Label(rareAnimalDetailPanel, "PerLevelCaption", {-200.0f, -110.0f}, {400.0f, 50.0f}, "Each level:", 30.0f);
    rareAnimals->detailPanelBenefitPerUpgrade =
        Label(rareAnimalDetailPanel, "PerLevel", {150.0f, -110.0f}, {500.0f, 50.0f}, "", 28.0f, Text::Align::Left);
    rareAnimals->detailPanelAnimalDescription =
        Label(rareAnimalDetailPanel, "Description", {0.0f, -230.0f}, {860.0f, 150.0f}, "", 26.0f);
    rareAnimalDetailCloseButton =
        MakeButton(rareAnimalDetailPanel, "Close", {0.0f, -420.0f}, {240.0f, 90.0f}, "Close", kRed);
    rareAnimals->rareAnimalDetailPanel = rareAnimalDetailPanel;
    rareAnimalDetailCloseButton->AddListener([this] { rareAnimals->RareAnimalDetailPanelClose(); });
    rareAnimalDetailPanel->SetActive(false);
    rareAnimalsPanel->SetActive(false);
}

void Scene::BuildSellZooPanel(ScreenObject& root) {
    sellZooPanel = Box(&root, "SellZooPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.95f, 0.92f, 0.86f, 1.0f});
    uiManager->sellZooPanel = sellZooPanel;
    stats->sellZooPanel = sellZooPanel;
    Label(sellZooPanel, "Heading", {-80.0f, 880.0f}, {800.0f, 90.0f}, "Sell Your Zoo", 56.0f);
    sellZooCloseButton = MakeButton(sellZooPanel, "Close", {440.0f, 880.0f}, {150.0f, 90.0f}, "Close", kRed);
    sellZooCloseButton->AddListener([this] { stats->SellZooClose(); });
    Label(sellZooPanel, "Explanation", {0.0f, 700.0f}, {1000.0f, 160.0f},
          "Sell your zoo for fossils and start again with $150.\nGems, fossils and rare animals stay yours.", 32.0f);
    Label(sellZooPanel, "ValueCaption", {-220.0f, 540.0f}, {420.0f, 70.0f}, "Zoo Value", 40.0f, Text::Align::Left);
    stats->sellZooCurrentValueText =
        Label(sellZooPanel, "ZooValue", {220.0f, 540.0f}, {420.0f, 70.0f}, "", 44.0f, Text::Align::Right);
    Label(sellZooPanel, "FossilCaption", {-220.0f, 450.0f}, {420.0f, 70.0f}, "Fossils", 40.0f, Text::Align::Left);
    stats->sellZooFossilAmountText =
        Label(sellZooPanel, "Fossils", {220.0f, 450.0f}, {420.0f, 70.0f}, "", 44.0f, Text::Align::Right);
    stats->tRexBonusTextObject2 =
        Label(sellZooPanel, "TRexCaption", {-220.0f, 360.0f}, {420.0f, 70.0f}, "T-Rex Bonus", 40.0f, Text::Align::Left)
            ->owner();
    stats->tRexBonusText = Label(sellZooPanel, "TRexBonus", {220.0f, 360.0f}, {420.0f, 70.0f}, "", 44.0f,
                                 Text::Align::Right, kGreen);
    stats->tRexBonusTextObject = stats->tRexBonusText->owner();
    stats->totalSellZooFossilAmountTextObject2 =
        Label(sellZooPanel, "TotalCaption", {-220.0f, 270.0f}, {420.0f, 70.0f}, "Total Fossils", 40.0f,
              Text::Align::Left)
            ->owner();
    stats->totalSellZooFossilAmountText =
        Label(sellZooPanel, "TotalFossils", {220.0f, 270.0f}, {420.0f, 70.0f}, "", 48.0f, Text::Align::Right);
    stats->totalSellZooFossilAmountTextObject = stats->totalSellZooFossilAmountText->owner();
    stats->sellZooCurrentValueDisplay =
        Label(sellZooPanel, "Requirement", {0.0f, 160.0f}, {1000.0f, 70.0f}, "", 36.0f, Text::Align::Center, kRed);
    stats->sellZooRequirementText = stats->sellZooCurrentValueDisplay->owner();
    stats->sellZooChallengeActiveText =
        Label(sellZooPanel, "ChallengeNotice", {0.0f, 90.0f}, {1000.0f, 60.0f},
              "A zoo challenge is running: finish it before you sell", 32.0f, Text::Align::Center, kRed)
            ->owner();
    stats->sellZooChallengeActiveText->SetActive(false);
    stats->sellZooButton = MakeButton(sellZooPanel, "Sell", {0.0f, -60.0f}, {600.0f, 120.0f}, "Sell Zoo", kGreen, 44.0f);
    stats->sellZooButton->AddListener([this] { stats->SellZooAreYouSure(); });
    stats->tradeGemsForFossilsButton =
        MakeButton(sellZooPanel, "SellDouble", {0.0f, -210.0f}, {600.0f, 120.0f}, "", kOrange, 40.0f);
    Label(stats->tradeGemsForFossilsButton->owner(), "Caption", {-60.0f, 0.0f}, {440.0f, 100.0f}, "Double Fossils  60",
          40.0f, Text::Align::Center, kWhite);
    Icon(stats->tradeGemsForFossilsButton->owner(), "GemIcon", {220.0f, 0.0f}, {60.0f, 60.0f}, "emoji:💎");
    stats->tradeGemsForFossilsButton->AddListener([this] { stats->TradeGemsForFossilsAreYouSure(); });

    auto confirm = [&](const std::string& name, Text*& message, platform::Button*& yes, platform::Button*& no) {
        ScreenObject* panel = Box(sellZooPanel, name, {0.0f, -100.0f}, {900.0f, 560.0f}, kPanel);
        message = Label(panel, "Message", {0.0f, 110.0f}, {840.0f, 260.0f}, "", 38.0f);
        yes = MakeButton(panel, "Yes", {-200.0f, -170.0f}, {300.0f, 110.0f}, "Sell", kGreen, 42.0f);
        no = MakeButton(panel, "No", {200.0f, -170.0f}, {300.0f, 110.0f}, "Cancel", kRed, 42.0f);
        no->AddListener([panel] { panel->SetActive(false); });
        panel->SetActive(false);
        return panel;
    };
    sellZooConfirmPanel = confirm("SellConfirm", stats->sellZooForFossilsCheckText, sellZooConfirmButton,
                                  sellZooCancelButton);
    stats->sellZooAreYouSurePanel = sellZooConfirmPanel;
    sellZooConfirmButton->AddListener([this] { stats->SellZooConfirm(); });
    doubleSaleConfirmPanel = confirm("DoubleConfirm", stats->tradeGemsForFossilsAmountText, doubleSaleConfirmButton,
                                     doubleSaleCancelButton);
    stats->tradeGemsForFossilsAreYouSurePanel = doubleSaleConfirmPanel;
    doubleSaleConfirmButton->AddListener([this] { stats->TradeGemsForFossilsConfirm(); });
    sellZooPanel->SetActive(false);
}

}  // namespace app
