#pragma once
// A point in time with the reference platform's semantics: 100 ns ticks since 0001-01-01 00:00 and
// two kind bits (unspecified, UTC, local), held together in one 64-bit value as the save format
// stores it. Local times come from the system time zone; one made from an instant also keeps
// the offset it had there, so it always denotes that instant. The clock behind Now/UtcNow is
// injectable (Clock.h).
#include <cstdint>
#include <string>

#include "platform/TimeSpan.h"

namespace platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // tick 0, unspecified: the default value
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();
    static DateTime Today();   // Now().Date()

    std::int64_t Ticks() const;
    // Top bits 0b11 mark a local time in the daylight-saving pass of a repeated hour whose other
    // pass is standard time (set by ToLocalTime, Now and FromBinary): the first pass where summer
    // time ends, the second where winter is the zone's daylight saving (Europe/Dublin). It reads
    // as Local.
    DateTimeKind Kind() const;
    // The 64-bit value as the save format holds it: ticks in the low 62 bits, kind in the top two.
    std::uint64_t InternalValue() const { return data_; }
    static DateTime FromInternalValue(std::uint64_t data) {
        DateTime d;
        d.data_ = data;
        return d;
    }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    // Arithmetic keeps the kind bits; a result outside [0, MaxTicks] is clamped to it silently
    // (the reference platform would throw). The field constructor clamps each field likewise.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const;  // rounded to the millisecond, halves away from zero
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddTicks(std::int64_t ticks) const;

    DateTime ToLocalTime() const;  // UTC (or unspecified, taken as UTC) to local
    DateTime ToUniversalTime() const;  // local (or unspecified, taken as local) to UTC

    // ToBinary / FromBinary as the reference platform does them: a local time is stored as its UTC
    // ticks with the local flag set, so the value is negative; FromBinary turns it back into local
    // time in the current time zone.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // "MM/dd/yyyy HH:mm:ss" (the default text form under C/POSIX).
    std::string ToString() const;

    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add(-s); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(Ticks() - o.Ticks()); }
    // Comparisons look at the ticks only, as the reference platform does (kinds are ignored).
    bool operator==(const DateTime& o) const { return Ticks() == o.Ticks(); }
    auto operator<=>(const DateTime& o) const { return Ticks() <=> o.Ticks(); }

private:
    static constexpr std::int32_t kNoOffset = INT32_MIN;

    static DateTime LocalAt(std::int64_t utcTicks);
    std::int64_t LocalOffsetTicks() const;  // the zone's offset for this local value

    std::uint64_t data_ = 0;
    // A local value made from an instant (Now, ToLocalTime, FromBinary) keeps the offset in force
    // there (seconds), so it turns back into that very instant even where its kind bits cannot
    // tell the passes of a repeated hour apart. It is no part of the 64-bit value; arithmetic,
    // which gives a wall time, drops it.
    std::int32_t instantOffset_ = kNoOffset;
};

}  // namespace platform
