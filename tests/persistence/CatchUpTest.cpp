// The catch-up after time away: breeding and deaths, the time warp's hour, and time zones or
// daylight saving changing while the player is away.
#include <gtest/gtest.h>

#include <string>

#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"
#include "support/ZoneGuard.h"

using namespace testing_support;

namespace {

// Species 0 with birth chance 40 %, death chance 10 % and a 1.2 s interval (no bonuses), as in
// the welcome-back example; live ticks draw above both chances, so only the catch-up moves it.
void SetUpExampleSpecies(GameFixture& game, int count, int maxCount) {
    game.ClearLastingBonuses();
    SaveLoad::matingSpeedBonusAtGameStart = 0.0f;
    game.random().fallback = 100;
    ItemManager& row = game.row(0);
    row.count = count;
    row.maxCount = maxCount;
    row.animalsBorn = 0;
    row.animalsDead = 0;
}

TEST(CatchUp, BreedingAndDeathsWhileAway) {
    struct Case {
        const char* what;
        double away;
        int count, maxCount;
        int grown, born, dead;
    };
    const Case cases[] = {
        // 0.24 animals a second x 1,800 s x 0.55 = 237.6; births 0.32 x 1,800 x 0.55; deaths 0.08 x ...
        {"30 minutes", 1800, 100, 100000, 238, 317, 79},
        {"3 hours, capped at 2", 10800, 100, 100000, 950, 1267, 317},
        {"capacity reached", 1800, 990, 1000, 10, 317, 79},
        {"a single animal", 1800, 1, 100000, 0, 0, 0},
        {"45 s at factor 1", 45, 100, 100000, 11, 14, 4},  // 10.8, 14.4, 3.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture game;
        OpenZoo::zooIsOpen = true;
        SetUpExampleSpecies(game, c.count, c.maxCount);
        ItemManager& row = game.row(0);
        game.Pause();
        row.birthRate = 40.0f;
        row.deathRate = 10.0f;
        game.clock().Jump(c.away);
        game.Resume();
        ASSERT_FLOAT_EQ(row.matingSpeed, 1.2f);
        EXPECT_EQ(row.count, c.count + c.grown);
        EXPECT_EQ(row.animalsBorn, c.born);
        EXPECT_EQ(row.animalsDead, c.dead);
    }
}

TEST(CatchUp, TheTimeWarpGrantsOneHourAtFullRate) {
    GameFixture game;
    OpenZoo::zooIsOpen = true;
    Visitors::incomePerSec = 10.0f;
    SetUpExampleSpecies(game, 100, 100000);
    ItemManager& row = game.row(0);
    row.birthRate = 40.0f;
    row.deathRate = 10.0f;
    GameTime& gt = *game.scene().gameTime;
    const float cash = Money::cash;
    gt.timeWarpActiveBool = true;
    gt.IdleCalculations();
    gt.timeWarpActiveBool = false;
    EXPECT_EQ(gt.secondsSinceClose, 3600.0);
    EXPECT_EQ(gt.idleReducer, 1.0f);
    EXPECT_EQ(row.count, 100 + 864);  // 0.24 x 3,600
    EXPECT_EQ(row.animalsBorn, 1152);
    EXPECT_EQ(row.animalsDead, 288);
    EXPECT_FLOAT_EQ(gt.visitorIdleIncome, 36000.0f);
    EXPECT_FLOAT_EQ(Money::cash - cash, 36000.0f);
    EXPECT_EQ(game.scene().timeAway.welcomeBackTimeText->text, "You were gone for 60 minutes earning");
}

// Every catch-up restores the side-game, gems granted or not, except while the load that ran it
// restores the side-game itself (from the load to the next pause).
TEST(CatchUp, EveryReturnRestoresTheSideGameUnlessTheLoadDoes) {
    struct Case {
        const char* why;
        bool loadedSave;  // the start loaded a save, so the load restored the side-game itself
        bool gemsDue;
        bool timeWarp;  // the catch-up of the time warp, with no pause before it
        bool restored;
        int gems;
    };
    const Case cases[] = {
        {"a return with no side-game gem due", false, false, false, true, 0},
        {"a return that grants side-game gems", false, true, false, true, 11},  // 1 + (630 - 30) / 60
        {"a time warp after a new game", false, false, true, true, 0},
        {"a time warp while the load's own restore stands", true, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder dir;
        if (c.loadedSave) {
            GameFixture first(FixtureOptions{.dataDir = dir.path()});
            first.Quit();
        }
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_EQ(game.scene().saveLoad->cthulhuLoadFromLoadScript, c.loadedSave);
        Stats& stats = *game.scene().stats;
        if (c.gemsDue) {
            stats.gemProductionRate = 60.0;
            stats.gemTimeStart = platform::DateTime::Now();
            stats.timeUntilNextGem = platform::TimeSpan::FromSeconds(30.0);
        }
        GameTime::cthulhuLoadGameTime = false;  // this catch-up alone, not the start-up's own
        GameTime& gt = *game.scene().gameTime;
        if (c.timeWarp) {
            gt.timeWarpActiveBool = true;
            gt.IdleCalculations();
            gt.timeWarpActiveBool = false;
        } else {
            game.Pause();
            EXPECT_FALSE(GameTime::cthulhuLoadGameTime);
            game.clock().Jump(630.0);
            game.Resume();
        }
        EXPECT_EQ(GameTime::cthulhuLoadGameTime, c.restored);
        EXPECT_EQ(stats.cthulhuGemsAvailable, c.gems);
    }
}

// A pause at an instant in one zone and a return some seconds later in another.
struct Absence {
    const char* what;
    const char* zoneAtPause;
    platform::DateTime pauseUtc;
    bool marked;  // the local time at the pause is the daylight-saving pass of a repeated hour
    const char* zoneAtResume;
    double away;
};

// A minute away around a clock change, in one zone.
Absence AMinute(const char* what, const char* zone, platform::DateTime pauseUtc, bool marked) {
    return {what, zone, pauseUtc, marked, zone, 60};
}

using platform::DateTime;

const Absence kAbsences[] = {
    // Clocks go forward an hour at 02:00 local: two minutes away look like 62 on the wall.
    {"spring forward", "America/New_York", DateTime(2026, 3, 8, 6, 59, 0), false, "America/New_York", 120},
    // Clocks go back an hour at 02:00 local: two minutes away look like 58 backwards.
    {"fall back", "America/New_York", DateTime(2026, 11, 1, 5, 59, 0), true, "America/New_York", 120},
    // Flying east: the wall clock jumps 14 hours ahead, or back when flying west.
    {"east", "America/New_York", DateTime(2026, 3, 2, 15, 0, 0), false, "Asia/Tokyo", 900},
    {"west", "Asia/Tokyo", DateTime(2026, 3, 2, 15, 0, 0), false, "America/New_York", 900},
    {"west, a short stay", "Europe/Berlin", DateTime(2026, 3, 2, 15, 0, 0), false, "America/New_York", 30},
    // Each pass of a repeated hour and the minutes around each change, in zones whose repeated
    // hour has its daylight-saving pass first (Berlin, New York, Lord Howe's half hour), second
    // (Dublin and Casablanca mark winter and Ramadan time as daylight saving), or none (Moscow's
    // cut to a new standard offset in 2014).
    AMinute("Dublin, minute before going back (IST)", "Europe/Dublin", DateTime(2026, 10, 25, 0, 59, 0), false),
    AMinute("Dublin, first pass 01:30 IST", "Europe/Dublin", DateTime(2026, 10, 25, 0, 30, 0), false),
    AMinute("Dublin, second pass 01:30 GMT", "Europe/Dublin", DateTime(2026, 10, 25, 1, 30, 0), true),
    AMinute("Dublin, minute after going back", "Europe/Dublin", DateTime(2026, 10, 25, 1, 1, 0), true),
    AMinute("Dublin, across going back", "Europe/Dublin", DateTime(2026, 10, 25, 0, 59, 30), false),
    AMinute("Dublin, minute before going forward", "Europe/Dublin", DateTime(2026, 3, 29, 0, 59, 0), false),
    AMinute("Dublin, minute after going forward", "Europe/Dublin", DateTime(2026, 3, 29, 1, 1, 0), false),
    AMinute("Casablanca, minute before Ramadan time", "Africa/Casablanca", DateTime(2026, 2, 15, 1, 59, 0), false),
    AMinute("Casablanca, first pass 02:30 +01", "Africa/Casablanca", DateTime(2026, 2, 15, 1, 30, 0), false),
    AMinute("Casablanca, second pass 02:30 +00", "Africa/Casablanca", DateTime(2026, 2, 15, 2, 30, 0), true),
    AMinute("Casablanca, minute into Ramadan time", "Africa/Casablanca", DateTime(2026, 2, 15, 2, 1, 0), true),
    AMinute("Casablanca, minute before Ramadan time ends", "Africa/Casablanca", DateTime(2026, 3, 22, 1, 59, 0), false),
    AMinute("Casablanca, minute after Ramadan time", "Africa/Casablanca", DateTime(2026, 3, 22, 2, 1, 0), false),
    AMinute("Moscow 2014, minute before the cut", "Europe/Moscow", DateTime(2014, 10, 25, 21, 59, 0), false),
    AMinute("Moscow 2014, first pass 01:30 +04", "Europe/Moscow", DateTime(2014, 10, 25, 21, 30, 0), false),
    AMinute("Moscow 2014, second pass 01:30 +03", "Europe/Moscow", DateTime(2014, 10, 25, 22, 30, 0), false),
    AMinute("Moscow 2014, minute after the cut", "Europe/Moscow", DateTime(2014, 10, 25, 22, 1, 0), false),
    AMinute("Berlin, minute before going back", "Europe/Berlin", DateTime(2026, 10, 25, 0, 59, 0), true),
    AMinute("Berlin, first pass 02:30 CEST", "Europe/Berlin", DateTime(2026, 10, 25, 0, 30, 0), true),
    AMinute("Berlin, second pass 02:30 CET", "Europe/Berlin", DateTime(2026, 10, 25, 1, 30, 0), false),
    AMinute("Berlin, minute after going back", "Europe/Berlin", DateTime(2026, 10, 25, 1, 1, 0), false),
    AMinute("Berlin, minute before going forward", "Europe/Berlin", DateTime(2026, 3, 29, 0, 59, 0), false),
    AMinute("Berlin, minute after going forward", "Europe/Berlin", DateTime(2026, 3, 29, 1, 1, 0), false),
    AMinute("Lord Howe, minute before going back", "Australia/Lord_Howe", DateTime(2026, 4, 4, 14, 59, 0), true),
    AMinute("Lord Howe, first pass 01:45 +11", "Australia/Lord_Howe", DateTime(2026, 4, 4, 14, 45, 0), true),
    AMinute("Lord Howe, second pass 01:45 +10:30", "Australia/Lord_Howe", DateTime(2026, 4, 4, 15, 15, 0), false),
    AMinute("Lord Howe, minute after going back", "Australia/Lord_Howe", DateTime(2026, 4, 4, 15, 1, 0), false),
    AMinute("Lord Howe, minute before going forward", "Australia/Lord_Howe", DateTime(2026, 10, 3, 15, 29, 0), false),
    AMinute("Lord Howe, minute after going forward", "Australia/Lord_Howe", DateTime(2026, 10, 3, 15, 31, 0), false),
    AMinute("New York, first pass 01:30 EDT", "America/New_York", DateTime(2026, 11, 1, 5, 30, 0), true),
    AMinute("New York, second pass 01:30 EST", "America/New_York", DateTime(2026, 11, 1, 6, 30, 0), false),
    AMinute("New York, minute after going back", "America/New_York", DateTime(2026, 11, 1, 6, 1, 0), false),
    AMinute("New York, minute after going forward", "America/New_York", DateTime(2026, 3, 8, 7, 1, 0), false),
};

TEST(CatchUp, ZoneAndDaylightSavingChangesGiveTheRealTimeAway) {
    constexpr std::uint64_t kKindBits = 0xC000000000000000ull;
    constexpr std::uint64_t kLocalBit = 0x8000000000000000ull;
    ZoneGuard guard("UTC");
    for (const Absence& c : kAbsences) {
        SCOPED_TRACE(c.what);
        guard.Switch(c.zoneAtPause);
        GameFixture game;
        OpenZoo::zooIsOpen = false;  // a clock found set back would mark a cheater
        game.clock().SetNowUtc(c.pauseUtc);
        // "Now" denotes the real instant, and so does its stored form read back.
        const DateTime now = DateTime::Now();
        EXPECT_EQ(now.InternalValue() & kKindBits, c.marked ? kKindBits : kLocalBit);
        EXPECT_EQ(now.ToUniversalTime().Ticks(), c.pauseUtc.Ticks());
        const std::int64_t stored = now.ToBinary();
        EXPECT_EQ(static_cast<std::uint64_t>(stored), static_cast<std::uint64_t>(c.pauseUtc.Ticks()) | kLocalBit);
        const DateTime back = DateTime::FromBinary(stored);
        EXPECT_EQ(back.InternalValue(), now.InternalValue());
        EXPECT_EQ(back.ToUniversalTime().Ticks(), c.pauseUtc.Ticks());
        EXPECT_EQ(back.ToBinary(), stored);

        game.Pause();
        EXPECT_EQ(platform::Prefs::GetString("sysString"), std::to_string(stored));
        guard.Switch(c.zoneAtResume);
        game.clock().Jump(c.away);
        game.Resume();
        GameTime& gt = *game.scene().gameTime;
        EXPECT_EQ(gt.secondsSinceClose, c.away);
        EXPECT_FALSE(GameTime::cheater);
        EXPECT_EQ(game.scene().timeAway.welcomeBackTimeText->text,
                  c.away <= 60 ? "You were gone for less than a minute earning"
                               : "You were gone for " + std::to_string(static_cast<int>(c.away) / 60) +
                                     " minutes earning");
    }
}

// The saved time is read as the reference platform reads an integer; whatever it cannot read
// counts as no time away.
TEST(CatchUp, TheSaveTimeIsReadAsTheReferencePlatformReadsAnInteger) {
    struct Case {
        const char* why;
        std::string (*text)(const std::string& local, const std::string& utc);  // from the saved forms
        bool readable;
    };
    using S = const std::string&;
    const Case cases[] = {
        {"as saved", [](S local, S) { return local; }, true},
        {"spaces around", [](S local, S) { return "  " + local + "  "; }, true},
        {"tab, line ends and form feed around", [](S local, S) { return "\t\v" + local + "\r\n\f"; }, true},
        {"leading zeros after the sign", [](S local, S) { return "-000" + local.substr(1); }, true},
        {"a plus sign on a UTC time", [](S, S utc) { return "+" + utc; }, true},
        {"trailing NULs", [](S local, S) { return local + std::string(2, '\0'); }, true},
        {"space between sign and digits", [](S local, S) { return "- " + local.substr(1); }, false},
        {"two signs", [](S, S utc) { return "+-" + utc; }, false},
        {"a letter after", [](S local, S) { return local + "x"; }, false},
        {"a NUL inside", [](S local, S) { return local.substr(0, 5) + std::string(1, '\0') + local.substr(5); }, false},
        {"a space inside", [](S local, S) { return local.substr(0, 5) + " " + local.substr(5); }, false},
        {"a decimal point", [](S local, S) { return local + ".0"; }, false},
        {"hexadecimal", [](S, S) { return std::string("0x7FFFFFFF"); }, false},
        {"empty", [](S, S) { return std::string(); }, false},
        {"only white space", [](S, S) { return std::string(" \t "); }, false},
        {"only a sign", [](S, S) { return std::string("-"); }, false},
        {"below the 64-bit range", [](S, S) { return std::string("-9223372036854775809"); }, false},
        {"above the 64-bit range", [](S, S) { return std::string("18446744073709551616"); }, false},
        {"non-breaking space before", [](S local, S) { return "\xC2\xA0" + local; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        OpenZoo::zooIsOpen = false;
        game.Pause();
        const std::string local = platform::Prefs::GetString("sysString");
        ASSERT_EQ(local.front(), '-');  // a local time: its UTC instant with the local flag
        const std::string utc = std::to_string(platform::DateTime::UtcNow().ToBinary());
        platform::Prefs::SetString("sysString", c.text(local, utc));
        game.clock().Jump(900);
        platform::Log::ClearRecent();  // only what this return logs
        game.Resume();
        EXPECT_EQ(game.scene().gameTime->secondsSinceClose, c.readable ? 900.0 : 0.0);
        EXPECT_EQ(platform::Log::Contains("Error in idle time!"), !c.readable);
    }
}

}  // namespace
