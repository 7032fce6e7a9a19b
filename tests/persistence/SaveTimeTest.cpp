// The save time in the preference store ("sysString"): what a failure to write it logs.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/Files.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using namespace testing_support;

namespace {

// How many lines of the data folder's log read exactly `line`.
int LogLines(const std::string& dataDir, const std::string& line) {
    auto text = platform::Files::ReadText(dataDir + "/pellbrook.log");
    if (!text) return 0;
    std::istringstream in(*text);
    int n = 0;
    for (std::string l; std::getline(in, l);) n += l == line;
    return n;
}

}  // namespace

// One failed write of the preferences is one warning, whichever save ran into it.
TEST(SaveTime, APreferencesWriteThatFailsIsLoggedOnce) {
    struct Case {
        const char* why;
        float cash;
        std::function<void(GameFixture&)> act;
    };
    const Case cases[] = {
        {"the quit save", 50.0f, [](GameFixture& g) { g.Quit(); }},
        {"the pause save", 50.0f, [](GameFixture& g) { g.Pause(); }},
        {"the auto-save", 50.0f, [](GameFixture& g) { g.Advance(40.1); }},
        {"the quit in debt, which only records the time", -5.0f, [](GameFixture& g) { g.Quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Money::cash = c.cash;
        game.Frames(1);
        // The preferences go first in every save; their write stops before its rename.
        platform::Files::failNextWriteBeforeRename = true;
        c.act(game);
        EXPECT_FALSE(platform::Files::failNextWriteBeforeRename);
        EXPECT_EQ(LogLines(dir.path(), "[warning] Preferences could not be written"), 1);
    }
}
