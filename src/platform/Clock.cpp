/*
 * Supplies the current instant as UTC ticks of 100 ns, from the installed clock or, when none is
 * set, from the system clock. A frame clock sums its start, a manual offset and game time. The
 * time to record has its own call, so that a clock ahead of real time can be capped.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {
// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}
const SystemClock& System() {
    static SystemClock clock;
    return clock;
}
}  // namespace

void Clock::Set(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

const Clock& Clock::Current() {
    const auto& c = Installed();
    return c ? *c : static_cast<const Clock&>(System());
}

std::int64_t SystemClock::UtcTicks() const {
    using namespace std::chrono;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100;
}

DateTime Clock::RecordedNow() { return DateTime(Current().RecordedUtcTicks(), DateTimeKind::Utc).ToLocalTime(); }

FrameClock::FrameClock(DateTime startUtc) : startTicks_(startUtc.Ticks()) {}

std::shared_ptr<FrameClock> FrameClock::StartingAtWallClock() {
    auto clock = std::make_shared<FrameClock>(DateTime(System().UtcTicks(), DateTimeKind::Utc));
    clock->boundByWallClock_ = true;
    return clock;
}

std::int64_t FrameClock::RecordedUtcTicks() const {
    const std::int64_t ticks = UtcTicks();
    // Compared afresh at each call: a bound clock 40 s ahead records the wall time, one 5 s behind
    // records its own.
    return boundByWallClock_ ? std::min(ticks, System().UtcTicks()) : ticks;
}

std::int64_t FrameClock::UtcTicks() const {
    return startTicks_ + offsetTicks_ + static_cast<std::int64_t>(std::llround(gameTime_ * 1e7));
}

void FrameClock::Jump(double seconds) { offsetTicks_ += static_cast<std::int64_t>(std::llround(seconds * 1e7)); }

void FrameClock::SetNowUtc(DateTime utc) {
    // Solves the sum in UtcTicks for the offset, so earlier jumps are replaced and game time goes
    // on counting from utc.
    offsetTicks_ = utc.Ticks() - startTicks_ - static_cast<std::int64_t>(std::llround(gameTime_ * 1e7));
}

}  // namespace platform
