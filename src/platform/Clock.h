#pragma once
// The device clock behind DateTime::Now and UtcNow, injectable: the game uses the system clock;
// the headless mode and tests use a FrameClock that starts at a chosen instant, advances with game
// time and can be moved by hand, forwards or backwards. The save time is read through
// RecordedNow, which only the headless mode's clock makes differ from Now.
#include <cstdint>
#include <memory>

#include "platform/DateTime.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UtcTicks() const = 0;  // ticks of the current instant, UTC
    // The instant to record for a later launch to measure its time away from (the save time):
    // the current instant, except where a clock knows it ran ahead of the wall clock.
    virtual std::int64_t RecordedUtcTicks() const { return UtcTicks(); }

    static void Set(std::shared_ptr<Clock> clock);  // null restores the system clock
    static const Clock& Current();
    // The current clock's RecordedUtcTicks as a local date-time, as DateTime::Now is.
    static DateTime RecordedNow();
};

class SystemClock : public Clock {
public:
    std::int64_t UtcTicks() const override;
};

// start + game time + manual offset.
class FrameClock : public Clock {
public:
    explicit FrameClock(DateTime startUtc);
    // The clock of the runs of fixed frames (headless, screenshot): it starts at the wall clock
    // and, as frames go faster than real time, runs ahead of it. What it records is never later
    // than the wall clock, so the next launch (on whatever clock) never finds its last save in the
    // future. A clock made with a chosen start, as tests make it, records its own time.
    static std::shared_ptr<FrameClock> StartingAtWallClock();
    std::int64_t UtcTicks() const override;
    std::int64_t RecordedUtcTicks() const override;
    void SetGameTime(double seconds) { gameTime_ = seconds; }
    void Jump(double seconds);  // moves the clock by hand (negative: backwards)
    void SetNowUtc(DateTime utc);

private:
    std::int64_t startTicks_;
    bool boundByWallClock_ = false;
    std::int64_t offsetTicks_ = 0;
    double gameTime_ = 0.0;
};

}  // namespace platform
