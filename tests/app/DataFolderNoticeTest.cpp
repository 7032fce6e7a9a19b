// The data folder notice: a folder that cannot hold the game's files is told to the player at
// start-up, with the reason, until the OK button closes it; a usable folder shows nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/PlayerData.h"
#include "platform/Files.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

TEST(DataFolderNotice, StartUpShowsTheReasonUntilOkClosesIt) {
    TempFolder dir;
    const std::string file = dir.path() + "/a-file";
    ASSERT_TRUE(platform::Files::WriteAtomic(file, std::string("not a folder")));
    struct Case {
        const char* why;
        std::string folder;
        std::string reason;  // empty: no notice
    };
    const Case cases[] = {
        {"a usable folder", dir.path() + "/data", ""},
        {"a regular file", file, file + " is a file, not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game(FixtureOptions{.dataDir = c.folder});
        game.Frames(2);
        const app::DataFolderNoticeView& notice = game.scene().dataFolderNotice;
        EXPECT_EQ(notice.panel->activeSelf(), !c.reason.empty());
        if (c.reason.empty()) {
            EXPECT_FALSE(game.Press(notice.okButton));  // hidden: no finger reaches it
            continue;
        }
        EXPECT_EQ(notice.reasonText->text, c.reason);
        // In front of the start-up's other panels (the consent question, the welcome panel).
        EXPECT_EQ(notice.panel->parent()->children().back().get(), notice.panel);
        EXPECT_TRUE(game.Press(notice.okButton));
        EXPECT_FALSE(notice.panel->activeSelf());
        game.Frames(2);
        EXPECT_FALSE(notice.panel->activeSelf());
    }
}

// The notice belongs to the start: the scene built anew for a backup restore shows it only if the
// player had not closed it yet.
TEST(DataFolderNotice, ARestoreDuringPlayDoesNotShowAClosedNoticeAgain) {
    TempFolder dir;
    // The folder takes the backup's name but not the longer names of atomic writes, so it fails
    // the start's check while a backup written here by hand can still be read.
    const std::string folder = testing_support::PathOfLength(dir.path(), 4070);
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    persistence::PlayerData d;
    d.versionNumber = 88;
    d.cash = 777.0f;
    const std::vector<std::uint8_t> bytes = persistence::WritePlayerData(d);
    std::ofstream(folder + "/playerInfoBackup.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed before the restore" : "still open at the restore");
        GameFixture game(FixtureOptions{.dataDir = folder});
        ASSERT_TRUE(game.scene().dataFolderNotice.panel->activeSelf());
        if (closed) {
            ASSERT_TRUE(game.Press(game.scene().dataFolderNotice.okButton));
        }
        ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
        ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
        game.Frames(1);
        ASSERT_EQ(Money::cash, 777.0f);  // the fresh scene holds the backup
        EXPECT_EQ(game.scene().dataFolderNotice.panel->activeSelf(), !closed);
    }
}
