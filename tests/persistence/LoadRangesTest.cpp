// Values read from a save into a level, a count, an index or a selection: out of range, they take
// the nearest valid value and a warning is logged.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "persistence/PlayerData.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using namespace testing_support;

namespace {

// A current-version save of three species, with nothing out of range.
persistence::PlayerData BaseRecord() {
    persistence::PlayerData d;
    d.versionNumber = 88;
    d.speciesOwned = 3;
    d.animalsUnlockedOnce = 3;
    d.cash = 100.0f;
    // Each owned row holds 10 animals with room for 100, so a case can push one value past its
    // limit, such as a count of 150, while the rest of the record stays valid.
    for (int k = 0; k < 3; ++k) {
        (*d.animCount)[k] = 10;
        (*d.animMaxCount)[k] = 100;
    }
    return d;
}

// Each case damages one field of an otherwise valid save, starts a game on it, and checks both the
// value the game ends up with and the exact warning text, which names the field, the value found
// and the value used.
TEST(LoadRanges, OutOfRangeValuesTakeTheNearestValidValueWithAWarning) {
    struct Case {
        const char* what;
        // Applied to the record before it is written, so the bad value reaches the game through
        // the file, as a real save would.
        std::function<void(persistence::PlayerData&)> edit;
        // Fetches the loaded value from wherever the game keeps it: a species row, an object of
        // the scene or a static field.
        std::function<int(GameFixture&)> read;
        int expected;
        const char* warning;
    };
    // The limits are inclusive. Values such as 21, 51 and 7 lie one past the top and come back as
    // 20, 50 and 6, while 1000 shows that the distance makes no difference. Negative values come
    // back as 0. The limit for a population is not fixed but the row's own saved capacity, here
    // 100.
    const Case cases[] = {
        {"birth-rate upgrade", [](auto& d) { (*d.animbrBoostLevel)[1] = 25; },
         [](GameFixture& g) { return g.row(1).brBoostLevel; }, 20,
         "Save value animbrBoostLevel out of range: 25, using 20"},
        {"death-rate upgrade", [](auto& d) { (*d.animdrBoostLevel)[0] = 21; },
         [](GameFixture& g) { return g.row(0).drBoostLevel; }, 20,
         "Save value animdrBoostLevel out of range: 21, using 20"},
        {"death-rate upgrade below", [](auto& d) { (*d.animdrBoostLevel)[2] = -3; },
         [](GameFixture& g) { return g.row(2).drBoostLevel; }, 0,
         "Save value animdrBoostLevel out of range: -3, using 0"},
        {"sell-price upgrade", [](auto& d) { (*d.animspBoostLevel)[2] = 1000; },
         [](GameFixture& g) { return g.row(2).spBoostLevel; }, 20,
         "Save value animspBoostLevel out of range: 1000, using 20"},
        {"population over capacity", [](auto& d) { (*d.animCount)[0] = 150; },
         [](GameFixture& g) { return g.row(0).count; }, 100, "Save value animCount out of range: 150, using 100"},
        {"rare-animal level", [](auto& d) {
             (*d.animalUnlockedBool)[7] = true;
             (*d.rareAnimalLevel)[7] = 51;
         },
         [](GameFixture& g) { return g.scene().rareAnimals->level[7]; }, 50,
         "Save value rareAnimalLevel out of range: 51, using 50"},
        {"statue level", [](auto& d) { (*d.statueLevel)[3] = 7; },
         [](GameFixture& g) { return g.scene().events->statueLevel[3]; }, 6,
         "Save value statueLevel out of range: 7, using 6"},
        {"best challenge tier", [](auto& d) { d.bestChallengeTier = 20; },
         [](GameFixture& g) { return g.scene().challenge->bestChallengeTier; }, 19,
         "Save value bestChallengeTier out of range: 20, using 19"},
        {"badges below", [](auto& d) { (*d.animalBadges)[4] = -2; },
         [](GameFixture& g) { return g.scene().challenge->animalBadges[4]; }, 0,
         "Save value animalBadges out of range: -2, using 0"},
        {"side-game level", [](auto& d) {
             // The side-game is marked active along with its level. The level is static, so the
             // function reading it back has no use for the fixture.
             d.cthulhuActive = true;
             d.level = 12;
         },
         [](GameFixture&) { return Stats::level; }, 11, "Save value level out of range: 12, using 11"},
        {"escaped animal's hiding spot", [](auto& d) { d.escapeAnimalRandomInt = 15; },
         [](GameFixture& g) { return g.scene().events->escapeAnimalRandomInt; }, 14,
         "Save value escapeAnimalRandomInt out of range: 15, using 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no file from an earlier case can be loaded or fallen
        // back on.
        TempFolder dir;
        persistence::PlayerData d = BaseRecord();
        c.edit(d);
        // The save must be in place before the fixture is built, since the fixture loads it while
        // starting.
        ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", persistence::WritePlayerData(d)));
        // Cleared just before the start, so a warning found below comes from this load and not
        // from an earlier case.
        platform::Log::ClearRecent();
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        // A load that gave up and turned to the backup would say nothing about how a single value
        // is corrected, so the test stops here in that case.
        ASSERT_FALSE(platform::Log::ContainsStart("Load Exception Error, Attempting to load backup"));
        EXPECT_EQ(c.read(game), c.expected);
        EXPECT_TRUE(platform::Log::Contains(c.warning));
    }
}

// The counterpart of the test above: the largest valid values must survive unchanged, which would
// fail if a limit were one too low or treated as exclusive.
TEST(LoadRanges, InRangeValuesAtTheLimitsLoadAsSavedWithoutWarnings) {
    TempFolder dir;
    persistence::PlayerData d = BaseRecord();
    (*d.animbrBoostLevel)[0] = 20;
    (*d.animspBoostLevel)[1] = 20;
    (*d.animCount)[2] = 100;
    (*d.statueLevel)[0] = 6;
    d.bestChallengeTier = 19;
    d.escapeAnimalRandomInt = 14;
    (*d.animalBadges)[0] = 1000;  // badges have no top
    (*d.animencBoostLevel)[0] = 429496730;  // enclosure levels have no top either
    (*d.animencBoostLevel)[1] = INT32_MAX;
    ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", persistence::WritePlayerData(d)));
    platform::Log::ClearRecent();
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_EQ(game.row(0).brBoostLevel, 20);
    EXPECT_EQ(game.row(1).spBoostLevel, 20);
    EXPECT_EQ(game.row(2).count, 100);
    EXPECT_EQ(game.scene().events->statueLevel[0], 6);
    EXPECT_EQ(game.scene().challenge->bestChallengeTier, 19);
    EXPECT_EQ(game.scene().events->escapeAnimalRandomInt, 14);
    EXPECT_EQ(game.scene().challenge->animalBadges[0], 1000);
    EXPECT_EQ(game.row(0).encBoostLevel, 429496730);
    EXPECT_EQ(game.row(1).encBoostLevel, INT32_MAX);
    // Both rows were saved with a capacity of 100, so the huge value found here does not come from
    // that field. The text still shows the 10 animals of the base record, and the capacity is
    // written with digit grouping.
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(game.row(k).maxCount, INT32_MAX);  // the capacity saturates
        EXPECT_EQ(game.rowView(k).count->text, "10 / 2,147,483,647");
    }
    // Searching backwards from position 0 can match only at the start of the line, so this fails
    // for a line that begins with the warning's prefix and prints that line.
    for (const platform::Log::Line& line : platform::Log::Recent())
        EXPECT_EQ(line.text.rfind("Save value ", 0), std::string::npos) << line.text;
}

}  // namespace
