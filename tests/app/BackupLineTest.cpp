// The backup line as a launch leaves it: refreshed once the save is loaded, so the restore button
// is usable at once when a backup file exists, and the date of that backup shows.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "persistence/SaveLoad.h"
#include "platform/DateTime.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

TEST(BackupLine, ALaunchTellsWhetherABackupExists) {
    TempFolder dir;
    platform::DateTime backupTime;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        const app::BackupLineView& line = game.scene().backupLine;
        EXPECT_EQ(line.dateText->text, "No Backup Save File") << "a first launch";
        EXPECT_FALSE(line.restoreButton->interactable);
        SaveLoad& sl = *game.scene().saveLoad;
        sl.SaveLocationChangeToBackup();
        sl.Save();  // the backup copy, stamped with its time
        backupTime = sl.lastBackUpSaveTime;
        game.Quit();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    const app::BackupLineView& line = game.scene().backupLine;
    EXPECT_EQ(line.dateText->text, "Backup Save Date: " + backupTime.ToString());
    EXPECT_TRUE(line.restoreButton->interactable);
    EXPECT_TRUE(game.Press(line.restoreButton));
    game.Frames(1);  // the restore builds the scene anew
    EXPECT_TRUE(game.scene().backupLine.restoreButton->interactable) << "after the restore";
}
