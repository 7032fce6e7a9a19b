#include "platform/DateTime.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/Clock.h"

// Notes on the system time zone (the offsets and daylight-saving flags come from localtime_r,
// so TZ is honoured):
// - A local time made from an instant (Now, ToLocalTime, FromBinary) turns back into that very
//   instant: it keeps the offset in force there.
// - A local wall time on its own finds its offset among those the zone really had around it. A
//   skipped one (the clocks going forward) takes the offset before the change, so 02:30 on a
//   spring-forward night in New York means 07:30 UTC and reads back as 03:30. A repeated one
//   (the clocks going back) is its daylight-saving pass when it carries the ambiguous-daylight
//   mark (top bits 0b11) and its standard pass when it does not; where both passes are standard
//   time (a cut to a new offset), the earlier. The mark is still a local kind; arithmetic keeps
//   it as it is.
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

// What the system zone says about one instant (whole seconds since 1970).
struct ZoneState {
    std::int64_t offset = 0;  // seconds east of UTC
    bool dst = false;         // the zone data marks the stretch as daylight saving
    bool operator==(const ZoneState&) const = default;
};

ZoneState StateAt(std::int64_t unixSeconds) {
    const time_t t = static_cast<time_t>(unixSeconds);
    struct tm local {};
    if (!::localtime_r(&t, &local)) return {};
    return {local.tm_gmtoff, local.tm_isdst > 0};
}

// The instants at which the zone's clocks show one wall time (seconds, as if it were UTC),
// earliest first: one on an ordinary day, two in a repeated stretch, none in a skipped one.
// `earliest` is the zone's state at the first instant that could show the wall time: before a
// skipped stretch, the state before the change.
struct Passes {
    static constexpr int kMax = 4;
    struct Pass {
        std::int64_t instant;
        ZoneState state;
    };
    Pass pass[kMax];
    int count = 0;
    ZoneState earliest;
};

// No zone is ever further than the reach from UTC (the data's furthest are local mean times
// under 16 hours), and no stretch of one state is shorter than the step (the data's shortest
// last days), so the states seen at every step across the reach are every state in which a wall
// time can have been shown.
constexpr std::int64_t kZoneReach = 16 * 3600;
constexpr std::int64_t kZoneStep = 8 * 3600;

Passes PassesOf(std::int64_t wall) {
    Passes p;
    std::int64_t highest = INT64_MIN;
    std::optional<ZoneState> last;
    for (std::int64_t probe = wall - kZoneReach; probe <= wall + kZoneReach; probe += kZoneStep) {
        const ZoneState seen = StateAt(probe);
        if (last && seen == *last) continue;  // the stretch of the probe before
        last = seen;
        highest = std::max(highest, seen.offset);
        const std::int64_t instant = wall - seen.offset;
        const ZoneState there = StateAt(instant);
        if (there.offset != seen.offset) continue;
        // Kept in order of the instant; another stretch may lead to a pass already found.
        int at = 0;
        while (at < p.count && p.pass[at].instant < instant) ++at;
        if ((at < p.count && p.pass[at].instant == instant) || p.count == Passes::kMax) continue;
        for (int k = p.count; k > at; --k) p.pass[k] = p.pass[k - 1];
        p.pass[at] = {instant, there};
        ++p.count;
    }
    p.earliest = StateAt(wall - highest);
    return p;
}

// The ambiguous-daylight mark of the local time at an instant, as the reference platform sets
// it: the wall time repeats, and this is its daylight-saving pass while another is standard
// time. That is the first pass where the clocks go back at the end of summer time, and the
// second where standard time is the summer one and winter is marked as daylight saving
// (Europe/Dublin, Africa/Casablanca). A cut to a new standard offset marks neither pass.
bool AmbiguousDaylight(std::int64_t unixSeconds, const ZoneState& state) {
    if (!state.dst) return false;
    const Passes p = PassesOf(unixSeconds + state.offset);
    for (int k = 0; k < p.count; ++k)
        if (p.pass[k].instant != unixSeconds && !p.pass[k].state.dst) return true;
    return false;
}

// The zone's offset (seconds) for a local wall time that carries nothing but its kind bits.
// Where the wall time is shown twice, the pass whose daylight-saving flag matches the mark
// (unmarked: standard time) wins, and where that does not decide (a cut to a new standard
// offset), the earlier pass. A skipped wall time takes the offset before the change.
std::int64_t OffsetOfWall(std::int64_t wall, bool marked) {
    const Passes p = PassesOf(wall);
    if (p.count == 0) return p.earliest.offset;
    const Passes::Pass* match = nullptr;
    for (int k = 0; k < p.count; ++k) {
        if (p.pass[k].state.dst != marked) continue;
        if (match) return p.pass[0].state.offset;  // more than one pass matches
        match = &p.pass[k];
    }
    return (match ? *match : p.pass[0]).state.offset;
}

std::int64_t UnixSeconds(std::int64_t ticks) {
    return FloorDiv(ticks, TimeSpan::TicksPerSecond) - kUnixEpochSeconds;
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
DateTime DateTime::Now() { return LocalAt(ClampTicks(Clock::Current().UtcTicks())); }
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

// The local time at a UTC instant (which may lie before year 1, as a stored one can), with the
// ambiguous-daylight mark and the offset in force there.
DateTime DateTime::LocalAt(std::int64_t utcTicks) {
    ::tzset();
    const std::int64_t seconds = UnixSeconds(ClampTicks(utcTicks));
    const ZoneState state = StateAt(seconds);
    const std::int64_t ticks = utcTicks + state.offset * TimeSpan::TicksPerSecond;
    if (ticks < 0) return DateTime(0, DateTimeKind::Local);
    if (ticks > MaxTicks) return DateTime(MaxTicks, DateTimeKind::Local);
    DateTime local = FromInternalValue(static_cast<std::uint64_t>(ticks) |
                                       (AmbiguousDaylight(seconds, state) ? kKindLocalAmbiguousDst : kKindLocal));
    local.instantOffset_ = static_cast<std::int32_t>(state.offset);
    return local;
}

std::int64_t DateTime::LocalOffsetTicks() const {
    if (instantOffset_ != kNoOffset) return instantOffset_ * TimeSpan::TicksPerSecond;
    ::tzset();
    const bool marked = (data_ & kKindMask) == kKindLocalAmbiguousDst;
    return OffsetOfWall(UnixSeconds(Ticks()), marked) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    return LocalAt(Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    return DateTime(Ticks() - LocalOffsetTicks(), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    std::int64_t stored = Ticks() - LocalOffsetTicks();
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
    return LocalAt(ticks);
}

std::string DateTime::ToString() const {
    const std::int64_t ticks = Ticks();
    const Civil c = CivilFromTicks(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(), Second());
    return buf;
}

}  // namespace platform
