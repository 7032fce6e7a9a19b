#pragma once
// The device clock behind DateTime::Now and UtcNow, injectable: the game uses the system clock;
// the headless mode and tests use a FrameClock that starts at a chosen instant, advances with game
// time and can be moved by hand, forwards or backwards.
#include <cstdint>
#include <memory>

#include "platform/DateTime.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UtcTicks() const = 0;  // ticks of the current instant, UTC

    static void Set(std::shared_ptr<Clock> clock);  // null restores the system clock
    static const Clock& Current();
};

class SystemClock : public Clock {
public:
    std::int64_t UtcTicks() const override;
};

// start + game time + manual offset.
class FrameClock : public Clock {
public:
    explicit FrameClock(DateTime startUtc);
    std::int64_t UtcTicks() const override;
    void SetGameTime(double seconds) { gameTime_ = seconds; }
    void Jump(double seconds);  // moves the clock by hand (negative: backwards)
    void SetNowUtc(DateTime utc);

private:
    std::int64_t startTicks_;
    std::int64_t offsetTicks_ = 0;
    double gameTime_ = 0.0;
};

}  // namespace platform
