#pragma once
// A duration in 100 ns ticks, with the reference platform's semantics: FromSeconds rounds to the
// millisecond (halves away from zero), the Total* values are ticks scaled in double precision.
#include <cstdint>
#include <string>

namespace platform {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 600000000;
    static constexpr std::int64_t TicksPerHour = 36000000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_((std::int64_t(hours) * 3600 + std::int64_t(minutes) * 60 + seconds) * TicksPerSecond) {}

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHours() const;
    double TotalDays() const;
    double TotalMilliseconds() const;
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    // The span shown as a time of day, "HH:mm:ss": truncated to whole seconds, modulo 24 h
    // (a negative span shows its magnitude).
    std::string ToTimeOfDayString() const;

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace platform
