// The headless mode on the player's own data folder: its frames run faster than the wall clock,
// so its clock runs ahead; what it records as the time of its last save must not lie in the future
// of the next launch, or that launch finds a negative time away.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/FixedFrames.h"
#include "app/Game.h"
#include "app/RunOptions.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "simulation/GameTime.h"
#include "support/GameFixture.h"

using testing_support::TempFolder;

namespace {

std::int64_t SavedUtcTicks() {
    platform::Prefs::Load();  // as the next launch reads them
    std::int64_t ticks = 0;
    EXPECT_TRUE(GameTime::ReadLastSaveUtcTicks(ticks));
    return ticks;
}

}  // namespace

// Two headless runs of a minute each back to back, then a normal start on the system clock: no
// run finds the clock set back, so none marks the player a cheater.
TEST(HeadlessRuns, BackToBackRunsThenANormalStartLeaveNoCheatMark) {
    platform::Log::SetEcho(false);
    TempFolder dir;
    app::RunOptions o;
    o.dataDir = dir.path();
    o.seconds = 60.0;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(app::RunHeadless(o), 0);
        // The quit save recorded a time no later than the wall clock.
        EXPECT_LE(SavedUtcTicks(), platform::SystemClock().UtcTicks());
    }
    {
        app::Game game(app::GameConfigOf(o));
        game.StartUp();
        game.Frame(1.0f / 60.0f);
        EXPECT_FALSE(GameTime::cheater);
        game.engine().Quit();
    }
    for (const std::string& line : platform::Analytics::ReadLines()) {
        EXPECT_EQ(line.find("\"Cheater\""), std::string::npos) << line;
    }
    EXPECT_FALSE(GameTime::cheater);
}
