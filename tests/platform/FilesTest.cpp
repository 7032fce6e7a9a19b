// The data folder: atomic replacement (a crash before the rename leaves the old file intact), the
// start-up removal of what cut-short writes left, reading, existence and deletion.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/TempDir.h"

namespace {

using platform::Files;

std::vector<std::string> FolderEntries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AtomicWritesReplaceWholeOrNotAtAll) {
    platform_tests::TempDir dir;
    const std::string path = dir / "playerInfo.dat";
    const std::vector<std::uint8_t> first{0, 1, 2, 255, '\n', 0};
    const std::vector<std::uint8_t> second(70000, 0xAB);

    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::Read(path).has_value());
    ASSERT_TRUE(Files::WriteAtomic(path, first));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::Read(path), first);
    ASSERT_TRUE(Files::WriteAtomic(path, second));
    EXPECT_EQ(Files::Read(path), second);
    EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"playerInfo.dat"}));  // no temporaries left

    // A crash before the rename: the write reports failure and the old file stays whole.
    Files::failNextWriteBeforeRename = true;
    EXPECT_FALSE(Files::WriteAtomic(path, std::string("half")));
    EXPECT_FALSE(Files::failNextWriteBeforeRename);  // one write only
    EXPECT_EQ(Files::Read(path), second);
    EXPECT_TRUE(Files::WriteAtomic(path, std::string("text\nlines")));
    EXPECT_EQ(Files::ReadText(path), "text\nlines");

    // Writing into a folder that does not exist fails and creates nothing; a crash asked for is
    // used up by that write and does not fall on the next one.
    Files::failNextWriteBeforeRename = true;
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing/x.dat", first));
    EXPECT_FALSE(Files::Exists(dir / "missing/x.dat"));
    EXPECT_TRUE(Files::WriteAtomic(path, first));
    EXPECT_EQ(Files::Read(path), first);
}

TEST(Files, StartUpRemovesTheLeftoverTemporariesOfAtomicFilesAndNothingElse) {
    platform_tests::TempDir dir;
    const std::string previous = Files::DataFolder();
    Files::SetDataFolder(dir.path());
    const std::vector<std::string>& atomic = Files::AtomicFiles();
    ASSERT_EQ(atomic, (std::vector<std::string>{"playerInfo.dat", "playerInfoBackup.dat", "prefs.txt",
                                                "notifications.json", "gameservices.json"}));

    // Each atomic file whole, with two writes of it cut short before their rename.
    for (const std::string& name : atomic) {
        ASSERT_TRUE(Files::WriteAtomic(Files::PathOf(name), "whole " + name));
        for (int k = 0; k < 2; ++k) {
            Files::failNextWriteBeforeRename = true;
            EXPECT_FALSE(Files::WriteAtomic(Files::PathOf(name), std::string("half")));
        }
    }
    const std::size_t leftovers = 2 * atomic.size();
    ASSERT_EQ(FolderEntries(dir.path()).size(), atomic.size() + leftovers);

    // Names a temporary of an atomic file does not have, and things that are not regular files.
    const std::vector<std::string> lookAlikes = {
        "analytics.jsonl",
        "pellbrook.log",
        "settings.txt",
        "playerInfo.dat.unreadable-20260302-100000",
        ".playerInfo.dat.tmp",           // no random part
        ".playerInfo.dat.tmpAb3dE",      // five characters
        ".playerInfo.dat.tmpAb3dEf7",    // seven
        "playerInfo.dat.tmpAb3dEf",      // no leading dot
        ".playerInfo.dat.tmpAb-dEf",     // a character mkstemp never uses
        ".playerInfo.dat.tmpAb3dEf.old",
        "..prefs.txt.tmpAb3dEf",
        ".Prefs.txt.tmpAb3dEf",          // another file's name
        ".analytics.jsonl.tmpAb3dEf",    // a file that is not written atomically
        ".settings.txt.tmpAb3dEf",
        ".notifications.json.tmpAb3dEf.tmpAb3dEf",
    };
    for (const std::string& name : lookAlikes) ASSERT_TRUE(Files::AppendLine(Files::PathOf(name), name));
    const std::string outside = dir / "outside.txt";
    ASSERT_TRUE(Files::AppendLine(outside, "kept"));
    std::filesystem::create_directory(Files::PathOf(".prefs.txt.tmpFOLDER"));
    ASSERT_EQ(::symlink(outside.c_str(), Files::PathOf(".notifications.json.tmpLINK01").c_str()), 0);

    EXPECT_EQ(Files::RemoveLeftoverTemporaries(), static_cast<int>(leftovers));
    std::vector<std::string> expected = atomic;
    expected.insert(expected.end(), lookAlikes.begin(), lookAlikes.end());
    expected.insert(expected.end(), {"outside.txt", ".prefs.txt.tmpFOLDER", ".notifications.json.tmpLINK01"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir.path()), expected);
    for (const std::string& name : atomic) EXPECT_EQ(Files::ReadText(Files::PathOf(name)), "whole " + name);
    EXPECT_EQ(Files::ReadText(outside), "kept\n");
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(), 0);

    // Only the data folder is looked at: a temporary in another folder stays.
    platform_tests::TempDir other;
    Files::failNextWriteBeforeRename = true;
    EXPECT_FALSE(Files::WriteAtomic(other / "prefs.txt", std::string("half")));
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(), 0);
    EXPECT_EQ(FolderEntries(other.path()).size(), 1u);
    Files::SetDataFolder(previous);
}

TEST(Files, DeleteMoveAppendAndTheDataFolder) {
    platform_tests::TempDir dir;
    const std::string folder = dir / "data/nested";
    const std::string previous = Files::DataFolder();
    Files::SetDataFolder(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Files::PathOf("/playerInfo.dat"), folder + "/playerInfo.dat");
    EXPECT_EQ(Files::PathOf("prefs.txt"), folder + "/prefs.txt");

    const std::string a = Files::PathOf("/a.dat");
    const std::string b = Files::PathOf("/b.dat");
    ASSERT_TRUE(Files::WriteAtomic(a, std::string("A")));
    EXPECT_FALSE(Files::MoveToNewName(a, b));
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_EQ(Files::ReadText(b), "A");
    EXPECT_EQ(Files::MoveToNewName(a, b), std::errc::no_such_file_or_directory);  // nothing to move
    // A name already taken, by a file or a folder, is never replaced.
    ASSERT_TRUE(Files::WriteAtomic(a, std::string("second")));
    EXPECT_EQ(Files::MoveToNewName(a, b), std::errc::file_exists);
    EXPECT_EQ(Files::ReadText(a), "second");
    EXPECT_EQ(Files::ReadText(b), "A");
    const std::string taken = Files::PathOf("/taken");
    ASSERT_TRUE(std::filesystem::create_directory(taken));
    EXPECT_EQ(Files::MoveToNewName(a, taken), std::errc::file_exists);
    EXPECT_EQ(Files::ReadText(a), "second");
    EXPECT_TRUE(Files::Delete(a));
    EXPECT_TRUE(Files::Delete(b));
    EXPECT_FALSE(Files::Exists(b));
    EXPECT_FALSE(Files::Delete(b));
    EXPECT_FALSE(Files::Exists(folder));  // a folder is not a file
    EXPECT_FALSE(Files::Read(folder).has_value());

    const std::string log = Files::PathOf("events.jsonl");
    EXPECT_TRUE(Files::AppendLine(log, "one"));
    EXPECT_TRUE(Files::AppendLine(log, "two"));
    EXPECT_EQ(Files::ReadText(log), "one\ntwo\n");
    Files::SetDataFolder(previous);
}

}  // namespace
