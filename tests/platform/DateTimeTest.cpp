/*
 * Pins down the value semantics of DateTime and TimeSpan: tick counts, calendar fields, rounding,
 * clamping, text, the 64-bit forms and conversion between local time and UTC. Nearly all tests
 * walk a table of cases, comparing ticks and kind separately because DateTime equality ignores the
 * kind. Zone tests put a ZoneGuard in force before converting, since the same wall time maps to
 * another instant in another zone. CheckZone runs the shared conversion checks over a table of
 * wall times, while the repeated-hour test starts from UTC instants so that both passes can be
 * told apart. The last test swaps the process-wide clock and must put the system clock back.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/TimeSpan.h"
#include "support/ZoneGuard.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using testing_support::ZoneGuard;

// The kind sits in the two top bits and the ticks below them. Both bits together still mean local,
// with the added mark for the daylight-saving pass of a repeated hour.
constexpr std::uint64_t kUtcBit = 0x4000000000000000ull;
constexpr std::uint64_t kLocalBit = 0x8000000000000000ull;
constexpr std::uint64_t kKindBits = 0xC000000000000000ull;

TEST(DateTime, TicksAndFieldsOfKnownDates) {
    // Ticks count from 0001-01-01 00:00:00, which is tick 0. Days of the week run from 0 for
    // Sunday, so 2000-12-31 gives 0 and the Monday that opens year 1 gives 1. Days of the year
    // start at 1.
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        int dayOfWeek, dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 1, 1},
        {1900, 3, 1, 0, 0, 0, 599317056000000000, 4, 60},     // 1900 is no leap year
        {1970, 1, 1, 0, 0, 0, 621355968000000000, 4, 1},
        {2000, 1, 1, 0, 0, 0, 630822816000000000, 6, 1},
        {2000, 12, 31, 0, 0, 0, 630822816000000000 + 365 * TimeSpan::TicksPerDay, 0, 366},  // 2000 is one
        {2024, 2, 29, 12, 34, 56, 638448068960000000, 4, 60},
        {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - 9999999, 5, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        // Each row is checked both ways: fields to ticks here, then ticks to fields through a
        // second object, so an error in one direction cannot hide behind the same error in the
        // other.
        const DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(d.Ticks(), c.ticks);
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
    // Every day boundary of a leap cycle agrees with its fields.
    for (std::int64_t day = 730000; day < 730000 + 1461 * 2; ++day) {
        // Day 730000 is 1999-09-04, and 2922 days lead to 2007-09-03, so the walk crosses the leap
        // days of 2000 and 2004. ASSERT stops at the first bad day instead of reporting thousands.
        const DateTime d(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << day;
    }
}

TEST(DateTime, MillisecondDateAndTimeOfDay) {
    // A tick is 100 ns, so 1234567 ticks are 123.4567 ms. Millisecond() cuts this to 123, while
    // TimeOfDay() must keep the full fraction.
    const DateTime d = DateTime(2026, 3, 2, 10, 20, 30, DateTimeKind::Utc).AddTicks(1234567);
    EXPECT_EQ(d.Millisecond(), 123);
    EXPECT_EQ(d.Second(), 30);
    // Date() clears the time of day but keeps the kind. The tick comparison cannot show the
    // latter, so the kind has its own check.
    EXPECT_EQ(d.Date().Ticks(), DateTime(2026, 3, 2).Ticks());
    EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.TimeOfDay().Ticks(), (10 * 3600 + 20 * 60 + 30) * TimeSpan::TicksPerSecond + 1234567);
}

TEST(DateTime, KindBitsOfTheInternalValue) {
    const std::int64_t t = 630822816000000000;
    EXPECT_EQ(DateTime(t).InternalValue(), std::uint64_t(t));
    EXPECT_EQ(DateTime(t, DateTimeKind::Utc).InternalValue(), std::uint64_t(t) | kUtcBit);
    EXPECT_EQ(DateTime(t, DateTimeKind::Local).InternalValue(), std::uint64_t(t) | kLocalBit);
    EXPECT_EQ(DateTime().InternalValue(), 0u);

    struct Case { std::uint64_t data; DateTimeKind kind; };
    const Case cases[] = {
        {std::uint64_t(t), DateTimeKind::Unspecified},
        {std::uint64_t(t) | kUtcBit, DateTimeKind::Utc},
        {std::uint64_t(t) | kLocalBit, DateTimeKind::Local},
        {std::uint64_t(t) | kKindBits, DateTimeKind::Local},  // local, daylight half of a repeated hour
    };
    for (const Case& c : cases) {
        // Kind() maps two bit patterns to Local, so checking it alone would miss a lost daylight
        // mark. Comparing the whole internal value catches that.
        const DateTime d = DateTime::FromInternalValue(c.data);
        EXPECT_EQ(d.Ticks(), t);
        EXPECT_EQ(d.Kind(), c.kind);
        EXPECT_EQ(d.InternalValue(), c.data);
        // Arithmetic keeps the kind bits as they are.
        EXPECT_EQ(d.AddTicks(5).InternalValue(), c.data + 5);
    }
    // Comparisons look at the ticks only.
    EXPECT_EQ(DateTime(t, DateTimeKind::Utc), DateTime(t, DateTimeKind::Local));
    // The local bit is the higher of the two, so comparing raw internal values would put the local
    // time after the UTC one, although its tick count is smaller by one.
    EXPECT_LT(DateTime(t, DateTimeKind::Local), DateTime(t + 1, DateTimeKind::Utc));
}

TEST(DateTime, AddRoundsToTheMillisecondHalvesAwayFromZero) {
    // The base is UTC rather than the default kind, so the loop can see that every kind of
    // addition carries the kind over.
    const DateTime base(2000, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    struct Case { const char* why; DateTime result; std::int64_t deltaTicks; };
    // Fractional amounts are rounded to whole milliseconds of 10000 ticks before they are added.
    // 0.0025 s is 2.5 ms and becomes 3 ms, or 30000 ticks, where rounding half to even would give
    // 20000. 1.0004 s is 1000.4 ms and becomes 1000 ms.
    const Case cases[] = {
        {"below half a millisecond", base.AddSeconds(0.00049), 0},
        {"half a millisecond", base.AddSeconds(0.0005), 10000},
        {"minus half a millisecond", base.AddSeconds(-0.0005), -10000},
        {"2.5 ms up, not to even", base.AddSeconds(0.0025), 30000},
        {"-2.5 ms", base.AddSeconds(-0.0025), -30000},
        {"sub-millisecond dropped", base.AddSeconds(1.0004), 10000000},
        {"1.0015 s", base.AddSeconds(1.0015), 10020000},
        {"half a minute", base.AddMinutes(0.5), 30 * TimeSpan::TicksPerSecond},
        {"minus 1.5 hours", base.AddHours(-1.5), -90 * TimeSpan::TicksPerMinute},
        {"a third of a day", base.AddDays(1.0 / 3), 28800000 * TimeSpan::TicksPerMillisecond},
        {"NaN adds nothing", base.AddSeconds(std::nan("")), 0},
        {"span", base.Add(TimeSpan(1, 2, 3)), 3723 * TimeSpan::TicksPerSecond},
        {"minus span", base - TimeSpan(0, 0, 1), -TimeSpan::TicksPerSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.result.Ticks() - base.Ticks(), c.deltaTicks);
        EXPECT_EQ(c.result.Kind(), DateTimeKind::Utc);
    }
    EXPECT_EQ((base.AddDays(2) - base).Ticks(), 2 * TimeSpan::TicksPerDay);
}

TEST(DateTime, OutOfRangeClampsToTheCalendar) {
    const DateTime first(0, DateTimeKind::Local);
    const DateTime last(DateTime::MaxTicks, DateTimeKind::Utc);
    EXPECT_EQ(first.AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(first.AddTicks(-1).Ticks(), 0);
    // This amount is far beyond what a 64-bit tick count can hold, so the limit has to be applied
    // before the double is converted to an integer.
    EXPECT_EQ(first.AddDays(-1e300).Ticks(), 0);
    EXPECT_EQ(last.AddTicks(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(last.AddDays(1e9).Ticks(), DateTime::MaxTicks);
    // Adding INT64_MAX to a positive tick count overflows a signed 64-bit sum. The result must
    // still be the upper end of the calendar and not wrap round to tick 0.
    EXPECT_EQ(DateTime(2000, 1, 1).AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).AddTicks(INT64_MIN).Ticks(), 0);
    // Clamping changes the ticks only; the kind stays.
    EXPECT_EQ(first.AddSeconds(-1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks + 10).Ticks(), DateTime::MaxTicks);
    // Fields clamp one by one and do not carry into the next: 31 February becomes the 28th, not 3
    // March, and hour 25 becomes 23 on the same day.
    EXPECT_EQ(DateTime(2023, 2, 31).Ticks(), DateTime(2023, 2, 28).Ticks());
    EXPECT_EQ(DateTime(2023, 13, 1, 25, 61, 61).Ticks(), DateTime(2023, 12, 1, 23, 59, 59).Ticks());
}

TEST(DateTime, TextForm) {
    struct Case { DateTime value; const char* text; };
    // The text is month/day/year with a four-digit year and a 24-hour clock. The fraction is cut,
    // so the last tick of 2000 does not turn into 2001, and the kind leaves no trace in the text.
    const Case cases[] = {
        {DateTime(2026, 3, 2, 10, 0, 0), "03/02/2026 10:00:00"},
        {DateTime(5, 1, 9, 7, 8, 9, DateTimeKind::Utc), "01/09/0005 07:08:09"},
        {DateTime(2000, 12, 31, 23, 59, 59).AddTicks(9999999), "12/31/2000 23:59:59"},
        {DateTime(2024, 7, 14, 15, 4, 5, DateTimeKind::Local), "07/14/2024 15:04:05"},
        {DateTime(), "01/01/0001 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST(TimeSpan, FromValuesRoundToTheMillisecond) {
    struct Case { const char* why; TimeSpan span; std::int64_t ticks; };
    // The same rounding as in the DateTime additions, here for each unit. A third of a millisecond
    // given in minutes drops to 0, and -0.25 h is -900 s, or -9000000000 ticks.
    const Case cases[] = {
        {"seconds", TimeSpan::FromSeconds(1.5), 15000000},
        {"half a millisecond up", TimeSpan::FromSeconds(0.0005), 10000},
        {"negative half away from zero", TimeSpan::FromSeconds(-0.0025), -30000},
        {"below half dropped", TimeSpan::FromSeconds(0.00049), 0},
        {"sub-millisecond of minutes", TimeSpan::FromMinutes(1.0 / 60000 / 3), 0},
        {"minutes", TimeSpan::FromMinutes(2.5), 1500000000},
        {"hours", TimeSpan::FromHours(-0.25), -9000000000},
        {"days", TimeSpan::FromDays(1.5), 1296000000000},
        {"NaN", TimeSpan::FromSeconds(std::nan("")), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.span.Ticks(), c.ticks);
    }
}

TEST(TimeSpan, TotalsAndComponents) {
    const TimeSpan span(((26 * 60 + 3) * 60 + 4) * TimeSpan::TicksPerSecond + 5000000);  // 1 d 02:03:04.5
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784500.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93784.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 93784.5 / 86400);
    // EXPECT_EQ demands the exact double, unlike the tolerant checks above. Multiplying by the
    // reciprocal and dividing by 10000000 can differ in the last bit, so the way of computing
    // matters here.
    EXPECT_EQ(span.TotalSeconds(), static_cast<double>(span.Ticks()) * (1.0 / 10000000));
    struct Case { TimeSpan span; int days, hours, minutes, seconds; };
    // Components are what remains after the larger units are taken out, and each carries the sign
    // of the span: the negated span gives -1, -2, -3, -4. Ninety seconds split into 1 minute and
    // 30 seconds.
    const Case cases[] = {
        {span, 1, 2, 3, 4},
        {-span, -1, -2, -3, -4},
        {TimeSpan(23, 59, 59), 0, 23, 59, 59},
        {TimeSpan(0, 0, 90), 0, 0, 1, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
    }
}

TEST(TimeSpan, TimeOfDayText) {
    struct Case { TimeSpan span; const char* text; };
    // Whole days and the sign are dropped: 49:59:59 shows as 01:59:59 and -26 h as 02:00:00.
    // INT64_MIN has no positive counterpart in 64 bits, so negating it first would overflow. Its
    // 922337203685 whole seconds leave 10085 after full days, which is 02:48:05.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3) + TimeSpan::FromSeconds(0.999), "01:02:03"},  // truncated, not rounded
        {TimeSpan(23, 59, 59), "23:59:59"},
        {TimeSpan(25, 0, 0), "01:00:00"},
        {TimeSpan(49, 59, 59), "01:59:59"},
        {-(TimeSpan(1, 30, 15) + TimeSpan::FromSeconds(0.5)), "01:30:15"},
        {TimeSpan(-26, 0, 0), "02:00:00"},
        {TimeSpan(INT64_MIN), "02:48:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToTimeOfDayString(), c.text);
}

// Local fields, their UTC instant, and what the UTC instant reads back as in local time.
struct ZoneCase {
    const char* why;
    int y, mo, d, h, mi;                  // local wall time
    int uy, umo, ud, uh, umi;             // UTC
    // Differs from the wall time given only where that time was skipped, since such a time never
    // appears on a local clock.
    int backHour, backMinute;             // the UTC instant shown in local time again
};

// Checks the half-open range of cases with the named zone in force throughout. The cases start
// from bare wall times, so a repeated hour is resolved by the default rule and not by a remembered
// pass.
void CheckZone(const char* zone, const ZoneCase* begin, const ZoneCase* end) {
    ZoneGuard guard(zone);
    for (const ZoneCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(zone) + ": " + c->why);
        // Built from fields, this value has the plain local bit and no daylight mark, even when
        // the wall time occurs twice.
        const DateTime local(c->y, c->mo, c->d, c->h, c->mi, 0, DateTimeKind::Local);
        const DateTime utc = local.ToUniversalTime();
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(utc.Ticks(), DateTime(c->uy, c->umo, c->ud, c->uh, c->umi).Ticks());
        // Unspecified is taken as local.
        EXPECT_EQ(DateTime(local.Ticks()).ToUniversalTime().Ticks(), utc.Ticks());
        const DateTime back = utc.ToLocalTime();
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
        EXPECT_EQ(back.Hour(), c->backHour);
        EXPECT_EQ(back.Minute(), c->backMinute);
        EXPECT_EQ(back.ToUniversalTime().Ticks(), utc.Ticks());
        // ToBinary holds the UTC instant with the local bit, FromBinary brings the local time back.
        const std::int64_t binary = local.ToBinary();
        // The local bit is the sign bit of the signed 64-bit form, so a stored local time is
        // negative.
        EXPECT_LT(binary, 0);
        EXPECT_EQ(static_cast<std::uint64_t>(binary), static_cast<std::uint64_t>(utc.Ticks()) | kLocalBit);
        // The round trip uses the converted-back time because a skipped wall time does not survive
        // it: 02:30 in Berlin would return as 03:30. Comparing internal values also covers the
        // daylight mark.
        EXPECT_EQ(DateTime::FromBinary(back.ToBinary()).InternalValue(), back.InternalValue());
    }
}

TEST(DateTime, LocalAndUtcAcrossDaylightSaving) {
    // Berlin is one hour ahead of UTC in winter and two in summer. The skipped 02:30 is taken at
    // +1 and gives 01:30 UTC, where summer time already applies, so it reads back as 03:30. The
    // repeated 02:30 exists at 00:30 and 01:30 UTC, and the winter rule picks 01:30.
    const ZoneCase berlin[] = {
        {"winter", 2026, 3, 2, 10, 0, 2026, 3, 2, 9, 0, 10, 0},
        {"summer", 2026, 7, 1, 12, 0, 2026, 7, 1, 10, 0, 12, 0},
        {"just before the change", 2026, 3, 29, 1, 59, 2026, 3, 29, 0, 59, 1, 59},
        {"skipped hour keeps the winter offset", 2026, 3, 29, 2, 30, 2026, 3, 29, 1, 30, 3, 30},
        {"just after the change", 2026, 3, 29, 3, 0, 2026, 3, 29, 1, 0, 3, 0},
        {"repeated hour is the winter one", 2026, 10, 25, 2, 30, 2026, 10, 25, 1, 30, 2, 30},
        {"after the repeated hour", 2026, 10, 25, 3, 0, 2026, 10, 25, 2, 0, 3, 0},
        {"new year", 2026, 1, 1, 0, 30, 2025, 12, 31, 23, 30, 0, 30},
    };
    CheckZone("Europe/Berlin", std::begin(berlin), std::end(berlin));
    // West of UTC the offsets are subtracted the other way: the skipped 02:30 at -5 is 07:30 UTC
    // and shows as 03:30 at -4.
    const ZoneCase newYork[] = {
        {"winter", 2026, 1, 15, 8, 0, 2026, 1, 15, 13, 0, 8, 0},
        {"skipped hour", 2026, 3, 8, 2, 30, 2026, 3, 8, 7, 30, 3, 30},
        {"repeated hour", 2026, 11, 1, 1, 30, 2026, 11, 1, 6, 30, 1, 30},
        {"summer evening, next day in UTC", 2026, 6, 30, 22, 0, 2026, 7, 1, 2, 0, 22, 0},
    };
    CheckZone("America/New_York", std::begin(newYork), std::end(newYork));
}

// Zones whose repeated hour is not the usual daylight-saving first pass: Dublin and Casablanca
// mark winter and Ramadan time as daylight saving, Moscow cut to a new standard offset, and
// Lord Howe changes by half an hour. A wall time with nothing but its kind bits takes the
// standard pass of a repeated hour (the earlier where both are standard) and, when skipped,
// the offset before the change.
TEST(DateTime, LocalAndUtcWhereDaylightSavingRunsBackwards) {
    // In Dublin's repeated hour, 01:30 occurs at 00:30 UTC in summer time and at 01:30 UTC in
    // winter time. Summer is the standard time here, so the earlier instant is chosen, the reverse
    // of Berlin.
    const ZoneCase dublin[] = {
        {"winter", 2026, 1, 15, 12, 0, 2026, 1, 15, 12, 0, 12, 0},
        {"summer", 2026, 7, 1, 12, 0, 2026, 7, 1, 11, 0, 12, 0},
        {"skipped hour keeps the winter offset", 2026, 3, 29, 1, 30, 2026, 3, 29, 1, 30, 2, 30},
        {"repeated hour is the summer, standard one", 2026, 10, 25, 1, 30, 2026, 10, 25, 0, 30, 1, 30},
        {"after the repeated hour", 2026, 10, 25, 2, 0, 2026, 10, 25, 2, 0, 2, 0},
    };
    CheckZone("Europe/Dublin", std::begin(dublin), std::end(dublin));
    const ZoneCase casablanca[] = {
        {"Ramadan time", 2026, 3, 1, 12, 0, 2026, 3, 1, 12, 0, 12, 0},
        {"the rest of the year", 2026, 5, 1, 12, 0, 2026, 5, 1, 11, 0, 12, 0},
        {"repeated hour is the standard one", 2026, 2, 15, 2, 30, 2026, 2, 15, 1, 30, 2, 30},
        {"skipped hour keeps the Ramadan offset", 2026, 3, 22, 2, 30, 2026, 3, 22, 2, 30, 3, 30},
    };
    CheckZone("Africa/Casablanca", std::begin(casablanca), std::end(casablanca));
    // In October 2014 Moscow went from +4 to +3 with both counted as standard. The repeated 01:30
    // therefore takes the earlier pass at +4, which is 21:30 UTC on the day before.
    const ZoneCase moscow[] = {
        {"repeated hour is the one before the cut", 2014, 10, 26, 1, 30, 2014, 10, 25, 21, 30, 1, 30},
        {"after the cut", 2014, 10, 26, 12, 0, 2014, 10, 26, 9, 0, 12, 0},
        {"skipped hour of 2011 keeps the old offset", 2011, 3, 27, 2, 30, 2011, 3, 26, 23, 30, 3, 30},
    };
    CheckZone("Europe/Moscow", std::begin(moscow), std::end(moscow));
    // Lord Howe moves between +10:30 and +11. The skipped 02:15 at +10:30 is 15:45 UTC and reads
    // back as 02:45, so code that assumes a shift of a full hour fails here.
    const ZoneCase lordHowe[] = {
        {"repeated half hour is the standard one", 2026, 4, 5, 1, 45, 2026, 4, 4, 15, 15, 1, 45},
        {"skipped half hour", 2026, 10, 4, 2, 15, 2026, 10, 3, 15, 45, 2, 45},
    };
    CheckZone("Australia/Lord_Howe", std::begin(lordHowe), std::end(lordHowe));
}

TEST(DateTime, ArithmeticAcrossTheSpringChange) {
    ZoneGuard guard("Europe/Berlin");
    const DateTime before(2026, 3, 29, 1, 0, 0, DateTimeKind::Local);
    const DateTime after(2026, 3, 29, 4, 0, 0, DateTimeKind::Local);
    // Local arithmetic is wall-clock arithmetic; the elapsed time is in UTC.
    EXPECT_EQ((after - before).Ticks(), 3 * TimeSpan::TicksPerHour);
    // 01:00 at +1 is 00:00 UTC and 04:00 at +2 is 02:00 UTC, so only two hours pass between them.
    EXPECT_EQ((after.ToUniversalTime() - before.ToUniversalTime()).Ticks(), 2 * TimeSpan::TicksPerHour);
    // The sum is 02:30, a wall time that does not exist on this day. Local addition leaves it as
    // it is; going through UTC below gives 03:30.
    EXPECT_EQ(before.AddHours(1.5).Hour(), 2);
    const DateTime later = before.ToUniversalTime().AddHours(1.5).ToLocalTime();
    EXPECT_EQ(later.Hour(), 3);
    EXPECT_EQ(later.Minute(), 30);
}

// Both passes of a repeated hour: the local time of each instant carries the ambiguous-daylight
// mark on its daylight-saving pass (when the other pass is standard time) and turns back into
// its instant. Its 64-bit value alone, as a save holds it, or the value after arithmetic (a wall
// time), tells the passes apart by that mark; where neither pass is daylight saving it reads as
// the pass before the cut.
TEST(DateTime, RepeatedHourKeepsItsPass) {
    struct Case {
        const char* zone;
        DateTime utc;
        int hour, minute;          // the local wall time, the same for both passes
        std::uint64_t kindBits;
        DateTime bareUtc;          // what the 64-bit value alone turns back into
    };
    const DateTime berlinFirst(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc);
    const DateTime berlinSecond(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc);
    const DateTime dublinFirst(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc);
    const DateTime dublinSecond(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc);
    const DateTime casablancaFirst(2026, 2, 15, 1, 30, 0, DateTimeKind::Utc);
    const DateTime casablancaSecond(2026, 2, 15, 2, 30, 0, DateTimeKind::Utc);
    const DateTime moscowFirst(2014, 10, 25, 21, 30, 0, DateTimeKind::Utc);
    const DateTime moscowSecond(2014, 10, 25, 22, 30, 0, DateTimeKind::Utc);
    // These two passes are 30 minutes apart, not an hour: 14:45 UTC at +11 and 15:15 UTC at +10:30
    // both show 01:45.
    const DateTime lordHoweFirst(2026, 4, 4, 14, 45, 0, DateTimeKind::Utc);
    const DateTime lordHoweSecond(2026, 4, 4, 15, 15, 0, DateTimeKind::Utc);
    // Moscow's second pass is the one row whose bare value turns back into a different instant.
    // Both of its passes have the same ticks and the same kind bits, so the 64-bit value cannot
    // separate them.
    const Case cases[] = {
        {"Europe/Berlin", berlinFirst, 2, 30, kKindBits, berlinFirst},
        {"Europe/Berlin", berlinSecond, 2, 30, kLocalBit, berlinSecond},
        {"Europe/Dublin", dublinFirst, 1, 30, kLocalBit, dublinFirst},
        {"Europe/Dublin", dublinSecond, 1, 30, kKindBits, dublinSecond},
        {"Africa/Casablanca", casablancaFirst, 2, 30, kLocalBit, casablancaFirst},
        {"Africa/Casablanca", casablancaSecond, 2, 30, kKindBits, casablancaSecond},
        {"Europe/Moscow", moscowFirst, 1, 30, kLocalBit, moscowFirst},
        {"Europe/Moscow", moscowSecond, 1, 30, kLocalBit, moscowFirst},
        {"Australia/Lord_Howe", lordHoweFirst, 1, 45, kKindBits, lordHoweFirst},
        {"Australia/Lord_Howe", lordHoweSecond, 1, 45, kLocalBit, lordHoweSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.utc.ToString());
        ZoneGuard guard(c.zone);
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.Hour(), c.hour);
        EXPECT_EQ(local.Minute(), c.minute);
        EXPECT_EQ(local.InternalValue() & kKindBits, c.kindBits);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // This holds for Moscow's second pass too, so the converted object must remember more than
        // its internal value.
        EXPECT_EQ(local.ToUniversalTime().Ticks(), c.utc.Ticks());
        EXPECT_EQ(static_cast<std::uint64_t>(local.ToBinary()), static_cast<std::uint64_t>(c.utc.Ticks()) | kLocalBit);
        // The binary form stores the UTC instant, so reading it back recovers the right pass even
        // where the kind bits cannot.
        const DateTime read = DateTime::FromBinary(local.ToBinary());
        EXPECT_EQ(read.InternalValue(), local.InternalValue());
        EXPECT_EQ(read.ToUniversalTime().Ticks(), c.utc.Ticks());
        // Rebuilding from the internal value loses the remembered pass, and so does arithmetic,
        // even when it adds zero ticks. Only the daylight mark is left to decide.
        EXPECT_EQ(DateTime::FromInternalValue(local.InternalValue()).ToUniversalTime().Ticks(), c.bareUtc.Ticks());
        EXPECT_EQ(local.AddTicks(0).ToUniversalTime().Ticks(), c.bareUtc.Ticks());
    }
}

TEST(DateTime, BinaryForm) {
    const std::int64_t t = 630822816000000000;
    // UTC and unspecified values are their internal value.
    EXPECT_EQ(DateTime(t, DateTimeKind::Utc).ToBinary(), static_cast<std::int64_t>(std::uint64_t(t) | kUtcBit));
    EXPECT_EQ(DateTime(t).ToBinary(), t);
    EXPECT_EQ(DateTime::FromBinary(t).InternalValue(), std::uint64_t(t));
    EXPECT_EQ(DateTime::FromBinary(static_cast<std::int64_t>(std::uint64_t(t) | kUtcBit)).Kind(), DateTimeKind::Utc);

    // One zone east of UTC, one west and one level with it, so that both ends of the calendar are
    // pushed out of range in turn.
    for (const char* zone : {"Europe/Berlin", "America/New_York", "UTC"}) {
        SCOPED_TRACE(zone);
        ZoneGuard guard(zone);
        // The last two rows have UTC instants outside the calendar in some zones: tick 0 in Berlin
        // falls before year 1, and the last tick in New York falls after 9999. Clamping the stored
        // instant would shift the time read back by the zone's offset.
        const DateTime locals[] = {
            DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Local).AddTicks(1234567),
            DateTime(2026, 8, 15, 23, 59, 59, DateTimeKind::Local),
            DateTime(0, DateTimeKind::Local),  // east of UTC this instant is before year 1
            DateTime(DateTime::MaxTicks, DateTimeKind::Local),
        };
        for (const DateTime& local : locals) {
            SCOPED_TRACE(local.ToString());
            const std::int64_t binary = local.ToBinary();
            EXPECT_LT(binary, 0);
            const DateTime back = DateTime::FromBinary(binary);
            EXPECT_EQ(back.Kind(), DateTimeKind::Local);
            EXPECT_EQ(back.Ticks(), local.Ticks());
        }
    }
    // The stored instant is UTC: read back in another zone it shows that zone's wall time.
    std::int64_t binary;
    {
        // The inner scope ends this guard before the next zone is set. 10:00 in Berlin is 09:00
        // UTC, which New York, still on winter time at -5, shows as 04:00.
        ZoneGuard guard("Europe/Berlin");
        binary = DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Local).ToBinary();
    }
    ZoneGuard guard("America/New_York");
    EXPECT_EQ(DateTime::FromBinary(binary).ToString(), "03/02/2026 04:00:00");
}

TEST(DateTime, NowReadsTheInstalledClock) {
    ZoneGuard guard("Europe/Berlin");
    // 22:30 UTC is 00:30 on the next day in Berlin's summer time, so Today() has to take its date
    // from local time: the UTC date would give 1 July.
    const DateTime start(2026, 7, 1, 22, 30, 0, DateTimeKind::Utc);
    auto clock = std::make_shared<platform::FrameClock>(start);
    // The test keeps its own pointer to the installed clock so that it can move the time later.
    platform::Clock::Set(clock);
    EXPECT_EQ(DateTime::UtcNow().InternalValue(), start.InternalValue());
    EXPECT_EQ(DateTime::Now().ToString(), "07/02/2026 00:30:00");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today().ToString(), "07/02/2026 00:00:00");
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // Going back an hour crosses local midnight, which shows that Now() reads the clock at each
    // call.
    clock->Jump(-3600);
    EXPECT_EQ(DateTime::Now().ToString(), "07/01/2026 23:30:00");
    // Brings the system clock back. Without this, later tests in the same process would still see
    // the frozen July time.
    platform::Clock::Set(nullptr);
    // The system clock: somewhere after this code was written.
    EXPECT_GT(DateTime::UtcNow(), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
