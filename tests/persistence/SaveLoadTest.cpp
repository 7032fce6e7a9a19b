// Saving, loading, the new game, the start-up order, time away and the two reminders, driven
// through the headless game.
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "interface/Help.h"
#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Attribution.h"
#include "platform/Files.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "simulation/Build.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "progression/Boosts.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Trader.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"
#include "support/SaveRecordSupport.h"

namespace {

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

// Drives whole games through GameFixture: a test changes global state and components, ends or
// pauses the game, and then starts another on the same folder or resumes, to check what came back.
// Where two games share a folder, the first sits in its own block so that it is gone before the
// second starts. Static values such as Money::cash belong to no single fixture. Scene objects are
// hooked in before StartUp, and absences are made by a clock jump between Pause and Resume.
// ReadSave gives the stored record without loading it into a game, or nullopt when the file is
// missing or unreadable.
std::optional<persistence::PlayerData> ReadSave(const std::string& path) {
    auto bytes = platform::Files::Read(path);
    if (!bytes) return std::nullopt;
    auto r = persistence::ReadPlayerData(*bytes);
    if (!r) return std::nullopt;
    return std::move(r.value().data);
}

// The two advances bracket the first auto-save: at 39.9 s there is no file yet, and at 40.1 s
// there is one. The record is then read from disk, so the new game's values are checked as they
// were stored and not as they stand in memory.
TEST(NewGame, NoFilesStartsANewGameStampsTheVersionAndSavesAfterForty) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    EXPECT_EQ(Money::cash, 150.0f);
    EXPECT_EQ(sl.versionNumber, 88);
    EXPECT_FALSE(game.scene().savePanels.updateNotesPanel->activeSelf());
    EXPECT_TRUE(game.scene().consent.panel->activeSelf());
    EXPECT_TRUE(platform::Attribution::calls.empty());  // not before the player agrees
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfo.dat");
    game.Advance(39.9);
    EXPECT_FALSE(platform::Files::Exists(sl.saveLocation));
    game.Advance(0.2);
    auto saved = ReadSave(game.dataDir() + "/playerInfo.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->versionNumber, 88);
    EXPECT_FALSE(saved->yesSaveFile);
    // A new game starts with these purchases already owned, and its first save has to carry them.
    EXPECT_TRUE(saved->bundlePurchasedBool1 && saved->bundlePurchasedBool2 && saved->adsDisablePurchased &&
                saved->speciesPackPurchasedBool);
    // The two owned rare animals are numbers 18 and 19, so the count and the flags checked below
    // have to agree.
    EXPECT_EQ(saved->rareAnimalsOwned, 2);
    EXPECT_TRUE((*saved->animalUnlockedBool)[18] && (*saved->animalUnlockedBool)[19]);
    // The costume is an optional value; value_or turns a null into an empty text that fails the
    // comparison instead of reading a value that is not there.
    EXPECT_EQ(saved->costumeChoice.value_or(""), "Deer");
    // Consent is what sets off the attribution calls: the list was empty above and holds two
    // entries after this, the second being "start".
    EXPECT_TRUE(game.AcceptConsent());
    ASSERT_EQ(platform::Attribution::calls.size(), 2u);
    EXPECT_EQ(platform::Attribution::calls[1], "start");
}

// Checks the same improvements twice, after start-up and again after Reset, because the two paths
// write some benefit texts differently. Improvements 6, 20 and 22 are the rows where the forms
// part: "Total: + 0 %" at start-up and "Total: 0 %" during play.
TEST(NewGame, ImprovementTextsAndTheOpeningLook) {
    GameFixture game;
    const auto& imp = game.scene().improvements.builds;
    // A new game at start-up is followed by the improvements' start step, which writes every
    // repeatable improvement's benefit in its own form; a new game during play keeps the new
    // game's forms.
    struct Case {
        // Index into the scene's improvements; the table picks out some of them, not the whole
        // list.
        int k;
        const char* cost;
        const char* benefitAtStartUp;
        const char* benefitDuringPlay;
    };
    const Case cases[] = {
        {0, "$ 50.00", "Total: +  0 Visitors", "Total: +  0 Visitors"},
        {1, "$ 500.00", "Total: + $ 0.00 / Visitor", "Total: + $ 0.00 / Visitor"},
        {3, "$ 10,000", "Total: + 0 %", "Total: + 0 %"},
        {6, "$ 1.00 Mil", "Total: + 0 %", "Total: 0 %"},
        {19, "$ 50.00 q", "Total: + % 0.00 Income Per Visitor", "Total: + % 0.00 Income Per Visitor"},
        {20, "$ 500.00 q", "Total: + 0 %", "Total: 0 %"},  // its cost, a tenth of its base cost of 5e18
        {22, "$ 10.00 s", "Total: + 0 %", "Total: 0 %"},
    };
    // Cost, level and count must be the same in both phases; the flag chooses just which benefit
    // form is expected.
    auto checkTexts = [&](bool duringPlay) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "improvement " << c.k << (duringPlay ? " during play" : " at start-up"));
            EXPECT_EQ(imp[c.k]->costDisplay->text, c.cost);
            EXPECT_EQ(imp[c.k]->benefitDisplay->text, duringPlay ? c.benefitDuringPlay : c.benefitAtStartUp);
            EXPECT_EQ(imp[c.k]->levelDisplay->text, "0");
            EXPECT_EQ(imp[c.k]->count, 0);
        }
    };
    checkTexts(false);
    EXPECT_EQ(imp[20]->baseCost, 5e18f);
    // The displayed cost comes from this value: 5e17 is 500 times 1e15, which the table above
    // expects as "$ 500.00 q".
    EXPECT_EQ(imp[20]->cost, 5e17f);
    // In seconds, so 120 minutes: the cap that the time-away tests and the first reminder below
    // rely on.
    EXPECT_EQ(Build::maxIdleTime, 7200);
    EXPECT_FALSE(OpenZoo::zooIsOpen);
    EXPECT_EQ(Stats::speciesOwned, 1);
    EXPECT_EQ(SaveLoad::matingSpeedBonusAtGameStart, 0.7f);
    EXPECT_FALSE(GameTime::cheater);
    EXPECT_FALSE(game.scene().timeAway.cheatNotice->activeSelf());
    EXPECT_TRUE(game.scene().welcomeScreen.panel->activeSelf());
    EXPECT_FALSE(game.scene().timeAway.welcomeBackPanel->activeSelf());
    EXPECT_EQ(Visitors::visitors, 1.0f);  // counted with no species yet
    EXPECT_EQ(game.scene().visitorsArea.countText->text, "1");
    EXPECT_EQ(game.scene().visitorsArea.incomeText->text, " ($ 0.20 /sec)");
    // Has to come after the start-up checks, because it writes the benefit texts again in the
    // other form.
    game.scene().saveLoad->Reset();
    checkTexts(true);
}

// The fixture is built without starting up, so that the scene can be given objects in the wrong
// state first. Start-up then has to clear them; with the usual fixture the new game would have run
// before they existed.
TEST(NewGame, TheZooBackgroundAndTheAnimationSwitchStartClear) {
    GameFixture game(FixtureOptions{.startUp = false});
    UIUpdates& ui = *game.scene().uiUpdates;
    platform::ScreenObject& root = game.engine().root();
    // A scene whose background shows scenery and rare animals, with the animations switched off.
    ui.bgBathroom = root.AddChild("BGBathroom");
    ui.bgHotel = root.AddChild("BGHotel");
    ui.bgRobomonkey = root.AddChild("BGRobomonkey");
    // Twenty images are made but the check at the end stops at 17, since numbers 18 and 19 belong
    // to the player from the start.
    for (int k = 0; k < 20; ++k) ui.rareAnimalBGImage[k] = root.AddChild("RareAnimalBG" + std::to_string(k));
    ui.animationsDisabledBool = true;
    game.StartUp();
    EXPECT_FALSE(ui.animationsDisabledBool);
    for (platform::ScreenObject* o : {ui.bgBathroom, ui.bgHotel, ui.bgRobomonkey}) EXPECT_FALSE(o->activeSelf());
    // Only the two rare animals every game owns may show again.
    for (int k = 0; k < 18; ++k) EXPECT_FALSE(ui.rareAnimalBGImage[k]->activeSelf()) << k;
}

// The boost, trading-post, help and multiplier controls a scene may carry, made on the root before
// start-up and hooked into their components.
struct Controls {
    // For each boost, the text shows its effect while in force, the time its countdown, and the
    // caption goes with a button that can be bought.
    platform::ScreenObject *matingText, *matingTime, *matingCaption, *visitorText, *visitorTime, *visitorCaption,
        *animalText, *animalTime, *animalCaption;
    platform::Button *matingButton, *visitorButton, *animalButton;
    // Text components sitting on the matching effect objects above, so a test can check separately
    // whether the effect is in view and what it says.
    platform::Text *matingDisplay, *visitorDisplay, *animalDisplay;
    platform::Image* animalImage;
    // The trading post's two bottom buttons, then the covers, panels and locks of its three slots;
    // slot 1 has no lock.
    platform::ScreenObject *bottom1, *bottom2, *cover1, *cover2, *cover3, *panel1, *panel2, *panel3, *unlock2, *unlock3;
    std::vector<platform::Image*> mult;  // 1x, 10x, 100x, 1000x

    // Needs a fixture made with startUp = false, as the components have to hold these pointers
    // when start-up sets the look. The objects hang under the engine's root, so the fixture must
    // outlive this struct. The starting states are chosen so that every control has to change in
    // at least one of the two tests using them: panel1 starts shown and stays so for the new game,
    // but must be hidden by the load. A control that nobody touches therefore fails somewhere.
    explicit Controls(GameFixture& game) {
        app::Scene& s = game.scene();
        platform::ScreenObject& root = game.engine().root();
        auto make = [&root](const char* name, bool on) {
            platform::ScreenObject* o = root.AddChild(name);
            o->SetActive(on);
            return o;
        };
        // Usable and in view are separate: the object stays active, and just the button's
        // interactable flag varies.
        auto button = [&](const char* name, bool usable) {
            platform::Button* b = make(name, true)->AddButton();
            b->interactable = usable;
            return b;
        };
        Boosts& b = *s.boosts;
        // The chained assignments put one pointer both in the component and in this struct, so the
        // tests look at the very object the game switches.
        b.matingBoostText = matingText = make("MatingText", false);
        b.matingBoostTime = matingTime = make("MatingTime", true);
        b.matingButtonText = matingCaption = make("MatingCaption", false);
        b.visitorsBoostText = visitorText = make("VisitorText", false);
        b.visitorBoostTime = visitorTime = make("VisitorTime", true);
        b.visitorButtonText2 = visitorCaption = make("VisitorCaption", false);
        b.animalBoostText = animalText = make("AnimalText", false);
        b.animalBoostTime = animalTime = make("AnimalTime", true);
        b.animalButtonText2 = animalCaption = make("AnimalCaption", false);
        b.matingBoostButton = matingButton = button("MatingButton", true);
        b.visitorBoostButton = visitorButton = button("VisitorButton", true);
        b.animalBoostButton = animalButton = button("AnimalButton", true);
        b.matingBoostDisplay = matingDisplay = matingText->AddText();
        b.visitorsBoostDisplay = visitorDisplay = visitorText->AddText();
        b.animalBoostDisplay = animalDisplay = animalText->AddText();
        // The image shares its object with the effect text, so the two are shown and hidden
        // together.
        b.animalBoostImage = animalImage = animalText->AddImage();
        Trader& t = *s.trader;
        t.tradeBottomButton1 = bottom1 = make("TradeBottom1", false);
        t.tradeBottomButton2 = bottom2 = make("TradeBottom2", false);
        t.tradePanelCover1 = cover1 = make("TradeCover1", false);
        t.tradePanelCover2 = cover2 = make("TradeCover2", true);
        t.tradePanelCover3 = cover3 = make("TradeCover3", true);
        t.tradePanel1 = panel1 = make("TradePanel1", true);
        t.tradePanel2 = panel2 = make("TradePanel2", false);
        t.tradePanel3 = panel3 = make("TradePanel3", false);
        t.tradeUnlock2 = unlock2 = make("TradeUnlock2", true);
        t.tradeUnlock3 = unlock3 = make("TradeUnlock3", false);
        SaveLoad& sl = *s.saveLoad;
        // Walks the addresses of the four component fields, so one loop can fill each field and
        // compare which one it is at. The order fixes the indexes of mult that the new-game test
        // uses: 0 is 1x and 3 is 1000x.
        for (platform::Image** slot : {&sl.mult1ximage, &sl.mult10ximage, &sl.mult100ximage, &sl.mult1000ximage}) {
            *slot = make("Mult", true)->AddImage();
            (*slot)->enabled = slot != &sl.mult1ximage;  // the opposite of the opening look
            mult.push_back(*slot);
        }
    }
};

// Puts the scene into a used state before start-up and expects the new game to undo it. Setting
// this up after StartUp would test nothing, since the new game has then already run.
TEST(NewGame, ControlsReturnToTheirOpeningLook) {
    GameFixture game(FixtureOptions{.startUp = false});
    Controls c(game);
    app::Scene& s = game.scene();
    platform::ScreenObject& root = game.engine().root();
    s.help->textBox12 = root.AddChild("TextBox12");
    s.help->textBox13 = root.AddChild("TextBox13");
    Events& events = *s.events;
    // The scene's own list is replaced by three hideouts, so that index 1 is known to exist and
    // has a neighbour on either side.
    events.escapedAnimalObject.clear();
    for (int k = 0; k < 3; ++k) events.escapedAnimalObject.push_back(root.AddChild("Hideout" + std::to_string(k)));
    events.escapeAnimalTopButtonObject = root.AddChild("EscapedAnimalButton");
    // Picks the hideout the animal is in. The new game hides hideout 1 and leaves hideout 0 as it
    // was, so the checks below would notice if the whole list were cleared or a wrong entry
    // hidden.
    events.escapeAnimalRandomInt = 1;
    // Rare animal 5 owned, its row in the list: the row goes when the new game takes it away.
    s.rareAnimals->animalUnlockedBool[5] = true;
    s.rareAnimals->animalPanelObject[5]->SetActive(true);
    game.StartUp();

    EXPECT_FALSE(s.rareAnimals->animalPanelObject[5]->activeSelf());
    EXPECT_FALSE(s.help->textBox12->activeSelf());
    EXPECT_FALSE(s.help->textBox13->activeSelf());
    EXPECT_FALSE(events.escapeAnimalTopButtonObject->activeSelf());
    EXPECT_FALSE(events.escapedAnimalObject[1]->activeSelf());
    EXPECT_TRUE(events.escapedAnimalObject[0]->activeSelf());
    // Comparing all four at once shows that exactly one multiplier, 1x, is marked.
    EXPECT_EQ((std::vector<bool>{c.mult[0]->enabled, c.mult[1]->enabled, c.mult[2]->enabled, c.mult[3]->enabled}),
              (std::vector<bool>{true, false, false, false}));
    // The visitor and animal boosts ready to buy: no effect text, no countdown, the button usable
    // with its caption. The breeding boost ends in force for good: the ad-free mode.
    EXPECT_TRUE(c.matingText->activeSelf());
    EXPECT_EQ(c.matingDisplay->text, "x 1.3");
    EXPECT_FALSE(c.matingButton->interactable);
    EXPECT_FALSE(c.matingTime->activeSelf());
    EXPECT_TRUE(c.matingCaption->activeSelf());
    // Visitor and animal boosts have the same opening look and share these checks; breeding
    // differs and is checked above.
    for (auto [text, time, caption, button] :
         {std::tuple{c.visitorText, c.visitorTime, c.visitorCaption, c.visitorButton},
          std::tuple{c.animalText, c.animalTime, c.animalCaption, c.animalButton}}) {
        SCOPED_TRACE(text->name);
        EXPECT_FALSE(text->activeSelf());
        EXPECT_FALSE(time->activeSelf());
        EXPECT_TRUE(caption->activeSelf());
        EXPECT_TRUE(button->interactable);
    }
    // The closed trading post: first bottom button, slots 1 and 2 in view, 2 and 3 locked.
    const std::pair<platform::ScreenObject*, bool> trade[] = {
        {c.bottom1, true}, {c.bottom2, false}, {c.cover1, false},  {c.cover2, false},  {c.cover3, false},
        {c.panel1, true},  {c.panel2, true},   {c.panel3, false},  {c.unlock2, true},  {c.unlock3, true}};
    for (auto [o, on] : trade) EXPECT_EQ(o->activeSelf(), on) << o->name;
}

// The first game sets the state and saves it by quitting. The second gets its controls before
// start-up, so what they show afterwards comes from loading the save.
TEST(SaveLoad, BoostsInForceAndTheTradingPostComeBackWithTheirControls) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        // An hour ahead, so that the boosts have not run out by the time the second game loads
        // them.
        const platform::DateTime later = platform::DateTime::Now().AddHours(1.0);
        Boosts::matingBoostActive = Boosts::visitorBoostActive = Boosts::animalBoostActive = true;
        Boosts::matingBoostEventEndTime = Boosts::visitorBoostEventEndTime = Boosts::animalBoostEventEndTime = later;
        // This index chooses the picture: animal 0 leads to animalSprite[0], which the second game
        // sets to "beetle-boost" before it starts.
        Boosts::animalBoostAnimal = 0;
        Trader& t = *game.scene().trader;
        // Static, while the timer and unlock flags below belong to the scene's Trader; the save
        // has to carry both kinds.
        Trader::tradePostOpen = true;
        t.tradeTimerActive1 = true;  // slot 1 waits out its timer
        t.trade2Unlocked = true;     // slot 2 offers a trade; slot 3 still locked
        game.Quit();
    }
    GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
    Controls c(game);
    // Must be set before StartUp, because the load is what copies the sprite into the boost's
    // image.
    game.scene().boosts->animalSprite[0] = "beetle-boost";
    game.StartUp();
    const std::tuple<platform::ScreenObject*, platform::Text*, platform::Button*, const char*> inForce[] = {
        {c.matingText, c.matingDisplay, c.matingButton, "x 1.3"},
        {c.visitorText, c.visitorDisplay, c.visitorButton, "x 4"},
        {c.animalText, c.animalDisplay, c.animalButton, "100%"}};
    for (auto [text, display, button, effect] : inForce) {
        SCOPED_TRACE(effect);
        EXPECT_TRUE(text->activeSelf());
        EXPECT_EQ(display->text, effect);
        EXPECT_FALSE(button->interactable);
    }
    EXPECT_EQ(c.animalImage->sprite, "beetle-boost");
    // Reads back slot by slot: slot 1 waits, so its cover replaces its panel; slot 2 is unlocked
    // with no timer, so its panel shows with neither cover nor lock. The second bottom button
    // stands in place of the first because the post is open.
    const std::pair<platform::ScreenObject*, bool> trade[] = {
        {c.bottom1, false}, {c.bottom2, true},  {c.cover1, true},  {c.panel1, false}, {c.unlock2, false},
        {c.panel3, true},   {c.panel2, true},   {c.cover2, false}, {c.unlock3, false}, {c.cover3, true}};
    for (auto [o, on] : trade) EXPECT_EQ(o->activeSelf(), on) << o->name;
}

// A first game supplies a complete, valid record, and just three of its fields are then changed on
// disk. That way the post can be closed and still have counts, whatever play would have led to.
TEST(SaveLoad, TheTradeCountsAreReadWhetherThePostIsOpenOrClosed) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        TempFolder dir;
        const std::string main = dir.path() + "/playerInfo.dat";
        {
            GameFixture game(FixtureOptions{.dataDir = dir.path()});
            game.Quit();
        }
        auto record = ReadSave(main);
        ASSERT_TRUE(record);
        record->tradePostOpen = open;
        // Two different numbers, so that a load which mixed up the two counts would be noticed.
        record->tradeCount1 = 5;
        record->tradeCount = 9;
        ASSERT_TRUE(platform::Files::WriteAtomic(main, persistence::WritePlayerData(*record)));
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_EQ(Trader::tradePostOpen, open);
        EXPECT_EQ(game.scene().trader->tradeCount1, 5);
        EXPECT_EQ(game.scene().trader->tradeCount, 9);
    }
}

// The library name the save's record carries comes from the settings: the shipped file says
// "Pellbrook", a settings.txt in the data folder overrides it, and an empty value falls back.
TEST(SaveLoad, TheSavesLibraryNameIsASettingAndTheFileStillLoads) {
    struct Case {
        const char* dataFolderSettings;  // nullptr: no settings.txt in the data folder
        const char* library;
    };
    const Case cases[] = {
        {nullptr, "Pellbrook"},
        {"save.libraryName=Assembly-CSharp, Version=0.0.0.0, Culture=neutral\n",
         "Assembly-CSharp, Version=0.0.0.0, Culture=neutral"},
        {"# local\nsave.libraryName=\n", "Pellbrook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        TempFolder dir;
        // The settings file has to be in place before the fixture starts.
        if (c.dataFolderSettings) {
            ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/settings.txt", std::string(c.dataFolderSettings)));
        }
        {
            GameFixture game(FixtureOptions{.dataDir = dir.path()});
            Money::cash = 4321.5f;
            game.Quit();
        }
        auto bytes = platform::Files::Read(dir.path() + "/playerInfo.dat");
        ASSERT_TRUE(bytes);
        auto read = persistence::ReadPlayerData(*bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value().libraryName, c.library);
        // The value set in the first game is static and would still be there. Clearing it means
        // that 4321.5 can come back just through the file; the number has an exact float form, so
        // it is compared without a tolerance.
        Money::cash = 0.0f;
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_EQ(game.scene().saveLoad->saveLocation, dir.path() + "/playerInfo.dat");
        EXPECT_EQ(Money::cash, 4321.5f);
    }
}

// Covers statics, item rows, improvements, help flags and consent in one round trip. The rows and
// improvements are reached through the second fixture, whose scene is a new one, so their values
// must have come from the file.
TEST(SaveLoad, SaveThenLoadReproducesTheState) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = 12345.5f;
        Money::science = 17;
        OpenZoo::zooIsOpen = true;
        Stats::speciesOwned = 3;
        game.row(0).count = 40;
        game.row(2).count = 7;
        game.row(2).brBoostLevel = 3;
        game.scene().improvements.builds[4]->count = 2;
        // Set by hand together with a count of 2, so getting 777 back shows that the cost is taken
        // from the record and not worked out again from the count.
        game.scene().improvements.builds[4]->cost = 777.0f;
        game.scene().help->notificationsBool = true;
        Help::comment40Shown = true;
        // Consent has to be given before Quit for the save to contain it; the next start then
        // shows no consent panel.
        ASSERT_TRUE(game.AcceptConsent());
        game.Quit();
    }
    GameFixture again(FixtureOptions{.dataDir = dir.path()});
    EXPECT_NEAR(Money::cash, 12345.5f, 0.01f);  // a catch-up of a few seconds at most
    EXPECT_EQ(Money::science, 17);
    EXPECT_EQ(Stats::speciesOwned, 3);
    EXPECT_TRUE(OpenZoo::zooIsOpen);
    EXPECT_EQ(again.row(0).count, 40);
    EXPECT_EQ(again.row(2).count, 7);
    EXPECT_EQ(again.row(2).brBoostLevel, 3);
    EXPECT_EQ(again.scene().improvements.builds[4]->count, 2);
    EXPECT_EQ(again.scene().improvements.builds[4]->cost, 777.0f);
    EXPECT_TRUE(again.scene().help->notificationsBool);
    EXPECT_TRUE(Help::comment40Shown);
    EXPECT_FALSE(again.scene().consent.panel->activeSelf());
    EXPECT_EQ(platform::Attribution::calls.size(), 2u);  // started at once: consent given before
}

// Follows the whole rescue: the main file fails to load, the backup is loaded in its place, the
// player is told and offered to restore it, and the bad file is renamed.
TEST(SaveLoad, UnreadableMainFileIsMovedAsideAndTheBackupLoads) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = 999.0f;
        // Sends the save below to the backup file. The block ends without Quit, so the 999 is put
        // in the backup by this one save.
        game.scene().saveLoad->SaveLocationChangeToBackup();
        game.scene().saveLoad->Save();
    }
    // Written after the first game has gone and before the second starts, so the second game finds
    // it at start-up.
    ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", std::string("not a save")));
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_EQ(Money::cash, 999.0f);
    EXPECT_TRUE(platform::Log::Contains(testing_support::LoadFailureLine(std::string("not a save"))));
    EXPECT_TRUE(platform::Log::Contains("Backup Save Loaded"));
    EXPECT_TRUE(platform::Log::Contains("About to Load Backup Save From Error"));
    EXPECT_TRUE(game.scene().savePanels.failedToLoadPanel->activeSelf());
    EXPECT_TRUE(game.scene().savePanels.restoreSaveConfirmPanel->activeSelf());
    EXPECT_FALSE(platform::Files::Exists(dir.path() + "/playerInfo.dat"));
    int aside = 0;
    // Counts the files by prefix, since the rest of the name is a time stamp. A match from rfind
    // with position 0 can lie just at the start of the name, which makes it a starts-with test.
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("playerInfo.dat.unreadable-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
}

// Covers the two ways the rescue can fail, no backup at all and a backup that is unreadable too.
// Both must end in a state like that of a start without files, with the failure panel up but no
// offer to restore.
TEST(SaveLoad, UnreadableMainFileWithoutAGoodBackupStartsANewGame) {
    // The new game's cash and species, from a start with no files at all.
    float newGameCash;
    {
        // Taken from a real start instead of being written down here, so the comparison keeps
        // holding if the opening cash changes.
        GameFixture fresh;
        newGameCash = Money::cash;
    }
    for (bool backupToo : {false, true}) {
        SCOPED_TRACE(backupToo ? "both files unreadable" : "no backup");
        TempFolder dir;
        ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", std::string("not a save")));
        if (backupToo) {
            ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfoBackup.dat", std::string("nor this")));
        }
        // The log is shared between rounds. Without this, a line from the first round could
        // satisfy the check for the failure line in the second.
        platform::Log::ClearRecent();
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_TRUE(platform::Log::Contains(testing_support::LoadFailureLine(std::string("not a save"))));
        EXPECT_EQ(Stats::speciesOwned, 1);
        EXPECT_EQ(Money::cash, newGameCash);
        EXPECT_FALSE(OpenZoo::zooIsOpen);
        EXPECT_TRUE(game.scene().savePanels.failedToLoadPanel->activeSelf());
        EXPECT_FALSE(platform::Log::Contains("Backup Save Loaded"));
        EXPECT_FALSE(game.scene().savePanels.restoreSaveConfirmPanel->activeSelf());
        // The attempt is logged when a backup file exists, even though loading it then fails; with
        // no file there is no attempt. "Backup Save Loaded" must be missing in both rounds.
        EXPECT_EQ(platform::Log::Contains("About to Load Backup Save From Error"), backupToo);
        // The unreadable main file is kept aside; an unreadable backup stays where it was.
        EXPECT_FALSE(platform::Files::Exists(dir.path() + "/playerInfo.dat"));
        int aside = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("playerInfo.dat.unreadable-", 0) == 0) ++aside;
        EXPECT_EQ(aside, 1);
        EXPECT_EQ(platform::Files::Exists(dir.path() + "/playerInfoBackup.dat"), backupToo);
    }
}

// The warning of a failed load names the reason after its fixed words, whichever file failed.
TEST(SaveLoad, TheLoadFailureLineSaysWhy) {
    // Half of a valid stream: it begins like a real save and breaks off later, unlike the garbage
    // text, which is wrong from its first byte.
    std::vector<std::uint8_t> cutShort = persistence::WritePlayerData(persistence::PlayerData{});
    cutShort.resize(cutShort.size() / 2);
    const std::string garbage = "not a save";
    struct Case {
        const char* why;
        const char* file;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"the main file is not a save", "/playerInfo.dat", {garbage.begin(), garbage.end()}},
        {"the main file was cut short", "/playerInfo.dat", cutShort},
        {"the backup alone, cut short", "/playerInfoBackup.dat", cutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + c.file, c.bytes));
        // The reader itself is asked for the reason, so the test does not fix its wording. It must
        // not be empty, or the check below would pass on the fixed words alone.
        const std::string reason = persistence::ReadPlayerData(c.bytes).error();
        ASSERT_FALSE(reason.empty());
        platform::Log::ClearRecent();
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_TRUE(platform::Log::Contains("Load Exception Error, Attempting to load backup: " + reason));
    }
}

// The unreadable main file is never lost: a name already taken gets a numbered one, and a file
// that cannot be moved at all stays in place, neither deleted by the new game nor saved over.
TEST(SaveLoad, AnUnreadableMainFileIsNeverLost) {
    // What already occupies the name that the unreadable file would be moved to.
    enum class Taken { Nothing, ByAFile, ByAFolder };
    struct Case {
        const char* why;
        Taken taken;
        bool longFolder;  // the folder takes the main file's name but not the longer aside name
        bool backup;
        const char* movedTo;  // empty: kept in place
    };
    const Case cases[] = {
        {"an earlier unreadable file has the name", Taken::ByAFile, false, false, "-2"},
        {"a folder has the name", Taken::ByAFolder, false, false, "-2"},
        {"the name is too long, no backup", Taken::Nothing, true, false, ""},
        {"the name is too long, the backup loads", Taken::Nothing, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        // On Linux a path can have at most 4095 characters. With a folder of 4055, the main file's
        // 15 more give 4070, which fits; the aside name adds another 27 and comes to 4097, so the
        // move is refused with "File name too long". The backup's name, at 4076, still fits.
        const std::string folder = c.longFolder ? testing_support::PathOfLength(dir.path(), 4055) : dir.path();
        // create_directories returns false for a folder that already exists, as the plain
        // temporary folder does, so the second test accepts that case.
        ASSERT_TRUE(std::filesystem::create_directories(folder) || std::filesystem::is_directory(folder));
        const std::string main = folder + "/playerInfo.dat";
        const std::string aside = main + ".unreadable-20260302-100000";  // the fixture's start time
        ASSERT_TRUE(platform::Files::WriteAtomic(main, std::string("not a save")));
        // Puts a file or a folder in the way under the exact aside name, which can be known
        // beforehand because the fixture starts at a fixed time.
        if (c.taken == Taken::ByAFile) {
            ASSERT_TRUE(platform::Files::WriteAtomic(aside, std::string("an earlier one")));
        } else if (c.taken == Taken::ByAFolder) {
            ASSERT_TRUE(std::filesystem::create_directory(aside));
        }
        if (c.backup) {
            // A default record with the current version number and a recognisable cash is enough
            // for a backup that loads.
            persistence::PlayerData d;
            d.versionNumber = 88;
            d.cash = 999.0f;
            ASSERT_TRUE(platform::Files::WriteAtomic(folder + "/playerInfoBackup.dat", persistence::WritePlayerData(d)));
        }
        platform::Log::ClearRecent();
        GameFixture game(FixtureOptions{.dataDir = folder});
        // 999 shows that the backup was loaded and 150 that a new game was started.
        EXPECT_EQ(Money::cash, c.backup ? 999.0f : 150.0f);
        EXPECT_TRUE(game.scene().savePanels.failedToLoadPanel->activeSelf());
        game.Advance(41.0);  // past the first auto-save
        const bool kept = std::string(c.movedTo).empty();
        // If the bad file could not be moved, the auto-save is refused and says so on this panel;
        // if it was moved, the same auto-save goes through quietly.
        EXPECT_EQ(game.scene().savePanels.failedToSavePanel->activeSelf(), kept);
        if (c.backup) {
            // Restoring the backup during play builds the scene anew: the kept file stays kept.
            ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
            ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
            game.Frames(1);
            // The rebuilt scene starts with the panel hidden. This has to be asserted first, as
            // otherwise the panel seen after the next 41 seconds could be left over from the
            // refusal before the restore.
            ASSERT_FALSE(game.scene().savePanels.failedToSavePanel->activeSelf());
            game.Advance(41.0);
            EXPECT_TRUE(game.scene().savePanels.failedToSavePanel->activeSelf());
        }
        // Quitting is one more attempt to save, so the file contents are checked after it.
        game.Quit();
        if (kept) {
            EXPECT_EQ(platform::Files::ReadText(main), "not a save");
            EXPECT_TRUE(platform::Log::Contains("Unreadable save could not be moved aside (File name too long); " + main +
                                                " is kept and will not be saved over"));
            EXPECT_TRUE(platform::Log::Contains("Save Failed"));
        } else {
            // With the first name taken, the file ends up under the aside name plus "-2".
            EXPECT_EQ(platform::Files::ReadText(aside + c.movedTo), "not a save");
            EXPECT_TRUE(platform::Log::Contains("Unreadable save moved to " + aside + c.movedTo));
            EXPECT_TRUE(ReadSave(main));  // the new game saves to the main file as usual
        }
        // What had the name before is untouched.
        if (c.taken == Taken::ByAFile) {
            EXPECT_EQ(platform::Files::ReadText(aside), "an earlier one");
        } else if (c.taken == Taken::ByAFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(aside));
        }
    }
}

// Runs with the flag both set and clear, so a notice that is shown regardless of the save would
// fail the second round.
TEST(SaveLoad, ALoadedCheaterSaveShowsTheCheatNotice) {
    for (bool cheater : {true, false}) {
        SCOPED_TRACE(cheater);
        TempFolder dir;
        persistence::PlayerData d;
        d.versionNumber = 88;
        // A new game has one species, so a count of 2 proves that the record was loaded and that
        // the checks are not looking at a new game.
        d.speciesOwned = 2;
        d.cash = 50.0f;
        d.cheater = cheater;
        ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", persistence::WritePlayerData(d)));
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_EQ(Stats::speciesOwned, 2);  // the save loaded
        EXPECT_EQ(GameTime::cheater, cheater);
        EXPECT_EQ(game.scene().timeAway.cheatNotice->activeSelf(), cheater);
    }
}

// One failure must not leave the game saving to a place that does not work: after it, the location
// returns to the main file and the next Save succeeds there.
TEST(SaveLoad, AFailedBackupSaveSendsTheNextSaveToTheMainFile) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    // A folder where the backup file should be: the backup location cannot be written.
    std::filesystem::create_directories(game.dataDir() + "/playerInfoBackup.dat/x");
    sl.SaveLocationChangeToBackup();
    sl.Save();
    game.Frames(1);  // the writer's failure reaches the game at the start of the next frame
    EXPECT_TRUE(platform::Log::Contains("Save Failed"));
    EXPECT_TRUE(game.scene().savePanels.failedToSavePanel->activeSelf());
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfo.dat");
    EXPECT_FALSE(platform::Prefs::GetString("sysString").empty());  // written before the file
    sl.Save();
    EXPECT_TRUE(platform::Files::Exists(game.dataDir() + "/playerInfo.dat"));
}

TEST(TimeAway, FactorsCapTextsAndTheCheatMark) {
    struct Case {
        // Seconds the clock moves while the game is paused; a negative value sets it back.
        double away;
        bool open;
        // The share of the normal income that is paid for the absence.
        float factor;
        const char* text;
        bool cheater;
    };
    // The rows sit on both sides of each step: 45 s pays in full and 46 s pays 0.7, 599 s still
    // 0.7 and 600 s 0.55. Minutes are cut, not rounded, so 599 s reads as 9 minutes. Of the
    // backward jumps, 10 s with the zoo closed marks a cheater, while 3 s closed and 2 s open do
    // not.
    const Case cases[] = {
        {45, true, 1.0f, "You were gone for less than a minute earning", false},
        {46, true, 0.7f, "You were gone for less than a minute earning", false},
        {599, true, 0.7f, "You were gone for 9 minutes earning", false},
        {600, true, 0.55f, "You were gone for 10 minutes earning", false},
        {10800, true, 0.55f, "You were gone for greater than 120 minutes earning", false},
        {-2, true, 1.0f, "Seems you time traveled backwards... Interesting", false},
        {-10, false, 1.0f, "Seems you time traveled backwards... Interesting", true},
        {-3, false, 1.0f, "You were gone for less than a minute earning", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        GameFixture game;
        OpenZoo::zooIsOpen = c.open;
        Visitors::incomePerSec = 10.0f;
        game.row(0).count = 50;
        game.Pause();
        // Taken after Pause, so the difference measured below is what Resume adds.
        const float before = Money::cash;
        game.clock().Jump(c.away);
        game.Resume();
        GameTime& gt = *game.scene().gameTime;
        EXPECT_EQ(gt.idleReducer, c.factor);
        EXPECT_EQ(game.scene().timeAway.welcomeBackTimeText->text, c.text);
        EXPECT_EQ(GameTime::cheater, c.cheater);
        // Time running backwards neither pays nor charges anything, and the animals stay as they
        // were.
        if (c.away < 0) {
            EXPECT_EQ(Money::cash, before);
            EXPECT_EQ(game.row(0).count, 50);
        } else if (c.open) {
            // The absence is capped at 7200 s. For 10800 s that gives 10 x 7200 x 0.55 = 39600,
            // within a tolerance of 360, since the allowance grows by 0.05 for each second
            // counted.
            const double t = c.away > 7200 ? 7200 : c.away;
            EXPECT_NEAR(Money::cash - before, 10.0 * t * c.factor, 0.05 * t);
        }
        // The panel needs an open zoo and either more than 300 s away or a backward jump: 599 s
        // shows it, 46 s does not, and neither do the backward jumps with the zoo closed.
        EXPECT_EQ(game.scene().timeAway.welcomeBackPanel->activeSelf(), c.open && (c.away > 300 || c.away < 0));
    }
}

TEST(TimeAway, AnUnreadableSaveTimeCountsAsNoTimeAway) {
    GameFixture game;
    OpenZoo::zooIsOpen = true;
    Visitors::incomePerSec = 10.0f;
    game.Pause();
    // Has to follow Pause, which writes the real time under this key. The text is a valid 64-bit
    // number, so it is the conversion to a date that must be handled, not the reading of digits.
    platform::Prefs::SetString("sysString", "9223372036854775807");  // beyond the last date
    const float before = Money::cash;
    game.Resume();
    EXPECT_TRUE(platform::Log::Contains("Error in idle time!"));
    EXPECT_EQ(Money::cash, before);
}

// Two absences in a row: a real one of 900 s that pays, then one whose saved time is unusable. The
// second must not pay out the seconds and income that the first left in GameTime.
TEST(TimeAway, AGarbageSaveTimeAfterARealAbsenceGrantsNothingAgain) {
    GameFixture game;
    game.ClearLastingBonuses();
    OpenZoo::zooIsOpen = true;
    Visitors::incomePerSec = 10.0f;
    game.SetCount(0, 50);
    game.random().fallback = 100;  // live breeding ticks draw above both chances: only the catch-up moves counters
    game.Pause();
    game.clock().Jump(900);
    float before = Money::cash;
    game.Resume();
    GameTime& gt = *game.scene().gameTime;
    // Makes sure the first absence really left something behind; if these were zero already, the
    // checks after the second Resume would prove nothing.
    ASSERT_NEAR(gt.secondsSinceClose, 900.0, 1.0);
    ASSERT_GT(Money::cash, before);
    game.Pause();
    platform::Prefs::SetString("sysString", "not a date");
    before = Money::cash;
    // Read after the first catch-up, so any change from here on would come from the second one.
    const int count = game.row(0).count, born = game.row(0).animalsBorn, dead = game.row(0).animalsDead;
    game.Resume();
    EXPECT_TRUE(platform::Log::Contains("Error in idle time!"));
    EXPECT_EQ(gt.secondsSinceClose, 0.0);
    EXPECT_EQ(Money::cash, before);
    EXPECT_EQ(gt.visitorIdleIncome, 0.0f);
    EXPECT_EQ(game.row(0).count, count);
    EXPECT_EQ(game.row(0).animalsBorn, born);
    EXPECT_EQ(game.row(0).animalsDead, dead);
    EXPECT_EQ(game.scene().timeAway.welcomeBackTimeText->text, "You were gone for less than a minute earning");
}

// Starts the counters five below the largest int, where adding the catch-up's births or deaths
// plainly would overflow, which is undefined for a signed int. They have to stop at the top
// instead.
TEST(TimeAway, TheCatchUpSaturatesCountersNearTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        int maxCount;
        int expectedCount;
    };
    // In the first row the count stops at the largest int. In the second it starts far above its
    // limit of 1000 and is brought down to it, while the born and dead counters ignore that limit.
    const Case cases[] = {{kTop, kTop}, {1000, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxCount);
        GameFixture game;
        game.ClearLastingBonuses();
        game.random().fallback = 100;  // live breeding ticks change nothing
        game.SetCount(0, 50);          // birth 40 %, death 10 %: the catch-up grows and counts
        ItemManager& row = game.row(0);
        // Overwrites the 50 set above but after SetCount has done its work, so the breeding
        // chances of a herd of 50 go with a count near the top.
        row.count = kTop - 5;
        row.maxCount = c.maxCount;
        row.animalsBorn = kTop - 5;
        row.animalsDead = kTop - 5;
        game.Pause();
        game.clock().Jump(1800);
        game.Resume();
        EXPECT_EQ(row.count, c.expectedCount);
        EXPECT_EQ(row.animalsBorn, kTop);
        EXPECT_EQ(row.animalsDead, kTop);
    }
}

TEST(TimeAway, SideGameGemsForTheAbsenceWithAZeroOrTinyRate) {
    struct Case {
        // Seconds for one gem, used as a divisor, which is why zero needs its own row.
        double rate;
        int expectedGems;
        double expectedMove;  // seconds the gem timer's start moves forward
    };
    // The sum is 5 gems held, 1 for the 30 s still open on the running timer, and 14 from the
    // remaining 870 s, making 20. With the tiny rate the quotient is far beyond an int, so the gem
    // count stops at its maximum.
    const Case cases[] = {
        {60.0, 5 + 1 + 14, 900.0},  // 870 s / 60 = 14.5: halves to even
        {0.0, 5, 0.0},              // no production: nothing granted, no division
        {1e-300, std::numeric_limits<int>::max(), 900.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        GameFixture game;
        Stats& stats = *game.scene().stats;
        game.Pause();
        stats.cthulhuGemsAvailable = 5;
        stats.gemProductionRate = c.rate;
        stats.timeUntilNextGem = platform::TimeSpan::FromSeconds(30);
        // Noted while paused; with a rate of zero the start must stay here, and otherwise it moves
        // on by the whole absence of 900 s.
        const platform::DateTime start = stats.gemTimeStart;
        game.clock().Jump(900);
        game.Resume();
        EXPECT_EQ(stats.cthulhuGemsAvailable, c.expectedGems);
        EXPECT_NEAR((stats.gemTimeStart - start).TotalSeconds(), c.expectedMove, 0.01);
    }
}

// Negative cash keeps Pause from writing a save file, but the time must be recorded all the same,
// or the next Resume would have no moment to count from.
TEST(TimeAway, APauseWithNegativeCashRecordsTheTimeWithoutSaving) {
    GameFixture game;
    OpenZoo::zooIsOpen = true;
    Visitors::incomePerSec = 10.0f;
    // Emptied first, so that a value found after Pause must have been written by it.
    platform::Prefs::SetString("sysString", "");
    Money::cash = -5.0f;
    platform::Log::ClearRecent();
    game.Pause();
    const std::string saved = platform::Prefs::GetString("sysString");
    ASSERT_FALSE(saved.empty());
    // The time is kept as the decimal text of the date's binary form, and Resume reads it back
    // from there to find the 900 s.
    EXPECT_EQ(saved, std::to_string(platform::DateTime::Now().ToBinary()));
    EXPECT_FALSE(platform::Files::Exists(game.dataDir() + "/playerInfo.dat"));
    game.clock().Jump(900);
    game.Resume();
    EXPECT_NEAR(game.scene().gameTime->secondsSinceClose, 900.0, 1.0);
    EXPECT_FALSE(platform::Log::Contains("Error in idle time!"));
}

TEST(Reminders, PauseSchedulesThePairResumeCancelsAndOptOutSchedulesNothing) {
    GameFixture game;
    game.scene().help->notificationsBool = true;
    game.Pause();
    const auto& pending = platform::LocalNotifications::PendingNotifications();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].identifier, 2);
    // Two hours, the same as the maximum idle time; the second reminder's 259200 s are three days.
    EXPECT_EQ(pending[0].delaySeconds, 7200);
    EXPECT_EQ(pending[0].title, "Pellbrook");
    EXPECT_EQ(pending[0].text, "Max idle time reached! Your animals have stopped mating");
    EXPECT_EQ(pending[1].identifier, 3);
    EXPECT_EQ(pending[1].delaySeconds, 259200);
    EXPECT_EQ(pending[1].text, "Your geckos are starting to get lonely.");
    // Also needed for the last check: it empties the list, so a reminder found after the next
    // Pause could not be an old one.
    game.Resume();
    EXPECT_TRUE(platform::LocalNotifications::PendingNotifications().empty());
    game.scene().help->notificationsBool = false;
    game.Pause();
    EXPECT_TRUE(platform::LocalNotifications::PendingNotifications().empty());
}

// Zero is the edge of the rule for negative cash: a player with nothing left still gets a save.
// The file is read directly, so the zero is seen as stored and not as a value in a running game.
TEST(SaveLoad, QuitWithZeroCashStillSaves) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = 0.0f;
        game.Quit();
    }
    auto saved = ReadSave(dir.path() + "/playerInfo.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->cash, 0.0f);
}

}  // namespace
