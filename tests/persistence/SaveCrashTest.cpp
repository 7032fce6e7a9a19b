// The game process killed at random moments while it saves: the save on disk always loads.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// In a child process: the game starts from `dir` (loading the save), reports ready on `ready`,
// then saves over and over, each time with more cash, until it is killed.
[[noreturn]] void SaveForever(const std::string& dir, int ready) {
    GameFixture game(FixtureOptions{.dataDir = dir});
    SaveLoad& sl = *game.scene().saveLoad;
    const char c = 'r';
    if (::write(ready, &c, 1) != 1) ::_exit(2);
    ::close(ready);
    for (float n = 1.0f;; n += 1.0f) {
        Money::cash = 1000.0f + n;
        sl.Save();
    }
}

}  // namespace

TEST(SaveCrash, KillingTheGameMidSaveNeverLosesTheSave) {
    TempFolder dir;
    const std::string main = dir.path() + "/playerInfo.dat";
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = 1000.0f;
        game.scene().saveLoad->Save();
    }
    std::mt19937 rng(20260302);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    constexpr int kKills = 200;
    int kills = 0;
    // Kills that landed inside a write leave its temporary file behind (until the next start-up
    // removes it): count them as they happen.
    auto temporaries = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind(".playerInfo.dat.tmp", 0) == 0) ++n;
        return n;
    };
    int interrupted = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SaveForever(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        char c = 0;
        const bool started = ::read(fds[0], &c, 1) == 1;
        ::close(fds[0]);
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the game did not start after kill " << kills;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself after kill " << kills;

        auto bytes = platform::Files::Read(main);
        ASSERT_TRUE(bytes) << "no save after kill " << kills;
        auto read = persistence::ReadPlayerData(*bytes);
        ASSERT_TRUE(read) << "unreadable save after kill " << kills << ": " << read.error();
        ASSERT_GE(read.value().data.cash, 1000.0f);
        interrupted += temporaries() > 0 ? 1 : 0;
    }
    EXPECT_EQ(kills, kKills) << "the time bound ran out";
    std::printf("kills inside a write: %d of %d\n", interrupted, kills);
    EXPECT_GT(interrupted, 0);

    // The whole game loads what the last kill left, without any fallback.
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_FALSE(game.scene().savePanels.failedToLoadPanel->activeSelf());
    EXPECT_FALSE(platform::Log::Contains("Load Exception Error, Attempting to load backup"));
    EXPECT_FALSE(platform::Log::Contains("Error in idle time!"));
    EXPECT_GE(Money::cash, 1000.0f);
    EXPECT_EQ(temporaries(), 0) << "start-up removes what the killed saves left";
}
