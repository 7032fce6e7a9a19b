// The auto-save timeline: every 40 s a save, the first backup after the first success of a grown
// zoo, then at most one backup an hour; which save goes to which file.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "achievements/Achievements.h"
#include "persistence/PlayerData.h"
#include "interface/Help.h"
#include "persistence/SaveLoad.h"
#include "platform/Attribution.h"
#include "platform/Log.h"
#include "simulation/GameTime.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/UIUpdates.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"
#include "support/SaveRecordSupport.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

std::optional<float> SavedCash(const std::string& path) {
    auto bytes = platform::Files::Read(path);
    if (!bytes) return std::nullopt;
    auto r = persistence::ReadPlayerData(*bytes);
    if (!r) return std::nullopt;
    return r.value().data.cash;
}

// A zoo that qualifies for the backup: four species unlocked once, cash above 200.
void Grown(GameFixture& game, float cash) {
    game.scene().stats->animalsUnlockedOnce = 4;
    Money::cash = cash;
}

}  // namespace

TEST(AutoSave, WhichSaveGoesWhere) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    const std::string main = game.dataDir() + "/playerInfo.dat";
    const std::string backup = game.dataDir() + "/playerInfoBackup.dat";
    Grown(game, 500.0f);
    game.Advance(39.9);
    EXPECT_FALSE(platform::Files::Exists(main));  // the first save comes after 40 s
    game.Advance(0.2);
    EXPECT_EQ(SavedCash(main), 500.0f);
    // The first success of a grown zoo sends the next save to the backup.
    EXPECT_TRUE(sl.backupSaveExists);
    EXPECT_EQ(sl.saveLocation, backup);
    EXPECT_FALSE(sl.saveSuccessfullBool);
    EXPECT_FALSE(platform::Files::Exists(backup));

    Money::cash = 501.0f;
    game.Advance(40.0);
    EXPECT_EQ(SavedCash(backup), 501.0f);
    EXPECT_EQ(SavedCash(main), 500.0f);  // not written by the backup's save
    EXPECT_EQ(sl.saveLocation, main);    // and no second backup right after the first

    Money::cash = 502.0f;
    game.Advance(40.0);
    EXPECT_EQ(SavedCash(main), 502.0f);
    EXPECT_EQ(SavedCash(backup), 501.0f);

    // Deleting the backup leaves the flag: no new first backup, only the hourly rule.
    sl.DeleteBackupSave();
    EXPECT_FALSE(platform::Files::Exists(backup));
    game.Advance(80.0);
    EXPECT_FALSE(platform::Files::Exists(backup));
    EXPECT_TRUE(sl.backupSaveExists);
}

TEST(AutoSave, TheBackupThresholdsAreStrict) {
    struct Case {
        int unlockedOnce;
        float cash;
        bool backup;
    };
    const Case cases[] = {{3, 500.0f, false}, {4, 200.0f, false}, {4, 200.5f, true}, {40, 1e9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockedOnce * 1000 + c.cash);
        GameFixture game;
        game.scene().stats->animalsUnlockedOnce = c.unlockedOnce;
        Money::cash = c.cash;
        game.Advance(40.1);
        EXPECT_EQ(game.scene().saveLoad->backupSaveExists, c.backup);
        EXPECT_EQ(game.scene().saveLoad->saveLocation == game.dataDir() + "/playerInfoBackup.dat", c.backup);
    }
}

TEST(AutoSave, NegativeCashNeitherSavesNorDecidesABackup) {
    GameFixture game;
    Grown(game, -1.0f);
    game.Advance(40.1);
    EXPECT_FALSE(platform::Files::Exists(game.dataDir() + "/playerInfo.dat"));
    EXPECT_FALSE(game.scene().saveLoad->backupSaveExists);
    // Exactly 0 saves: a player who spent down to 0 keeps the session.
    Money::cash = 0.0f;
    game.Advance(40.0);
    EXPECT_EQ(SavedCash(game.dataDir() + "/playerInfo.dat"), 0.0f);
}

TEST(AutoSave, TheHourlyBackupNeedsAStrictlyLaterTime) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    Grown(game, 500.0f);
    sl.backupSaveExists = true;
    sl.saveSuccessfullBool = true;
    // Before each frame the last backup time is put exactly one hour before that frame's clock:
    // the auto-save step that runs in it finds "now" equal to the limit, not later.
    const std::string before = platform::Prefs::GetString("sysString");
    for (int frame = 0; frame < 60 * 41 && platform::Prefs::GetString("sysString") == before; ++frame) {
        const double t = game.engine().time();
        const double next = t + static_cast<double>(GameFixture::kFrame);
        const auto step = platform::TimeSpan(std::llround(next * 1e7) - std::llround(t * 1e7));
        sl.lastBackUpSaveTime = platform::DateTime::Now() + step - platform::TimeSpan::FromMinutes(60.0);
        game.Frames(1);
    }
    ASSERT_NE(platform::Prefs::GetString("sysString"), before);  // the auto-save ran
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfo.dat");
    const platform::DateTime last = sl.lastBackUpSaveTime;
    game.Advance(40.0);  // 40 s past the hour: the backup decision
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfoBackup.dat");
    EXPECT_GT(sl.lastBackUpSaveTime, last);
}

TEST(AutoSave, AQuitRightAfterABackupDecisionWritesTheBackup) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Grown(game, 500.0f);
        game.Advance(40.1);
        ASSERT_EQ(game.scene().saveLoad->saveLocation, dir.path() + "/playerInfoBackup.dat");
        Money::cash = 777.0f;
        game.Quit();
    }
    EXPECT_EQ(SavedCash(dir.path() + "/playerInfoBackup.dat"), 777.0f);
    EXPECT_EQ(SavedCash(dir.path() + "/playerInfo.dat"), 500.0f);
}

TEST(AutoSave, TheBackupLineAndItsButton) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    EXPECT_FALSE(game.Press(game.scene().backupLine.restoreButton));  // no backup: not interactable
    sl.backupSaveExists = true;  // the flag alone does not count
    EXPECT_TRUE(game.Press(game.scene().backupLine.refreshButton));
    EXPECT_EQ(game.scene().backupLine.dateText->text, "No Backup Save File");
    EXPECT_FALSE(game.scene().backupLine.restoreButton->interactable);
    sl.SaveLocationChangeToBackup();
    sl.Save();
    sl.lastBackUpSaveTime = platform::DateTime(2026, 3, 2, 9, 30, 0, platform::DateTimeKind::Local);
    EXPECT_TRUE(game.Press(game.scene().backupLine.refreshButton));
    EXPECT_EQ(game.scene().backupLine.dateText->text, "Backup Save Date: " + sl.lastBackUpSaveTime.ToString());
    EXPECT_TRUE(game.scene().backupLine.restoreButton->interactable);
}

TEST(BackupRestore, DuringPlayEndsInExactlyTheBackupsState) {
    GameFixture game;
    SaveLoad* sl = game.scene().saveLoad;
    const std::string backup = game.dataDir() + "/playerInfoBackup.dat";
    ASSERT_TRUE(game.AcceptConsent());
    ASSERT_EQ(platform::Attribution::calls.size(), 2u);
    // The backup: 500 cash, 180 beetles, written by an old version for a player who sold a zoo
    // (a launch would show such a player the update notes).
    Money::cash = 500.0f;
    game.row(0).encBoostLevel = 1;  // room for 200
    game.scene().uiUpdates->EnclosureUpdateAllAnimals();
    game.SetCount(0, 180);
    Stats::zoosSold = 1;
    sl->versionNumber = 60;
    sl->SaveLocationChangeToBackup();
    sl->Save();
    sl->versionNumber = 88;
    Stats::zoosSold = 0;
    // Away and back: the return's catch-up is handled, so the restore grants none.
    game.Pause();
    game.Resume();
    ASSERT_TRUE(GameTime::idleGameTime);
    // Play on: values the backup does not hold must not survive the restore.
    game.Advance(30.0);
    Money::cash = 9999.0f;
    game.SetCount(0, 77);
    Help::comment40Shown = true;
    game.scene().improvements.builds[3]->count = 4;
    ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
    ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
    game.Frames(1);  // the restore builds the scene anew at the end of the frame

    app::Scene& fresh = game.scene();
    EXPECT_EQ(Money::cash, 500.0f);
    EXPECT_EQ(game.row(0).count, 180);
    EXPECT_FALSE(fresh.saveLoad->idleLoadFromLoadScript);
    EXPECT_TRUE(GameTime::idleGameTime);
    // The launch's own steps are not run again.
    EXPECT_FALSE(fresh.savePanels.updateNotesPanel->activeSelf());
    EXPECT_FALSE(fresh.consent.panel->activeSelf());
    EXPECT_EQ(platform::Attribution::calls.size(), 2u);
    EXPECT_EQ(game.row(0).maxCount, 200);
    EXPECT_FALSE(Help::comment40Shown);
    EXPECT_EQ(fresh.improvements.builds[3]->count, 0);
    EXPECT_EQ(fresh.saveLoad->versionNumber, 88);
    EXPECT_EQ(fresh.saveLoad->saveLocation, game.dataDir() + "/playerInfo.dat");
    EXPECT_FALSE(fresh.savePanels.failedToLoadPanel->activeSelf());
    EXPECT_TRUE(fresh.saveLoad->IsRoutineRunning("AutoSave"));
    // One breeding loop, not two: every tick is a birth, one tick per interval. Species 0's epic
    // skin makes the interval short from the loop's second wait on (the skins' start step comes
    // after the loop's start); 0.6 s of ticks stay below the room left for 20 animals.
    game.random().fallback = 50;
    game.Advance(0.3);
    const int born = game.row(0).animalsBorn;
    const float interval = game.row(0).matingSpeed;
    game.Advance(0.6);
    EXPECT_NEAR(game.row(0).animalsBorn - born, 0.6 / (std::ceil(interval * 60.0f) / 60.0), 1.0);
    // The restored state goes to the main file with the next save.
    game.Advance(40.0);
    EXPECT_EQ(SavedCash(game.dataDir() + "/playerInfo.dat"), Money::cash);
}

// The restore's trade check runs before the backup's trade count is restored: it reads the count
// the running game held, over the backup's trade achievements.
TEST(BackupRestore, TheTradeCheckReadsTheRunningGamesCount) {
    struct Case {
        const char* why;
        int running, backup;
        bool threeTrades, tenTrades;
    };
    const Case cases[] = {
        {"more trades in the running game", 12, 0, true, true},
        {"a few more in the running game", 4, 2, true, false},
        {"the backup's count is not checked", 0, 12, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        SaveLoad* sl = game.scene().saveLoad;
        Stats::tradeCount = c.backup;
        sl->SaveLocationChangeToBackup();
        sl->Save();
        Stats::tradeCount = c.running;
        ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
        ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
        game.Frames(1);
        ASSERT_TRUE(game.scene().saveLoad->restoreBackupAtStartUp);  // a fresh scene holds the backup
        EXPECT_EQ(Achievements::achievementTradeCount1, c.threeTrades);
        EXPECT_EQ(Achievements::achievementTradeCount2, c.tenTrades);
        EXPECT_FALSE(Achievements::achievementTradeCount3);
        EXPECT_EQ(Stats::tradeCount, c.backup);  // then the backup's count is restored
    }
}

TEST(BackupRestore, AnUnreadableBackupLeavesTheGameAsItIs) {
    GameFixture game;
    ASSERT_TRUE(platform::Files::WriteAtomic(game.dataDir() + "/playerInfoBackup.dat", std::string("broken")));
    SaveLoad* sl = game.scene().saveLoad;
    Money::cash = 4321.0f;
    ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
    ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
    game.Frames(1);
    EXPECT_EQ(game.scene().saveLoad, sl);
    EXPECT_EQ(Money::cash, 4321.0f);
    EXPECT_TRUE(game.scene().savePanels.failedToLoadPanel->activeSelf());
    EXPECT_TRUE(platform::Log::Contains(testing_support::LoadFailureLine(std::string("broken"))));
}
