// What a frame clock records as the save time: its own time, except that the headless mode's clock
// (started at the wall clock) never records a time later than the wall clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

using platform::FrameClock;

TEST(FrameClock, RecordsItsOwnTimeUnlessItRanAheadOfTheWallClockItStartedFrom) {
    const std::int64_t hour = 3600 * platform::TimeSpan::TicksPerSecond;
    struct Case {
        const char* why;
        double gameTime, jumpSeconds;
    };
    const Case cases[] = {
        {"at its start", 0.0, 0.0},
        {"an hour of frames ahead", 3600.0, 0.0},
        {"moved forward a day by hand", 0.0, 86400.0},
        {"moved back a day by hand", 10.0, -86400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A chosen start, as tests use: whatever it is set to, it records its own time.
        FrameClock chosen(platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc));
        chosen.SetGameTime(c.gameTime);
        chosen.Jump(c.jumpSeconds);
        EXPECT_EQ(chosen.RecordedUtcTicks(), chosen.UtcTicks());

        // The headless mode's clock: never later than the wall clock, and its own time when that
        // is earlier.
        auto wall = FrameClock::StartingAtWallClock();
        const std::int64_t before = platform::SystemClock().UtcTicks();
        wall->SetGameTime(c.gameTime);
        wall->Jump(c.jumpSeconds);
        const std::int64_t recorded = wall->RecordedUtcTicks();
        const std::int64_t after = platform::SystemClock().UtcTicks();
        EXPECT_LE(recorded, after);
        if (wall->UtcTicks() < before) {
            EXPECT_EQ(recorded, wall->UtcTicks());
        } else {
            EXPECT_GE(recorded, before);
        }
        if (c.gameTime + c.jumpSeconds >= 3600.0) {
            EXPECT_LT(recorded, wall->UtcTicks() - hour / 2);  // it ran ahead: the wall clock
        }
    }
}
