/*
 * Checks that a ZoneGuard changes the process zone, can move it on with Switch, and leaves TZ as
 * it found it. The name is read back from the environment and the offset from localtime_r, so both
 * the variable and the C library's own state are covered.
 */
#include "support/ZoneGuard.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <string>

namespace {

using testing_support::HaveZone;
using testing_support::ZoneGuard;

std::string CurrentZone() {
    const char* tz = std::getenv("TZ");
    return tz ? tz : "(unset)";
}

// The zone's offset in seconds at a fixed summer instant, as the C library sees it.
long OffsetInJuly() {
    // At this instant New York is on UTC-4 and Berlin on UTC+2, both one hour ahead of their
    // winter offsets, so the test also needs the zones' daylight-saving rules.
    const time_t t = 1782864000;  // 2026-07-01 00:00 UTC
    struct tm local {};
    ::localtime_r(&t, &local);
    return local.tm_gmtoff;
}

TEST(ZoneGuard, SetsTheZoneAndPutsThePreviousOneBack) {
    struct Case { const char* why; const char* before; };
    const Case cases[] = {{"TZ set before", "Asia/Tokyo"}, {"TZ unset before", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.before) ::setenv("TZ", c.before, 1);
        else ::unsetenv("TZ");
        // An unset TZ is recorded as "(unset)", so a guard that put back an empty string instead
        // of unsetting the variable would fail the comparison.
        const std::string before = CurrentZone();
        {
            ZoneGuard guard("America/New_York");
            EXPECT_EQ(CurrentZone(), "America/New_York");
            EXPECT_EQ(OffsetInJuly(), -4 * 3600);
            guard.Switch("Europe/Berlin");
            EXPECT_EQ(OffsetInJuly(), 2 * 3600);
        }
        EXPECT_EQ(CurrentZone(), before);
    }
    ::unsetenv("TZ");
    ::tzset();
}

TEST(ZoneGuard, EveryZoneTheTestsUseIsInstalled) {
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Tokyo", "Europe/Dublin",
                             "Africa/Casablanca", "Europe/Moscow", "Australia/Lord_Howe"})
        EXPECT_TRUE(HaveZone(zone)) << zone;
}

TEST(ZoneGuard, AMissingZoneFailsTheTest) {
    EXPECT_FALSE(HaveZone("Nowhere/Atlantis"));
    EXPECT_NONFATAL_FAILURE({ ZoneGuard guard("Nowhere/Atlantis"); }, "no time-zone data for Nowhere/Atlantis");
}

}  // namespace
