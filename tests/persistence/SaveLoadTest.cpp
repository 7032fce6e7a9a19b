// Saving, loading, the new game, the start-up order, time away and the two reminders, driven
// through the headless game.
#include <gtest/gtest.h>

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
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

namespace {

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

std::optional<persistence::PlayerData> ReadSave(const std::string& path) {
    auto bytes = platform::Files::Read(path);
    if (!bytes) return std::nullopt;
    auto r = persistence::ReadPlayerData(*bytes);
    if (!r) return std::nullopt;
    return std::move(r.value().data);
}

TEST(NewGame, NoFilesStartsANewGameStampsTheVersionAndSavesAfterForty) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    EXPECT_EQ(Money::cash, 150.0f);
    EXPECT_EQ(sl.versionNumber, 88);
    EXPECT_FALSE(game.scene().updateNotesPanel->activeSelf());
    EXPECT_TRUE(game.scene().consentPanel->activeSelf());
    EXPECT_TRUE(platform::Attribution::calls.empty());  // not before the player agrees
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfo.dat");
    game.Advance(39.9);
    EXPECT_FALSE(platform::Files::Exists(sl.saveLocation));
    game.Advance(0.2);
    auto saved = ReadSave(game.dataDir() + "/playerInfo.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->versionNumber, 88);
    EXPECT_FALSE(saved->yesSaveFile);
    EXPECT_TRUE(saved->bundlePurchasedBool1 && saved->bundlePurchasedBool2 && saved->adsDisablePurchased &&
                saved->speciesPackPurchasedBool);
    EXPECT_EQ(saved->rareAnimalsOwned, 2);
    EXPECT_TRUE((*saved->animalUnlockedBool)[18] && (*saved->animalUnlockedBool)[19]);
    EXPECT_EQ(saved->costumeChoice.value_or(""), "Deer");
    EXPECT_TRUE(game.Press(game.scene().consentAcceptButton));
    ASSERT_EQ(platform::Attribution::calls.size(), 2u);
    EXPECT_EQ(platform::Attribution::calls[1], "start");
}

TEST(NewGame, ImprovementTextsAndTheOpeningLook) {
    GameFixture game;
    const auto& imp = game.scene().improvements;
    struct Case {
        int k;
        const char* cost;
        const char* benefit;
    };
    const Case cases[] = {
        {0, "$ 50.00", "Total: +  0 Visitors"},
        {1, "$ 500.00", "Total: + $ 0.00 / Visitor"},
        {3, "$ 10,000", "Total: + 0 %"},
        {6, "$ 1.00 Mil", "Total: 0 %"},
        {19, "$ 50.00 q", "Total: + % 0.00 Income Per Visitor"},
        {20, "$ 500.00 q", "Total: 0 %"},  // its cost, a tenth of its base cost of 5e18
        {22, "$ 10.00 s", "Total: 0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(imp[c.k]->costDisplay->text, c.cost);
        EXPECT_EQ(imp[c.k]->benefitDisplay->text, c.benefit);
        EXPECT_EQ(imp[c.k]->levelDisplay->text, "0");
        EXPECT_EQ(imp[c.k]->count, 0);
    }
    EXPECT_EQ(imp[20]->baseCost, 5e18f);
    EXPECT_EQ(imp[20]->cost, 5e17f);
    EXPECT_EQ(Build::maxIdleTime, 7200);
    EXPECT_FALSE(OpenZoo::zooIsOpen);
    EXPECT_EQ(Stats::speciesOwned, 1);
    EXPECT_EQ(SaveLoad::matingSpeedBonusAtGameStart, 0.7f);
    EXPECT_FALSE(GameTime::cheater);
    EXPECT_FALSE(game.scene().cheatNotice->activeSelf());
    EXPECT_TRUE(game.scene().welcomeScreenPanel->activeSelf());
    EXPECT_FALSE(game.scene().welcomeBackPanel->activeSelf());
    EXPECT_EQ(Visitors::visitors, 1.0f);  // counted with no species yet
    EXPECT_EQ(game.scene().visitorCountText->text, "1");
    EXPECT_EQ(game.scene().visitorIncomeText->text, " ($ 0.20 /sec)");
}

TEST(NewGame, TheZooBackgroundAndTheAnimationSwitchStartClear) {
    GameFixture game(FixtureOptions{.startUp = false});
    UIUpdates& ui = *game.scene().uiUpdates;
    platform::ScreenObject& root = game.engine().root();
    // A scene whose background shows scenery and rare animals, with the animations switched off.
    ui.bgBathroom = root.AddChild("BGBathroom");
    ui.bgHotel = root.AddChild("BGHotel");
    ui.bgRobomonkey = root.AddChild("BGRobomonkey");
    for (int k = 0; k < 20; ++k) ui.rareAnimalBGImage[k] = root.AddChild("RareAnimalBG" + std::to_string(k));
    ui.animationsDisabledBool = true;
    game.StartUp();
    EXPECT_FALSE(ui.animationsDisabledBool);
    for (platform::ScreenObject* o : {ui.bgBathroom, ui.bgHotel, ui.bgRobomonkey}) EXPECT_FALSE(o->activeSelf());
    // Only the two rare animals every game owns may show again.
    for (int k = 0; k < 18; ++k) EXPECT_FALSE(ui.rareAnimalBGImage[k]->activeSelf()) << k;
}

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
        game.scene().improvements[4]->count = 2;
        game.scene().improvements[4]->cost = 777.0f;
        game.scene().help->notificationsBool = true;
        Help::comment40Shown = true;
        game.scene().saveLoad->GDPRAccept();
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
    EXPECT_EQ(again.scene().improvements[4]->count, 2);
    EXPECT_EQ(again.scene().improvements[4]->cost, 777.0f);
    EXPECT_TRUE(again.scene().help->notificationsBool);
    EXPECT_TRUE(Help::comment40Shown);
    EXPECT_FALSE(again.scene().consentPanel->activeSelf());
    EXPECT_EQ(platform::Attribution::calls.size(), 2u);  // started at once: consent given before
}

TEST(SaveLoad, UnreadableMainFileIsMovedAsideAndTheBackupLoads) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = 999.0f;
        game.scene().saveLoad->SaveLocationChangeToBackup();
        game.scene().saveLoad->Save();
    }
    ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", std::string("not a save")));
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_EQ(Money::cash, 999.0f);
    EXPECT_TRUE(platform::Log::Contains("Load Exception Error, Attempting to load backup"));
    EXPECT_TRUE(platform::Log::Contains("Backup Save Loaded"));
    EXPECT_TRUE(platform::Log::Contains("About to Load Backup Save From Error"));
    EXPECT_TRUE(game.scene().failedToLoadPanel->activeSelf());
    EXPECT_TRUE(game.scene().restoreSaveConfirmPanel->activeSelf());
    EXPECT_FALSE(platform::Files::Exists(dir.path() + "/playerInfo.dat"));
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("playerInfo.dat.unreadable-", 0) == 0) ++aside;
    EXPECT_EQ(aside, 1);
}

TEST(SaveLoad, AFailedBackupSaveSendsTheNextSaveToTheMainFile) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    // A folder where the backup file should be: the backup location cannot be written.
    std::filesystem::create_directories(game.dataDir() + "/playerInfoBackup.dat/x");
    sl.SaveLocationChangeToBackup();
    sl.Save();
    EXPECT_TRUE(platform::Log::Contains("Save Failed"));
    EXPECT_TRUE(game.scene().failedToSavePanel->activeSelf());
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfo.dat");
    EXPECT_FALSE(platform::Prefs::GetString("sysString").empty());  // written before the file
    sl.Save();
    EXPECT_TRUE(platform::Files::Exists(game.dataDir() + "/playerInfo.dat"));
}

TEST(TimeAway, FactorsCapTextsAndTheCheatMark) {
    struct Case {
        double away;
        bool open;
        float factor;
        const char* text;
        bool cheater;
    };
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
        const float before = Money::cash;
        game.clock().Jump(c.away);
        game.Resume();
        GameTime& gt = *game.scene().gameTime;
        EXPECT_EQ(gt.idleReducer, c.factor);
        EXPECT_EQ(game.scene().welcomeBackTimeText->text, c.text);
        EXPECT_EQ(GameTime::cheater, c.cheater);
        if (c.away < 0) {
            EXPECT_EQ(Money::cash, before);
            EXPECT_EQ(game.row(0).count, 50);
        } else if (c.open) {
            const double t = c.away > 7200 ? 7200 : c.away;
            EXPECT_NEAR(Money::cash - before, 10.0 * t * c.factor, 0.05 * t);
        }
        EXPECT_EQ(game.scene().welcomeBackPanel->activeSelf(), c.open && (c.away > 300 || c.away < 0));
    }
}

TEST(TimeAway, AnUnreadableSaveTimeCountsAsNoTimeAway) {
    GameFixture game;
    OpenZoo::zooIsOpen = true;
    Visitors::incomePerSec = 10.0f;
    game.Pause();
    platform::Prefs::SetString("sysString", "9223372036854775807");  // beyond the last date
    const float before = Money::cash;
    game.Resume();
    EXPECT_TRUE(platform::Log::Contains("Error in idle time!"));
    EXPECT_EQ(Money::cash, before);
}

TEST(Reminders, PauseSchedulesThePairResumeCancelsAndOptOutSchedulesNothing) {
    GameFixture game;
    game.scene().help->notificationsBool = true;
    game.Pause();
    const auto& pending = platform::LocalNotifications::PendingNotifications();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].identifier, 2);
    EXPECT_EQ(pending[0].delaySeconds, 7200);
    EXPECT_EQ(pending[0].title, "Pellbrook");
    EXPECT_EQ(pending[0].text, "Max idle time reached! Your animals have stopped mating");
    EXPECT_EQ(pending[1].identifier, 3);
    EXPECT_EQ(pending[1].delaySeconds, 259200);
    EXPECT_EQ(pending[1].text, "Your geckos are starting to get lonely.");
    game.Resume();
    EXPECT_TRUE(platform::LocalNotifications::PendingNotifications().empty());
    game.scene().help->notificationsBool = false;
    game.Pause();
    EXPECT_TRUE(platform::LocalNotifications::PendingNotifications().empty());
}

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
