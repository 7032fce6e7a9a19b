/*
 * Switches the process's time zone through TZ and restores the earlier setting on destruction.
 */
#include "support/ZoneGuard.h"

#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>

namespace testing_support {

bool HaveZone(const char* zone) {
    // An unset or empty TZDIR falls back to the system's usual folder.
    const char* dir = std::getenv("TZDIR");
    const std::filesystem::path root = dir && *dir ? dir : "/usr/share/zoneinfo";
    std::error_code ec;
    return std::filesystem::is_regular_file(root / zone, ec);
}

ZoneGuard::ZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    Switch(zone);
}

ZoneGuard::~ZoneGuard() {
    // A TZ that was unset is removed again, not left empty; tzset then makes the C library reread
    // it.
    if (previous_) {
        ::setenv("TZ", previous_->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

void ZoneGuard::Switch(const char* zone) {
    EXPECT_TRUE(HaveZone(zone)) << "no time-zone data for " << zone << " (scripts/setup.sh installs tzdata)";
    ::setenv("TZ", zone, 1);
    ::tzset();
}

}  // namespace testing_support
