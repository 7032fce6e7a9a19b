// The catch-up after time away: breeding and deaths, the time warp's hour, and time zones or
// daylight saving changing while the player is away.
#include <gtest/gtest.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/SaveLoad.h"
#include "simulation/GameTime.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using namespace testing_support;

namespace {

// Sets the process time zone for one test and puts the previous one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        Set(zone);
    }
    ~ZoneGuard() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    static void Set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

bool HaveZone(const char* zone) { return std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone); }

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

TEST(CatchUp, ZoneAndDaylightSavingChangesGiveTheRealTimeAway) {
    for (const char* zone : {"America/New_York", "Asia/Tokyo", "Europe/Berlin"})
        if (!HaveZone(zone)) GTEST_SKIP() << "time zone data missing: " << zone;
    struct Case {
        const char* what;
        const char* zoneAtPause;
        const char* zoneAtResume;
        platform::DateTime pauseUtc;
        double away;
    };
    const Case cases[] = {
        // Clocks go forward an hour at 02:00 local: two minutes away look like 62 on the wall.
        {"spring forward", "America/New_York", "America/New_York", platform::DateTime(2026, 3, 8, 6, 59, 0), 120},
        // Clocks go back an hour at 02:00 local: two minutes away look like 58 backwards.
        {"fall back", "America/New_York", "America/New_York", platform::DateTime(2026, 11, 1, 5, 59, 0), 120},
        // Flying east: the wall clock jumps 14 hours ahead, or back when flying west.
        {"east", "America/New_York", "Asia/Tokyo", platform::DateTime(2026, 3, 2, 15, 0, 0), 900},
        {"west", "Asia/Tokyo", "America/New_York", platform::DateTime(2026, 3, 2, 15, 0, 0), 900},
        {"west, a short stay", "Europe/Berlin", "America/New_York", platform::DateTime(2026, 3, 2, 15, 0, 0), 30},
    };
    ZoneGuard guard("UTC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneGuard::Set(c.zoneAtPause);
        GameFixture game;
        OpenZoo::zooIsOpen = false;  // a clock found set back would mark a cheater
        game.clock().SetNowUtc(c.pauseUtc);
        game.Pause();
        ZoneGuard::Set(c.zoneAtResume);
        game.clock().Jump(c.away);
        game.Resume();
        GameTime& gt = *game.scene().gameTime;
        EXPECT_NEAR(gt.secondsSinceClose, c.away, 0.5);
        EXPECT_FALSE(GameTime::cheater);
        EXPECT_EQ(game.scene().timeAway.welcomeBackTimeText->text,
                  c.away <= 60 ? "You were gone for less than a minute earning"
                               : "You were gone for " + std::to_string(static_cast<int>(c.away) / 60) +
                                     " minutes earning");
    }
}

}  // namespace
