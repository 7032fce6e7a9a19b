#include "platform/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {
// The whole-millisecond span of value * scale milliseconds, halves away from zero, as the
// reference platform rounds it: millis = value * scale + (value >= 0 ? 0.5 : -0.5), truncated.
// Where the reference would throw (NaN, beyond the tick range) we clamp instead: NaN is zero,
// a value too large for the tick range is the largest (or smallest) whole-millisecond span.
TimeSpan Interval(double value, double scale) {
    if (std::isnan(value)) return TimeSpan::Zero();
    const double tmp = value * scale;
    const double millis = tmp + (value >= 0 ? 0.5 : -0.5);
    constexpr std::int64_t kMaxMillis = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t kMinMillis = std::numeric_limits<std::int64_t>::min() / TimeSpan::TicksPerMillisecond;
    if (millis >= static_cast<double>(kMaxMillis)) return TimeSpan(kMaxMillis * TimeSpan::TicksPerMillisecond);
    if (millis <= static_cast<double>(kMinMillis)) return TimeSpan(kMinMillis * TimeSpan::TicksPerMillisecond);
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3600000.0); }
TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86400000.0); }

double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
}

// Components truncate towards zero and carry the span's sign, as on the reference platform.
int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }

std::string TimeSpan::ToTimeOfDayString() const {
    // Magnitude in unsigned arithmetic so the most negative span has one too.
    const std::uint64_t magnitude =
        ticks_ < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t seconds = magnitude / TicksPerSecond;
    const unsigned h = static_cast<unsigned>((seconds / 3600) % 24);
    const unsigned m = static_cast<unsigned>((seconds / 60) % 60);
    const unsigned s = static_cast<unsigned>(seconds % 60);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", h, m, s);
    return buf;
}

}  // namespace platform
