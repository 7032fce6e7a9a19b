// The library name of a save's record comes from a setting; a value no save reader could take back
// is refused (one warning) and the saves carry the default, so they stay readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "persistence/PlayerData.h"
#include "persistence/SaveLibraryName.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using namespace testing_support;

namespace {

long WarningsStartingWith(const std::string& prefix) {
    const auto& lines = platform::Log::Recent();
    return std::count_if(lines.begin(), lines.end(), [&](const platform::Log::Line& l) {
        return l.level == platform::Log::Level::Warning && l.text.starts_with(prefix);
    });
}

}  // namespace

TEST(SaveLibraryName, NamesTheReaderCannotTakeBackAreRefused) {
    struct Case {
        const char* why;
        std::string name;
        std::string problem;
    };
    const Case cases[] = {
        {"the default", "Pellbrook", ""},
        {"an assembly name", "Assembly-CSharp, Version=0.0.0.0, Culture=neutral", ""},
        {"letters beyond ASCII", "Zoo \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa6\x81", ""},
        {"exactly the reader's bound", std::string(1024, 'a'), ""},
        {"one byte past the bound", std::string(1025, 'a'), "longer than 1024 bytes"},
        {"far past the bound", std::string(70000, 'b'), "longer than 1024 bytes"},
        {"a stray byte", "Pell\xff" "brook", "not valid UTF-8"},
        {"a lone continuation byte", "\x80", "not valid UTF-8"},
        {"a cut-off sequence", "Zoo \xe2\x82", "not valid UTF-8"},
        {"an overlong slash", "a\xc0\xaf", "not valid UTF-8"},
        {"a surrogate", "\xed\xa0\x80", "not valid UTF-8"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(persistence::LibraryNameProblem(c.name), c.problem);
    }
}

// A refused setting: the auto-save and the quit save both write the default name, the warning
// comes once, and the next start loads the save.
TEST(SaveLibraryName, ASaveWrittenUnderARefusedSettingReadsBack) {
    struct Case {
        const char* why;
        std::string setting;
        std::string warning;
    };
    const Case cases[] = {
        {"over-long", std::string(2000, 'n'), "Setting save.libraryName refused (longer than 1024 bytes): saves use Pellbrook"},
        {"invalid UTF-8", "Pell\xfe\xff" "brook", "Setting save.libraryName refused (not valid UTF-8): saves use Pellbrook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/settings.txt", "save.libraryName=" + c.setting + "\n"));
        platform::Log::ClearRecent();
        {
            GameFixture game(FixtureOptions{.dataDir = dir.path()});
            Money::cash = 777.25f;
            game.Advance(40.1);  // the auto-save
            game.Quit();         // and the quit save
        }
        EXPECT_EQ(WarningsStartingWith("Setting save.libraryName"), 1);
        EXPECT_TRUE(platform::Log::Contains(c.warning));

        auto bytes = platform::Files::Read(dir.path() + "/playerInfo.dat");
        ASSERT_TRUE(bytes);
        auto read = persistence::ReadPlayerData(*bytes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value().libraryName, "Pellbrook");
        Money::cash = 0.0f;
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_EQ(Money::cash, 777.25f);
    }
}
