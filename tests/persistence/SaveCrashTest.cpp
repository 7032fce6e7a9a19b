// The game process killed at random moments while it writes its files: every file it writes by
// atomic replacement (the save, the backup, the preferences, the notification record) stays
// readable, and the next start removes every temporary file a killed write left behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/PlayerData.h"
#include "persistence/SaveLoad.h"
#include "platform/Files.h"
#include "platform/GameServices.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

bool SaveReadable(const std::string& path) {
    auto bytes = platform::Files::Read(path);
    return bytes && persistence::ReadPlayerData(*bytes).ok();
}

// The preferences hold the save time the next start reads back: a whole number under "sysString".
bool PrefsReadable(const std::string& path) {
    auto text = platform::Files::ReadText(path);
    if (!text) return false;
    std::istringstream in(*text);
    const std::string key = "sysString=";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0) continue;
        long long ticks = 0;
        const char* end = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(line.data() + key.size(), end, ticks);
        return ec == std::errc() && ptr == end;
    }
    return false;
}

bool RecordReadable(const std::string& path) {
    auto text = platform::Files::ReadText(path);
    std::vector<platform::LocalNotifications::Pending> pending;
    return text && platform::LocalNotifications::FromJson(*text, pending);
}

bool ServicesRecordReadable(const std::string& path) {
    auto text = platform::Files::ReadText(path);
    return text && nlohmann::json::parse(*text, nullptr, false).is_object();
}

// One file the game writes by atomic replacement and what makes it readable.
struct AtomicFile {
    const char* what;
    std::string name;
    bool (*readable)(const std::string& path);
};

const std::vector<AtomicFile>& AtomicFiles() {
    static const std::vector<AtomicFile> files{
        {"save", std::string(SaveLoad::kMainFile).substr(1), SaveReadable},
        {"backup", std::string(SaveLoad::kBackupFile).substr(1), SaveReadable},
        {"preferences", platform::Prefs::kFileName, PrefsReadable},
        {"notification record", platform::LocalNotifications::kRecordName, RecordReadable},
        {"game-services record", platform::GameServices::kRecordName, ServicesRecordReadable},
    };
    return files;
}

// The temporary files that cut-short writes of `name` left in `dir`.
std::vector<std::string> Leftovers(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    const std::string prefix = "." + name + ".tmp";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string file = e.path().filename().string();
        if (file.rfind(prefix, 0) == 0) found.push_back(file);
    }
    return found;
}

// Every atomically written file, one after the other, as the game writes them (each save writes
// the preferences first).
void WriteEveryFile(SaveLoad& sl, float cash) {
    Money::cash = cash;
    sl.Save();
    sl.SaveLocationChangeToBackup();
    sl.Save();
    platform::LocalNotifications::Schedule(3600, "Pellbrook", "Your zoo misses you.", 2);
    platform::GameServices::SignOut();
}

// In a child process: the game starts from `dir` (loading the save), reports ready on `ready`,
// then writes its files over and over, each time with more cash, until it is killed.
[[noreturn]] void WriteForever(const std::string& dir, int ready) {
    GameFixture game(FixtureOptions{.dataDir = dir});
    SaveLoad& sl = *game.scene().saveLoad;
    const char c = 'r';
    if (::write(ready, &c, 1) != 1) ::_exit(2);
    ::close(ready);
    for (float n = 1.0f;; n += 1.0f) WriteEveryFile(sl, 1000.0f + n);
}

}  // namespace

TEST(SaveCrash, KillingTheGameMidWriteNeverLosesAFileAndTheNextStartClearsWhatItLeft) {
    const std::vector<AtomicFile>& files = AtomicFiles();
    {
        std::vector<std::string> names;
        for (const AtomicFile& f : files) names.push_back(f.name);
        std::vector<std::string> cleaned = platform::Files::AtomicFiles();
        std::sort(names.begin(), names.end());
        std::sort(cleaned.begin(), cleaned.end());
        ASSERT_EQ(names, cleaned) << "start-up clears the leftovers of exactly the files written atomically";
    }
    TempFolder dir;
    const auto path = [&](const AtomicFile& f) { return dir.path() + "/" + f.name; };
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        WriteEveryFile(*game.scene().saveLoad, 1000.0f);
    }
    for (const AtomicFile& f : files) ASSERT_TRUE(f.readable(path(f))) << f.what << " before the first kill";

    std::mt19937 rng(20260302);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    constexpr int kKills = 200;
    int kills = 0;
    std::vector<int> inside(files.size(), 0);  // kills that landed inside a write of each file
    std::vector<std::string> left;             // what the last kill left, gone once the game starts
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            WriteForever(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        char c = 0;
        const bool started = ::read(fds[0], &c, 1) == 1;
        ::close(fds[0]);
        for (const std::string& name : left)
            EXPECT_FALSE(std::filesystem::exists(dir.path() + "/" + name)) << "start " << kills << " kept " << name;
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the game did not start after kill " << kills;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself after kill " << kills;

        for (const AtomicFile& f : files)
            ASSERT_TRUE(f.readable(path(f))) << "unreadable " << f.what << " after kill " << kills;
        auto read = persistence::ReadPlayerData(*platform::Files::Read(path(files[0])));
        ASSERT_GE(read.value().data.cash, 1000.0f);
        left.clear();
        for (std::size_t k = 0; k < files.size(); ++k) {
            const std::vector<std::string> leftovers = Leftovers(dir.path(), files[k].name);
            inside[k] += leftovers.empty() ? 0 : 1;
            left.insert(left.end(), leftovers.begin(), leftovers.end());
        }
    }
    // Where the kills land depends on the machine's load: reported, not asserted.
    std::printf("kills: %d of %d; inside a write of", kills, kKills);
    for (std::size_t k = 0; k < files.size(); ++k) std::printf("%s the %s: %d", k ? "," : "", files[k].what, inside[k]);
    std::printf("\n");

    // On top of what the last kill left, one cut-short write of each file.
    for (const AtomicFile& f : files) {
        platform::Files::failNextWriteBeforeRename = true;
        EXPECT_FALSE(platform::Files::WriteAtomic(path(f), std::string("half")));
        EXPECT_FALSE(Leftovers(dir.path(), f.name).empty()) << f.what;
    }
    // The whole game loads what was left, without any fallback, and removes every leftover.
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_FALSE(game.scene().savePanels.failedToLoadPanel->activeSelf());
    EXPECT_FALSE(platform::Log::ContainsStart("Load Exception Error, Attempting to load backup"));
    EXPECT_FALSE(platform::Log::Contains("Error in idle time!"));
    EXPECT_FALSE(platform::Log::Contains("Unreadable notifications record ignored"));
    EXPECT_GE(Money::cash, 1000.0f);
    for (const AtomicFile& f : files) {
        EXPECT_TRUE(Leftovers(dir.path(), f.name).empty()) << "start-up keeps a temporary of the " << f.what;
        EXPECT_TRUE(f.readable(path(f))) << f.what;
    }
}
