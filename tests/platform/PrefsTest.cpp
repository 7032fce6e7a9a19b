// The preference store: set, get, has and delete, kept across Save and Load, with any characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/TempDir.h"

namespace {

using platform::Prefs;

TEST(Prefs, ValuesSurviveSaveAndLoadWhateverTheyHold) {
    platform_tests::TempDir dir;
    const std::string previous = platform::Files::DataFolder();
    platform::Files::SetDataFolder(dir.path());
    Prefs::Load();  // no file yet: empty
    EXPECT_FALSE(Prefs::HasKey("sysString"));
    EXPECT_EQ(Prefs::GetString("sysString"), "");
    EXPECT_EQ(Prefs::GetString("sysString", "none"), "none");

    struct Case {
        std::string key, value;
    };
    const Case cases[] = {
        {"sysString", "-8585998938436470478"},
        {"empty", ""},
        {"newlines", "line one\nline two\n"},
        {"equals", "a=b==c="},
        {"key=with=equals", "v"},
        {"key\nwith newline", "v2"},
        {"backslashes", "C:\\path\\n\\e\\\\"},
        {"trailing backslash\\", "\\"},
        {"", "empty key"},
        {"spaces and tabs", "  \t padded \t "},
        {"utf8 \xc3\xa9", "caf\xc3\xa9\r\n"},
    };
    for (const Case& c : cases) Prefs::SetString(c.key, c.value);
    Prefs::SetString("sysString", "overwritten");
    Prefs::SetString("sysString", "-8585998938436470478");
    Prefs::SetString("gone", "x");
    Prefs::DeleteKey("gone");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    ASSERT_TRUE(Prefs::Save());

    Prefs::Clear();
    EXPECT_FALSE(Prefs::HasKey("sysString"));
    Prefs::Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(Prefs::HasKey(c.key));
        EXPECT_EQ(Prefs::GetString(c.key, "fallback"), c.value);
    }
    EXPECT_FALSE(Prefs::HasKey("gone"));

    // A save that fails before its rename reports it and leaves the saved values whole.
    platform::Log::SetEcho(false);
    platform::Log::ClearRecent();
    Prefs::SetString("sysString", "changed");
    platform::Files::failNextWriteBeforeRename = true;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(platform::Log::Contains("Preferences could not be written"));
    platform::Log::SetEcho(true);
    Prefs::Load();
    EXPECT_EQ(Prefs::GetString("sysString"), "-8585998938436470478");

    // Load replaces what is in memory with what is on disk.
    Prefs::SetString("unsaved", "1");
    Prefs::Load();
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    Prefs::Clear();
    platform::Files::SetDataFolder(previous);
}

}  // namespace
