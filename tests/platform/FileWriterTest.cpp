// The background writer: the order of its writes, a newer write replacing a queued older one,
// failures handed back on the frame thread only, the crash seam taken at the hand-over, and the
// data folder's reads, moves and deletes waiting for the writes of their file.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/TempDir.h"

namespace {

using platform::Files;
using platform::FileWriter;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The file as the disk has it now, without waiting for the writer.
std::string OnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "missing";
}

// A file layer that records what it is asked to write ("name=text"), holds its first write until
// opened, and fails the files named in `failing`.
class GatedLayer {
public:
    explicit GatedLayer(std::vector<std::string> failing = {}) : failing_(std::move(failing)) {
        FileWriter::SetLayer([this](const std::string& path, const std::vector<std::uint8_t>& bytes, bool) {
            std::unique_lock lock(mutex_);
            entered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            const std::string name = std::filesystem::path(path).filename().string();
            written_.push_back(name + "=" + std::string(bytes.begin(), bytes.end()));
            return std::find(failing_.begin(), failing_.end(), name) == failing_.end();
        });
    }
    ~GatedLayer() {
        Open();
        FileWriter::Wait();
        FileWriter::SetLayer(nullptr);
    }
    void AwaitFirstWrite() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

private:
    std::vector<std::string> failing_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
    std::vector<std::string> written_;
};

TEST(FileWriter, ANewerWriteReplacesTheQueuedOlderOneOfItsFileOnly) {
    platform_tests::TempDir dir;
    std::vector<std::string> failed;
    const auto submit = [&](const std::string& name, const std::string& text) {
        FileWriter::Submit(dir / name, Bytes(text), [&failed, name, text] { failed.push_back(name + "=" + text); });
    };
    GatedLayer layer({"a", "b"});
    submit("a", "1");
    layer.AwaitFirstWrite();  // a=1 is being written: a newer write of a waits behind it
    submit("b", "1");
    submit("a", "2");
    submit("a", "3");
    submit("b", "2");
    layer.Open();
    FileWriter::Wait();
    EXPECT_EQ(layer.written(), (std::vector<std::string>{"a=1", "b=2", "a=3"}));
    EXPECT_TRUE(failed.empty()) << "failures reach the game only when it asks for them";
    FileWriter::DeliverResults();
    // The replaced writes were never made: they have no failure to report.
    EXPECT_EQ(failed, (std::vector<std::string>{"a=1", "b=2", "a=3"}));
    FileWriter::DeliverResults();
    EXPECT_EQ(failed.size(), 3u) << "each failure is handed back once";
}

TEST(FileWriter, FailuresAreHandledOnTheThreadThatAsksForThem) {
    platform_tests::TempDir dir;
    std::vector<std::thread::id> handledOn;
    {
        GatedLayer layer({"x"});
        layer.Open();
        FileWriter::Submit(dir / "x", Bytes("x"), [&] { handledOn.push_back(std::this_thread::get_id()); });
        FileWriter::Submit(dir / "y", Bytes("y"), [&] { handledOn.push_back(std::this_thread::get_id()); });
        FileWriter::Settle();
    }
    EXPECT_EQ(handledOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(FileWriter, TheCrashSeamBelongsToTheWriteHandedOverNext) {
    platform_tests::TempDir dir;
    Files::SetDataFolder(dir.path());
    const std::string path = dir / "prefs.txt";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string("old")));
    int failures = 0;
    Files::failNextWriteBeforeRename = true;
    FileWriter::Submit(path, Bytes("half"), [&] { ++failures; });
    EXPECT_FALSE(Files::failNextWriteBeforeRename);  // taken at the hand-over, not by the writer
    FileWriter::Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(OnDisk(path), "old");
    EXPECT_EQ(Files::RemoveLeftoverTemporaries(), 1);
}

// Whatever reaches the data folder through Files after a hand-over finds that write done.
TEST(FileWriter, TheDataFolderWaitsForTheWritesOfTheFileItTouches) {
    struct Case {
        const char* why;
        void (*touch)(const std::string& path, const std::string& other);
        const char* expected;  // the file afterwards, as the disk has it
    };
    const Case cases[] = {
        {"a read", [](const std::string& p, const std::string&) { EXPECT_EQ(Files::ReadText(p), "second"); }, "second"},
        {"an existence check", [](const std::string& p, const std::string&) { EXPECT_TRUE(Files::Exists(p)); },
         "second"},
        {"a delete", [](const std::string& p, const std::string&) { EXPECT_TRUE(Files::Delete(p)); }, "missing"},
        {"a synchronous write", [](const std::string& p, const std::string&) { Files::WriteAtomic(p, std::string("third")); },
         "third"},
        {"a move", [](const std::string& p, const std::string& o) { EXPECT_FALSE(Files::MoveToNewName(p, o)); },
         "missing"},
        {"the start-up's clean-up", [](const std::string&, const std::string&) { Files::RemoveLeftoverTemporaries(); },
         "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform_tests::TempDir dir;
        Files::SetDataFolder(dir.path());
        const std::string path = dir / "playerInfo.dat";
        FileWriter::Submit(path, Bytes("first"), nullptr);
        FileWriter::Submit(path, Bytes("second"), nullptr);
        // The same file, named another way.
        c.touch(dir / "./playerInfo.dat", dir / "moved.dat");
        EXPECT_EQ(OnDisk(path), c.expected);
        FileWriter::Wait();
        EXPECT_EQ(OnDisk(path), c.expected) << "no write of the file came after";
    }
}

}  // namespace
