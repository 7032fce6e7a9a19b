// The start-up order: the enable step of the save component (notifications, load or backup or new
// game, update notes, version, auto-save, consent, attribution), then the one resume notice, then
// the start steps; the outside services are recorded by their platform fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "achievements/Achievements.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/Attribution.h"
#include "platform/Files.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

const std::vector<std::string> kAttribution = {"initialize PellbrookDevKey0000001 1493827561", "start"};

// The index of the first recent log line containing `text`, or -1.
int LogIndex(const std::string& text) {
    const auto& lines = platform::Log::Recent();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(StartUp, NoFilesNewGameConsentThenAttribution) {
    GameFixture game(FixtureOptions{.startUp = false});
    EXPECT_FALSE(platform::LocalNotifications::Initialized());
    game.StartUp();
    SaveLoad& sl = *game.scene().saveLoad;
    EXPECT_TRUE(platform::LocalNotifications::Initialized());
    EXPECT_EQ(sl.versionNumber, 88);
    EXPECT_EQ(sl.saveLocation, game.dataDir() + "/playerInfo.dat");
    EXPECT_TRUE(sl.IsRoutineRunning("AutoSave"));
    EXPECT_FALSE(game.scene().savePanels.updateNotesPanel->activeSelf());
    // The resume notice after a new game runs the catch-up with no stored time.
    EXPECT_TRUE(GameTime::idleGameTime);
    EXPECT_TRUE(platform::Log::Contains("Error in idle time!"));
    // The start steps run after it: the first species breeds.
    EXPECT_TRUE(game.row(0).IsRoutineRunning("MyMethod"));
    // The attribution service waits for the consent.
    EXPECT_TRUE(game.scene().consent.panel->activeSelf());
    EXPECT_TRUE(platform::Attribution::calls.empty());
    EXPECT_TRUE(game.AcceptConsent());
    EXPECT_FALSE(game.scene().consent.panel->activeSelf());
    EXPECT_EQ(platform::Attribution::calls, kAttribution);
    EXPECT_TRUE(sl.GDPRBool);
}

TEST(StartUp, ALoadCatchesUpOnceAndTheResumeNoticeSkips) {
    TempFolder dir;
    float savedCash = 0.0f;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        OpenZoo::zooIsOpen = true;
        ASSERT_TRUE(game.AcceptConsent());
        game.Quit();
        savedCash = Money::cash;
    }
    GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
    game.clock().Jump(900.0);  // away for a quarter of an hour
    game.StartUp();
    SaveLoad& sl = *game.scene().saveLoad;
    EXPECT_TRUE(sl.idleLoadFromLoadScript);
    EXPECT_FALSE(GameTime::idleGameTime);  // the resume notice did nothing
    EXPECT_NEAR(game.scene().gameTime->secondsSinceClose, 900.0, 1.0);
    // One catch-up's income: 900 s at 0.55 of the visitors' income.
    const double income = Visitors::incomePerSec * 900.0 * 0.55;
    EXPECT_NEAR(Money::cash - savedCash, income, income * 0.01 + 0.01);
    EXPECT_TRUE(game.scene().timeAway.welcomeBackPanel->activeSelf());
    EXPECT_TRUE(UIManager::welcomeBackPanelOpen);
    EXPECT_EQ(sl.versionNumber, 88);
    EXPECT_FALSE(game.scene().consent.panel->activeSelf());
    EXPECT_EQ(platform::Attribution::calls, kAttribution);  // consent given before: at once
    // The first pause clears the flag; the next resume catches up itself.
    game.Pause();
    EXPECT_FALSE(sl.idleLoadFromLoadScript);
    game.Resume();
    EXPECT_TRUE(GameTime::idleGameTime);
}

TEST(StartUp, OnlyTheBackupLoadsThroughTheBackupPath) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = 321.0f;
        game.scene().saveLoad->SaveLocationChangeToBackup();
        game.scene().saveLoad->Save();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_EQ(Money::cash, 321.0f);
    const int loading = LogIndex("Backup Save Loading"), loaded = LogIndex("Backup Save Loaded");
    ASSERT_GE(loading, 0);
    EXPECT_GT(loaded, loading);
    EXPECT_TRUE(game.scene().savePanels.restoreSaveConfirmPanel->activeSelf());
    EXPECT_FALSE(game.scene().savePanels.failedToLoadPanel->activeSelf());
    EXPECT_TRUE(game.scene().saveLoad->loadingBackupBool);
    EXPECT_EQ(game.scene().saveLoad->saveLocation, dir.path() + "/playerInfo.dat");
}

TEST(StartUp, RemovesTemporariesThatAKilledSaveLeftBehind) {
    TempFolder folder;
    const std::string stale = folder.path() + "/.playerInfo.dat.tmpAb12Cd";
    const std::string staleBackup = folder.path() + "/.playerInfoBackup.dat.tmpXyZ789";
    const std::string unrelated = folder.path() + "/.notes.txt.tmpAb12Cd";
    for (const std::string& p : {stale, staleBackup, unrelated}) ASSERT_TRUE(platform::Files::WriteAtomic(p, "x"));
    GameFixture game(FixtureOptions{.dataDir = folder.path()});
    EXPECT_FALSE(platform::Files::Exists(stale));
    EXPECT_FALSE(platform::Files::Exists(staleBackup));
    EXPECT_TRUE(platform::Files::Exists(unrelated));
}

TEST(StartUp, TheAttributionKeyComesFromTheSettingsAndTheDataFolderOverridesIt) {
    TempFolder folder;
    ASSERT_TRUE(platform::Files::WriteAtomic(folder.path() + "/settings.txt",
                                             "# local keys\nattribution.developerKey=LocalKey00000000000042\n"));
    GameFixture game(FixtureOptions{.dataDir = folder.path()});
    EXPECT_TRUE(game.AcceptConsent());
    EXPECT_EQ(platform::Attribution::calls,
              (std::vector<std::string>{"initialize LocalKey00000000000042 1493827561", "start"}));
}

TEST(StartUp, TheStartStepsRunByClassNotByCreation) {
    // The achievement component is made early in the scene, the species rows late; the rows' start
    // steps come first all the same, then the refresher's, then the achievements'.
    GameFixture game;
    const platform::Scheduler& scheduler = game.engine().scheduler();
    std::uint64_t lastBreeding = 0;
    for (int k = 0; k < 40; ++k) {
        const std::uint64_t seq = scheduler.StartSequence(&game.row(k), "MyMethod");
        ASSERT_NE(seq, 0u) << k;
        lastBreeding = std::max(lastBreeding, seq);
    }
    const std::uint64_t money = scheduler.StartSequence(game.scene().money, "MoneyFunction");
    const std::uint64_t refresher = scheduler.StartSequence(game.scene().uiUpdates, "AnimalSummaryMatingRateUpdate");
    const std::uint64_t checker = scheduler.StartSequence(game.scene().achievements, "");  // the achievement checks
    EXPECT_LT(lastBreeding, money);
    EXPECT_LT(money, refresher);
    EXPECT_LT(refresher, checker);
}
