// The data folder check: a folder that is a file, cannot be created or refuses new files gives one
// reason, logged once at start and kept for the game to show.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/GameFixture.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// ProbeDataFolder(folder) as seen by an unprivileged user (a child process that gives up root);
// nullopt when the privileges could not be dropped.
std::optional<std::string> ProbeAsNobody(const std::string& folder) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const std::string problem = platform::ProbeDataFolder(folder);
        const bool written = ::write(fds[1], problem.data(), problem.size()) == ssize_t(problem.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(fds[1]);
    std::string problem;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) problem.append(buf, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return problem;
}

}  // namespace

TEST(DataFolder, TheProbeNamesWhyAFolderCannotHoldTheGamesFiles) {
    TempFolder dir;
    const std::string file = dir.path() + "/a-file";
    ASSERT_TRUE(platform::Files::WriteAtomic(file, std::string("not a folder")));
    const std::string longName = dir.path() + "/" + std::string(300, 'n');
    const std::string noRoom = PathOfLength(dir.path(), 4070);
    ASSERT_TRUE(fs::create_directories(noRoom));  // the folder fits; the game's file names do not
    struct Case {
        const char* why;
        std::string folder;
        std::string problem;
    };
    const Case cases[] = {
        {"a usable folder", dir.path(), ""},
        {"a missing folder is created", dir.path() + "/new/deeper", ""},
        {"a regular file", file, file + " is a file, not a folder"},
        {"below a regular file", file + "/sub", file + "/sub cannot be created (Not a directory)"},
        {"a name too long", longName, longName + " cannot be created (File name too long)"},
        {"no room for the file names", noRoom, noRoom + " does not accept new files (File name too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(platform::ProbeDataFolder(c.folder), c.problem);
    }
    EXPECT_TRUE(fs::is_directory(dir.path() + "/new/deeper"));
    EXPECT_TRUE(fs::is_empty(dir.path() + "/new/deeper"));  // the probe file is gone
}

// Root writes anywhere, so the probe (a real write) finds root's folder usable; an unprivileged
// user, as the game mostly runs, is refused. As root the check runs in a child that drops to an
// unprivileged user.
TEST(DataFolder, AFolderWithoutWritePermissionIsReported) {
    TempFolder dir;
    const std::string folder = dir.path() + "/read-only";
    ASSERT_TRUE(fs::create_directories(folder));
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    const std::string problem = folder + " does not accept new files (Permission denied)";
    if (::geteuid() != 0) {
        EXPECT_EQ(platform::ProbeDataFolder(folder), problem);
    } else {
        EXPECT_EQ(platform::ProbeDataFolder(folder), "");  // root's write succeeds: really usable
        const std::optional<std::string> asNobody = ProbeAsNobody(folder);
        if (asNobody) {
            EXPECT_EQ(*asNobody, problem);
        } else {
            std::cerr << "note: could not give up root; the unprivileged case was not checked\n";
        }
    }
    fs::permissions(folder, fs::perms::owner_all);
}

// The game's start: one warning line with the reason, and the reason kept; none for a good folder.
TEST(DataFolder, TheStartLogsAnUnusableFolderOnceAndKeepsTheReason) {
    TempFolder dir;
    const std::string file = dir.path() + "/a-file";
    ASSERT_TRUE(platform::Files::WriteAtomic(file, std::string("not a folder")));
    const std::string longName = dir.path() + "/" + std::string(300, 'n');
    struct Case {
        const char* why;
        std::string folder;
        std::string problem;
    };
    const Case cases[] = {
        {"a usable folder", dir.path() + "/data", ""},
        {"a regular file", file, file + " is a file, not a folder"},
        {"a name too long", longName, longName + " cannot be created (File name too long)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game(FixtureOptions{.dataDir = c.folder});
        game.Frames(2);
        game.Quit();
        EXPECT_EQ(platform::DataFolderProblem(), c.problem);
        const auto& lines = platform::Log::Recent();
        const long reports = std::count_if(lines.begin(), lines.end(), [](const platform::Log::Line& l) {
            return l.text.starts_with("The data folder cannot be used");
        });
        EXPECT_EQ(reports, c.problem.empty() ? 0 : 1);
        if (!c.problem.empty()) {
            EXPECT_TRUE(platform::Log::Contains("The data folder cannot be used, nothing will be saved: " + c.problem));
        }
    }
}
