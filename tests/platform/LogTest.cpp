// The log: information and warning lines reach the log file and the recent lines.
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TempDir.h"

namespace {

using platform::Log;

// The file already holds a line, which shows that SetFile appends to it. An empty path then
// detaches the file while the recent lines go on collecting, so three lines are recent but only
// two were added to the file.
TEST(Log, LinesGoToTheFileAndTheRecentLines) {
    platform_tests::TempDir dir;
    const std::string path = dir / "pellbrook.log";
    ASSERT_TRUE(platform::Files::AppendLine(path, "[info] earlier run"));
    Log::SetEcho(false);
    Log::ClearRecent();
    Log::SetFile(path);
    Log::Info("Game Loaded");
    Log::Warning("Save Failed");
    Log::SetFile("");
    Log::Info("after the file is closed");
    // Echo is a static setting shared with the other tests, so it is switched on again here.
    Log::SetEcho(true);

    EXPECT_EQ(platform::Files::ReadText(path), "[info] earlier run\n[info] Game Loaded\n[warning] Save Failed\n");
    ASSERT_EQ(Log::Recent().size(), 3u);
    EXPECT_EQ(Log::Recent()[0].level, Log::Level::Info);
    EXPECT_EQ(Log::Recent()[0].text, "Game Loaded");
    EXPECT_EQ(Log::Recent()[1].level, Log::Level::Warning);
    EXPECT_EQ(Log::Recent()[1].text, "Save Failed");
    EXPECT_TRUE(Log::Contains("Save Failed"));
    EXPECT_FALSE(Log::Contains("Save"));  // whole lines only
    Log::ClearRecent();
    EXPECT_TRUE(Log::Recent().empty());
}

}  // namespace
