#pragma once
// The process time zone for one test: the guard sets TZ (and calls tzset) and puts the previous
// zone back when it goes out of scope. The machine has the system's time-zone data (the setup
// script installs it), so a zone the data does not know fails the test instead of quietly
// running in UTC, which is what the C library falls back to.
#include <optional>
#include <string>

namespace testing_support {

// Whether the system's time-zone data has the zone (a file under $TZDIR or /usr/share/zoneinfo).
bool HaveZone(const char* zone);

class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone);
    ~ZoneGuard();
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

    // Moves to another zone while the guard lives (travelling during a test); the zone it
    // restores stays the one from before the guard.
    void Switch(const char* zone);

private:
    std::optional<std::string> previous_;
};

}  // namespace testing_support
