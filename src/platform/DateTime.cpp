#include "platform/DateTime.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Clock.h"

// Notes on the system time zone (the offsets come from localtime_r / mktime, so TZ is honoured):
// - A skipped wall time (the hour lost when the clocks go forward) takes the offset in force
//   before the change, so 02:30 on a spring-forward night in New York means 07:30 UTC and reads
//   back as 03:30.
// - A repeated wall time (the hour gained when the clocks go back) is the standard-time, second
//   occurrence, unless the value carries the ambiguous-daylight flag (top bits 0b11), which
//   ToLocalTime, Now and FromBinary set for the first, daylight-saving occurrence. That flag is
//   still a local kind; arithmetic keeps it as it is.
// - Out-of-range results (arithmetic, conversions, the field constructor) are clamped to
//   [0, MaxTicks] silently; nothing here throws or logs.

namespace platform {

namespace {
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::uint64_t kKindMask = 0xC000000000000000ull;
constexpr std::uint64_t kKindUtc = 0x4000000000000000ull;
constexpr std::uint64_t kKindLocal = 0x8000000000000000ull;
constexpr std::uint64_t kKindLocalAmbiguousDst = 0xC000000000000000ull;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
constexpr std::int64_t kUnixEpochSeconds = kUnixEpochTicks / TimeSpan::TicksPerSecond;
// Whole milliseconds from 0001-01-01 to 10000-01-01: the bound of AddSeconds and friends.
constexpr std::int64_t kMaxMillis = 3652059ll * 86400000ll;

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

std::uint64_t KindBits(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc: return kKindUtc;
        case DateTimeKind::Local: return kKindLocal;
        default: return 0;
    }
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Days from 0001-01-01 to the given date (fields already valid).
std::int64_t DaysFromCivil(int year, int month, int day) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
}

struct Civil {
    int year, month, day, dayOfYear;  // dayOfYear from 1
};

// The date of a tick count, by the 400/100/4/1 year cycles of the Gregorian calendar.
Civil CivilFromTicks(std::int64_t ticks) {
    std::int64_t n = ticks / TimeSpan::TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    while (n >= days[m]) ++m;
    c.month = m;
    c.day = static_cast<int>(n) - days[m - 1] + 1;
    return c;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The zone's offset (ticks) at a UTC instant; ambiguousDst tells whether the local wall time of
// that instant is the daylight-saving first occurrence of a repeated hour.
std::int64_t OffsetFromUtc(std::int64_t utcTicks, bool* ambiguousDst) {
    ::tzset();
    const time_t t = static_cast<time_t>(FloorDiv(utcTicks, TimeSpan::TicksPerSecond) - kUnixEpochSeconds);
    struct tm local {};
    if (!::localtime_r(&t, &local)) return 0;
    const long offset = local.tm_gmtoff;
    if (ambiguousDst) {
        *ambiguousDst = false;
        if (local.tm_isdst > 0) {
            // The same wall time again later, at a smaller offset, makes this hour a repeated one.
            const time_t dayLater = t + 86400;
            struct tm later {};
            if (::localtime_r(&dayLater, &later) && later.tm_gmtoff < offset) {
                const time_t again = t + (offset - later.tm_gmtoff);
                struct tm second {};
                *ambiguousDst = ::localtime_r(&again, &second) && second.tm_gmtoff == later.tm_gmtoff;
            }
        }
    }
    return static_cast<std::int64_t>(offset) * TimeSpan::TicksPerSecond;
}

// The zone's offset (ticks) in force at a local wall time, through mktime (tm_isdst = -1). A
// repeated hour is taken as its standard-time occurrence unless preferDst; a skipped hour gets
// mktime's answer, the offset before the change.
std::int64_t OffsetOfLocal(std::int64_t localTicks, bool preferDst) {
    const Civil c = CivilFromTicks(localTicks);
    const std::int64_t secondOfDay = (localTicks % TimeSpan::TicksPerDay) / TimeSpan::TicksPerSecond;
    struct tm fields {};
    fields.tm_year = c.year - 1900;
    fields.tm_mon = c.month - 1;
    fields.tm_mday = c.day;
    fields.tm_hour = static_cast<int>(secondOfDay / 3600);
    fields.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    fields.tm_sec = static_cast<int>(secondOfDay % 60);
    const std::int64_t wall = localTicks / TimeSpan::TicksPerSecond - kUnixEpochSeconds;

    struct tm probe = fields;
    probe.tm_isdst = -1;
    probe.tm_wday = 7;  // mktime overwrites it on success
    time_t t = ::mktime(&probe);
    if (probe.tm_wday == 7) return 0;
    // In a repeated hour both readings are genuine: each maps back to the same wall time. Take the
    // one asked for, whichever mktime picked by itself.
    const bool gotDst = probe.tm_isdst > 0;
    if (gotDst != preferDst) {
        struct tm other = fields;
        other.tm_isdst = preferDst ? 1 : 0;
        other.tm_wday = 7;
        const time_t to = ::mktime(&other);
        if (other.tm_wday != 7 && (other.tm_isdst > 0) == preferDst && other.tm_hour == fields.tm_hour &&
            other.tm_min == fields.tm_min && other.tm_mday == fields.tm_mday) {
            t = to;
        }
    }
    return (wall - static_cast<std::int64_t>(t)) * TimeSpan::TicksPerSecond;
}

DateTime LocalFromUtcTicks(std::int64_t utcTicks) {
    bool ambiguous = false;
    const std::int64_t ticks = utcTicks + OffsetFromUtc(utcTicks, &ambiguous);
    if (ticks > DateTime::MaxTicks) return DateTime(DateTime::MaxTicks, DateTimeKind::Local);
    if (ticks < 0) return DateTime(0, DateTimeKind::Local);
    return DateTime::FromInternalValue(static_cast<std::uint64_t>(ticks) |
                                       (ambiguous ? kKindLocalAmbiguousDst : kKindLocal));
}
}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : data_(static_cast<std::uint64_t>(ClampTicks(ticks)) | KindBits(kind)) {}

// Fields out of range are clamped one by one (year 1..9999, day to the month's length, ...).
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                               (std::int64_t(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
    data_ = static_cast<std::uint64_t>(ticks) | KindBits(kind);
}

DateTime DateTime::UtcNow() { return DateTime(Clock::Current().UtcTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return LocalFromUtcTicks(ClampTicks(Clock::Current().UtcTicks())); }
DateTime DateTime::Today() { return Now().Date(); }

std::int64_t DateTime::Ticks() const { return static_cast<std::int64_t>(data_ & kTicksMask); }

DateTimeKind DateTime::Kind() const {
    switch (data_ & kKindMask) {
        case 0: return DateTimeKind::Unspecified;
        case kKindUtc: return DateTimeKind::Utc;
        default: return DateTimeKind::Local;  // local, or local in the daylight half of a repeated hour
    }
}

int DateTime::Year() const { return CivilFromTicks(Ticks()).year; }
int DateTime::Month() const { return CivilFromTicks(Ticks()).month; }
int DateTime::Day() const { return CivilFromTicks(Ticks()).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(Ticks()).dayOfYear; }
int DateTime::Hour() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerHour) % 24); }
int DateTime::Minute() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerMinute) % 60); }
int DateTime::Second() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerMillisecond) % 1000); }
int DateTime::DayOfWeek() const { return static_cast<int>((Ticks() / TimeSpan::TicksPerDay + 1) % 7); }

DateTime DateTime::Date() const {
    const std::int64_t ticks = Ticks();
    return FromInternalValue(static_cast<std::uint64_t>(ticks - ticks % TimeSpan::TicksPerDay) | (data_ & kKindMask));
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    const std::int64_t current = Ticks();
    std::int64_t result;
    if (ticks > MaxTicks - current) {
        result = MaxTicks;
    } else if (ticks < -current) {
        result = 0;
    } else {
        result = current + ticks;
    }
    return FromInternalValue(static_cast<std::uint64_t>(result) | (data_ & kKindMask));
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

namespace {
// Whole milliseconds of value * scale, halves away from zero (the reference's rounding); beyond
// the calendar's range it saturates so the tick sum clamps. NaN adds nothing.
std::int64_t ScaledMillis(double value, int scale) {
    if (std::isnan(value)) return 0;
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (millis >= static_cast<double>(kMaxMillis)) return kMaxMillis;
    if (millis <= -static_cast<double>(kMaxMillis)) return -kMaxMillis;
    return static_cast<std::int64_t>(millis);
}
}  // namespace

DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(ScaledMillis(seconds, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(ScaledMillis(minutes, 60000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(ScaledMillis(hours, 3600000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(ScaledMillis(days, 86400000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    return LocalFromUtcTicks(Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    const std::int64_t ticks = Ticks();
    const bool preferDst = (data_ & kKindMask) == kKindLocalAmbiguousDst;
    return DateTime(ticks - OffsetOfLocal(ticks, preferDst), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    const std::int64_t ticks = Ticks();
    const bool preferDst = (data_ & kKindMask) == kKindLocalAmbiguousDst;
    std::int64_t stored = ticks - OffsetOfLocal(ticks, preferDst);
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kKindLocal);
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const std::uint64_t bits = static_cast<std::uint64_t>(data);
    if ((bits & kKindLocal) == 0) {
        // Unspecified or UTC: the value as is, ticks clamped to the calendar.
        return FromInternalValue(static_cast<std::uint64_t>(ClampTicks(static_cast<std::int64_t>(bits & kTicksMask))) |
                                 (bits & kKindMask));
    }
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;  // a UTC instant before year 1
    bool ambiguous = false;
    const std::int64_t offset = OffsetFromUtc(ClampTicks(ticks), &ambiguous);
    ticks += offset;
    if (ticks < 0) return DateTime(0, DateTimeKind::Local);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local);
    return FromInternalValue(static_cast<std::uint64_t>(ticks) | (ambiguous ? kKindLocalAmbiguousDst : kKindLocal));
}

std::string DateTime::ToString() const {
    const std::int64_t ticks = Ticks();
    const Civil c = CivilFromTicks(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(), Second());
    return buf;
}

}  // namespace platform
