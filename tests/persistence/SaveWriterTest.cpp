// Saves written by the background writer, driven through the headless game: a failed write is
// handled on the next frame as a failed save always was, and quit, pause, the backup restore and
// the new game each find the saves handed over before them on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameFixture;

// The cash of the save file as the disk has it now, without waiting for the writer.
std::optional<float> CashOnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto read = persistence::ReadPlayerData(bytes);
    if (!read) return std::nullopt;
    return read.value().data.cash;
}

int SaveFailedLines() {
    const auto& lines = platform::Log::Recent();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Save Failed"; }));
}

// Every write of the file named `name` fails; the others go to disk.
class FailingFile {
public:
    explicit FailingFile(std::string name) {
        platform::FileWriter::SetLayer([name](const std::string& path, const std::vector<std::uint8_t>& bytes, bool crash) {
            return std::filesystem::path(path).filename() != name && platform::Files::ReplaceFile(path, bytes, crash);
        });
    }
    ~FailingFile() {
        platform::FileWriter::Wait();
        platform::FileWriter::SetLayer(nullptr);
    }
};

TEST(SaveWriter, AFailedWriteIsHandledOnTheNextFrame) {
    struct Case {
        const char* why;
        bool toBackup;
    };
    const Case cases[] = {{"the main file", false}, {"the backup", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        SaveLoad& sl = *game.scene().saveLoad;
        platform::Log::ClearRecent();
        FailingFile failing(c.toBackup ? "playerInfoBackup.dat" : "playerInfo.dat");
        if (c.toBackup) sl.SaveLocationChangeToBackup();
        sl.Save();
        platform::FileWriter::Wait();
        // The write has failed; the game hears of it at the start of its next frame.
        EXPECT_FALSE(game.scene().savePanels.failedToSavePanel->activeSelf());
        EXPECT_EQ(SaveFailedLines(), 0);
        game.Frames(1);
        EXPECT_TRUE(game.scene().savePanels.failedToSavePanel->activeSelf());
        EXPECT_EQ(SaveFailedLines(), 1);
        EXPECT_EQ(sl.saveLocation, SaveLoad::MainPath());
        game.Frames(1);
        EXPECT_EQ(SaveFailedLines(), 1) << "one failure, handled once";
    }
}

TEST(SaveWriter, QuitAndPauseEndWithTheirSaveOnDisk) {
    struct Case {
        const char* why;
        std::function<void(GameFixture&)> act;
    };
    const Case cases[] = {
        {"quit", [](GameFixture& g) { g.Quit(); }},
        {"pause", [](GameFixture& g) { g.Pause(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        Money::cash = 4321.0f;
        c.act(game);
        EXPECT_EQ(CashOnDisk(SaveLoad::MainPath()), 4321.0f);
    }
}

TEST(SaveWriter, TheBackupRestoreLoadsTheBackupHandedOverLast) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    Money::cash = 777.0f;
    sl.SaveLocationChangeToBackup();
    sl.Save();
    ASSERT_TRUE(game.Press(game.scene().backupLine.refreshButton));
    Money::cash = 888.0f;
    sl.SaveLocationChangeToBackup();
    sl.Save();
    Money::cash = 5.0f;
    ASSERT_TRUE(game.Press(game.scene().backupLine.restoreButton));
    game.Frames(1);
    EXPECT_FALSE(game.scene().savePanels.failedToLoadPanel->activeSelf());
    EXPECT_EQ(Money::cash, 888.0f);
}

TEST(SaveWriter, TheNewGameDeletesTheSaveHandedOverBeforeIt) {
    GameFixture game;
    SaveLoad& sl = *game.scene().saveLoad;
    sl.Save();
    sl.Reset();
    platform::FileWriter::Wait();
    EXPECT_FALSE(std::filesystem::exists(SaveLoad::MainPath()));
    EXPECT_TRUE(platform::Log::Contains("Save Deleted"));
}

}  // namespace
