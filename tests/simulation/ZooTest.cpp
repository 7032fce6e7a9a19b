// Opening the zoo, visitors and income, the zoo value and the statistics lines, and the
// one-value analytics events.
#include <gtest/gtest.h>

#include <string>

#include "platform/Analytics.h"
#include "platform/DateTime.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"

using platform::DateTime;
using platform::TimeSpan;
using testing_support::GameFixture;

// Runs short games and checks the money figures twice, as stored numbers and as the text on
// screen. Visitors turns the species count, a bonus and a boost into a visitor count and an
// income, which an open zoo pays into the cash in tenths of a second. The statistics tests write
// the counters directly and then call the calculation or open the panel that formats them. The
// analytics tests call the senders and read back the JSON lines. Figures are recomputed by
// explicit calls or timed routines, so a direct write shows only after one of them.
TEST(OpenZoo, PriceAndFirstIncomePayments) {
    struct Case {
        float cash;
        bool opens;
    };
    const Case cases[] = {{199.99f, false}, {200.0f, true}, {1000.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        Money::cash = c.cash;
        game.scene().visitors->VisitorUIUpdate();  // the closed zoo's figures: 2 visitors, 0.40 a second
        // Below 200 the sign's button cannot be pressed, and the opening itself refuses too.
        EXPECT_EQ(game.PressOpenZoo(), c.opens);
        if (!c.opens) game.scene().openZoo->OpenZooFunction();
        EXPECT_EQ(OpenZoo::zooIsOpen, c.opens);
        // The bottom bar swaps the sign's button for the improvements'.
        EXPECT_EQ(game.scene().bottomBar.improvementsSignButton->owner()->activeSelf(), !c.opens);
        EXPECT_EQ(game.scene().bottomBar.improvementsButton->owner()->activeSelf(), c.opens);
        EXPECT_EQ(game.scene().visitorsArea.area->activeSelf(), c.opens);
        if (!c.opens) {
            EXPECT_FLOAT_EQ(Money::cash, c.cash);
            EXPECT_TRUE(game.AnalyticsLines().empty());
            continue;
        }
        // The income routine pays at once, before the visitors are recomputed: that first tenth
        // still comes from the closed zoo's 0.40 a second; from then on 1 visitor pays 0.10.
        EXPECT_EQ(game.scene().visitorsArea.countText->text, "1");
        EXPECT_EQ(game.scene().visitorsArea.incomeText->text, "$0.10 /sec");
        EXPECT_FLOAT_EQ(Money::cash, c.cash - 200.0f + 0.04f);
        EXPECT_FLOAT_EQ(Stats::visitorsTotalIncome, 0.04f);
        game.Advance(0.1);
        EXPECT_FLOAT_EQ(Stats::visitorsTotalIncome, 0.05f);
        game.Advance(0.9);
        EXPECT_NEAR(Stats::visitorsTotalIncome, 0.14f, 0.0001f);
        EXPECT_FALSE(game.scene().signs.openZoo.sign->activeSelf());  // slid away
        EXPECT_FLOAT_EQ(Visitors::visitorIncome, 0.1f);
        EXPECT_FLOAT_EQ(Visitors::visitorsBonus, 0.0f);
        const auto lines = game.AnalyticsLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("\"event\":\"Zoo Opened\""), std::string::npos);
        EXPECT_NE(lines[0].find("\"values\":{\"Animals Unlocked Once\":1}"), std::string::npos);
        // A second press costs nothing: the sign is gone.
        EXPECT_FALSE(game.PressOpenZoo());
    }
}

// Each open visitor pays 0.10, so 339 visitors give 33.90. The bonus is added to the count (339 +
// 25 = 364). The boost multiplies before rounding: 1,355 instead of 4 × 339 = 1,356, because the
// unrounded count is a little under 339. From 1,000 the income drops its cents.
TEST(Visitors, CountAndIncomeForSeveralSpecies) {
    struct Case {
        const char* why;
        int species;
        bool open;
        float bonus, boost;
        const char* count;
        const char* income;
    };
    const Case cases[] = {
        {"closed new zoo", 1, false, 1, 1, "2", "$0.40 /sec"},
        {"one species", 1, true, 0, 1, "1", "$0.10 /sec"},
        {"ten species", 10, true, 0, 1, "339", "$33.90 /sec"},
        {"forty species", 40, true, 0, 1, "11,303", "$1,130 /sec"},
        {"five bathrooms", 10, true, 25, 1, "364", "$36.40 /sec"},
        {"visitor boost before rounding", 10, true, 0, 4, "1,355", "$135.50 /sec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        if (c.open) {
            Money::cash = 200.0f;
            ASSERT_TRUE(game.PressPlay());
            ASSERT_TRUE(game.PressOpenZoo());
        }
        // Written after the opening, because opening the zoo sets the visitor bonus to 0 and
        // recomputes the figures.
        Stats::speciesOwned = c.species;
        Visitors::visitorsBonus = c.bonus;
        Visitors::visitorsBoost = c.boost;
        game.scene().visitors->VisitorUIUpdate();
        EXPECT_EQ(game.scene().visitorsArea.countText->text, c.count);
        EXPECT_EQ(game.scene().visitorsArea.incomeText->text, c.income);
        const float cash = Money::cash;
        // A tenth of a second holds one payment, worth a tenth of the income per second.
        game.Advance(0.1);
        if (c.open)
            EXPECT_FLOAT_EQ(Money::cash, cash + Visitors::incomePerSec / 10.0f);
        else
            EXPECT_FLOAT_EQ(Money::cash, cash);  // a closed zoo earns nothing
    }
    // Counts in the millions switch to a short form with three decimals; below that, all digits
    // are shown with separators.
    EXPECT_EQ(Visitors::VisitorCountText(2500000.0f), "2.500 Mil");
    EXPECT_EQ(Visitors::VisitorCountText(999999.0f), "999,999");
}

// The spending adds 40 + 10 to the total and nothing to the animal value: 350 here, against 300
// for the same 100 animals with no spending in the next test.
TEST(Statistics, ZooValueAndMultiplier) {
    GameFixture game;
    game.ClearLastingBonuses();
    game.SetCount(0, 100);
    Stats::improvementMoneySpent = 40.0f;
    Stats::upgradeMoneySpent = 10.0f;
    // The buy multiplier changes how many animals a purchase takes, so the worth of the animals
    // already there must be the same at each setting.
    for (int multiplier : {1, 10, 100000}) {
        SCOPED_TRACE(multiplier);
        game.PressMultiplier(multiplier);
        game.scene().stats->TotalZooValueCalc();
        EXPECT_FLOAT_EQ(Stats::totalAnimalValue, 150.0f);
        EXPECT_FLOAT_EQ(Stats::totalZooValue, 350.0f);
        EXPECT_EQ(game.scene().stats->totalAnimals, 100);
    }
}

TEST(Statistics, LinesBehindTheButton) {
    GameFixture game;
    game.ClearLastingBonuses();
    Stats& stats = *game.scene().stats;
    game.SetCount(0, 100);
    // 999,999 and 1,000,000 are the two sides of the switch from full digits to the short "Mil"
    // form.
    game.row(0).animalsBorn = 999999;
    game.row(0).animalsDead = 1000000;
    Stats::zoosSold = 250;
    for (float& v : stats.pastZooValue) v = 1.0f;
    // One reading of the clock serves all four start times below, so the ages and waits are exact
    // spans.
    const DateTime now = DateTime::Now();
    stats.zooStart = now - TimeSpan(26, 3, 0);
    Stats::currentZooStartDate = now - TimeSpan(0, 45, 7);
    // The new game started the gift and event clocks now; one is set back past its time.
    Events::eventDailyGiftStartTime = now - TimeSpan(1, 0, 0);
    Events::eventStartTime = now - TimeSpan(0, 5, 0);
    EXPECT_FALSE(game.scene().statistics.panel->activeSelf());
    // A hidden button refuses the press; it becomes usable once Play is pressed.
    EXPECT_FALSE(game.Press(game.scene().bottomBar.statsButton));  // hidden by the new game
    EXPECT_TRUE(game.PressPlay());
    EXPECT_TRUE(game.Press(game.scene().bottomBar.statsButton));
    EXPECT_TRUE(game.scene().statistics.panel->ActiveInHierarchy());
    const auto& line = game.scene().statistics.lines;
    const std::pair<const char*, const char*> expected[] = {
        {"totalZooValueDisplay", "Total Zoo Value: $ 300.00"},
        {"totalAnimalValueDisplay", "Animals: $ 150.00"},
        {"SpeciesOwnedDisplay", "Species Owned: 1"},
        {"mostSpeciesOwnedDisplay", "Most Species Owned: 1"},
        {"totalAnimalsDisplay", "Total Animals: 100"},
        {"matingRateDisplay", "Mating Rate: 1.00 / sec"},
        {"animalsBornDisplay", "Animals Born: 999,999"},
        {"animalsDeadDisplay", "Animals Dead: 1.00 Mil"},
        {"animalsBoughtDisplay", "Animals Bought: 0"},
        {"maxIdleTimeDisplay", "Max Idle Time: 120 Minutes"},
        {"upgradeValueDisplay", "Upgrades: $0.00"},
        {"improvementValueDisplay", "Zoo Improvements: $0.00"},
        {"incomePerSecAnimalTotalDisplay", "Theo Animal Income: $ 0.52 /sec"},
        {"zooAgeDisplay", "Total Game Time: 1 Days, 2 Hrs, 3 Min"},
        {"currentZooAgeDisplay", "Zoo Age: 45 Min, 7 Sec"},
        {"zoosSoldDisplay", "Zoos Sold: 250"},
        {"combinedZoosValueText", "Combined Zoos Value: $ 500.00"},
        {"zooChallengeTimeUntilNextText", "Next Challenge In: Now!"},
        {"tradesCancelledDisplay", "Trades Cancelled: 0"},
        {"nextDailyGiftDisplay", "Next Daily Gift In: 23:00:00"},
        {"nextEventDisplay", "Next Event Logic in: Gift Logic Active!"},
    };
    // The lines are looked up by field name, and at() throws on a name that is not there instead
    // of adding an empty entry.
    for (auto [field, text] : expected) EXPECT_EQ(line.at(field)->text, text) << field;
    // The lines follow every 2 s while the panel is open, and stop when it closes.
    game.SetCount(0, 200);
    game.Advance(2.05);
    EXPECT_EQ(line.at("totalAnimalsDisplay")->text, "Total Animals: 200");
    EXPECT_TRUE(game.Press(game.scene().statistics.closeButton));
    game.SetCount(0, 10);
    // Long enough for two passes of the 2 s loop, so an old text here means that updating has
    // stopped.
    game.Advance(4.0);
    EXPECT_EQ(line.at("totalAnimalsDisplay")->text, "Total Animals: 200");
    EXPECT_FALSE(stats.IsRoutineRunning("StatCheck"));
}

// 16777217 would come out as 16777216 after a trip through float. The lowest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied. These lines
// have no thousands separators.
TEST(Statistics, ChallengeLinesShowEveryDigitOfTheirWholeNumbers) {
    struct Case {
        int completed, bestTier;
        const char* completedText;
        const char* bestTierText;
    };
    // Above 16,777,216 a float no longer holds every whole number: the lines format the ints.
    const Case cases[] = {
        {0, 0, "Challenges Complete: 0", "Challenge Best Tier: 0"},
        {19, 19, "Challenges Complete: 19", "Challenge Best Tier: 19"},
        {16777217, 1, "Challenges Complete: 16777217", "Challenge Best Tier: 1"},
        {123456789, 123456789, "Challenges Complete: 123456789", "Challenge Best Tier: 123456789"},
        {2147483647, -2147483647 - 1, "Challenges Complete: 2147483647", "Challenge Best Tier: -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completedText);
        GameFixture game;
        // Set before the panel opens, because the opening is what fills in the lines checked here.
        game.scene().challenge->challengesCompleted = c.completed;
        game.scene().challenge->bestChallengeTier = c.bestTier;
        EXPECT_TRUE(game.PressPlay());
        EXPECT_TRUE(game.Press(game.scene().bottomBar.statsButton));
        const auto& line = game.scene().statistics.lines;
        EXPECT_EQ(line.at("zooChallengesCompleteText")->text, c.completedText);
        EXPECT_EQ(line.at("zooChallengeBestTierText")->text, c.bestTierText);
    }
}

// The form depends on the largest unit: days drop the seconds, hours keep all three parts, and
// below an hour only minutes and seconds remain. The 26 hours of the first case become 1 day and 2
// hours.
TEST(Statistics, AgeForms) {
    struct Case {
        TimeSpan age;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(26, 3, 0), "P1 Days, 2 Hrs, 3 Min"},
        {TimeSpan(0, 45, 7), "P45 Min, 7 Sec"},
        {TimeSpan(5, 0, 9), "P5 Hrs, 0 Min, 9 Sec"},
        {TimeSpan(24 * 1500, 0, 0), "P1,500 Days, 0 Hrs, 0 Min"},
    };
    for (const Case& c : cases) EXPECT_EQ(Stats::AgeText("P", c.age), c.text);
}

// Births at the sale are summed over the species, 5 + 7 = 12, and added to the earlier 10 for a
// lifetime 22.
TEST(Statistics, LifetimeCountersAtASale) {
    GameFixture game;
    Stats& stats = *game.scene().stats;
    Stats::speciesOwned = 2;
    game.row(0).animalsBorn = 5;
    game.row(1).animalsBorn = 7;
    game.row(0).animalsSold = 2147483000;
    // Brings the sum to 2147484000, which is 353 more than an int can hold, so plain addition
    // would overflow.
    game.row(1).animalsSold = 1000;
    stats.accumulatedAnimalsBorn = 10;
    stats.AnimalsSoldSellZooCalc();
    EXPECT_EQ(Stats::animalsBorn, 12);
    EXPECT_EQ(stats.accumulatedAnimalsBorn, 22);
    EXPECT_EQ(Stats::animalsSold, 2147483647);  // saturates
    EXPECT_EQ(stats.accumulatedAnimalsSold, 2147483647);
}

TEST(Analytics, OneValueSendersAndTheirLines) {
    struct Case {
        // A pointer to member function, so one loop can call all the senders on the same Stats
        // object.
        void (Stats::*sender)();
        const char* event;
    };
    const Case cases[] = {
        {&Stats::RareSpeciesUnlockedAnalytic, "Rare Species Unlocked"},
        {&Stats::EpicSpeciesUnlockedAnalytic, "Epic Species Unlocked"},
        {&Stats::LegendarySpeciesUnlockedAnalytic, "Legendary Species Unlocked"},
        {&Stats::OpenZooAnalytic, "Zoo Opened"},
        {&Stats::CheaterAnalytic, "Cheater"},
        {&Stats::NotificationsYesAnalytic, "Notifications Yes"},
        {&Stats::NotificationsNoAnalytic, "Notifications No"},
    };
    GameFixture game;
    Stats& stats = *game.scene().stats;
    // The value each sender attaches; 7 is easily told from the 1 of a new game.
    stats.animalsUnlockedOnce = 7;
    for (const Case& c : cases) (stats.*c.sender)();
    const auto lines = game.AnalyticsLines();
    // Has to be an ASSERT: the loop uses one index for both lists, and extra lines would read past
    // the end of cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the line begins with the event.
        EXPECT_EQ(lines[k].rfind(std::string("{\"event\":\"") + cases[k].event + "\"", 0), 0u) << lines[k];
        // The two closing braces belong to the match: they show that this value is the only one
        // and that nothing follows it on the line.
        EXPECT_NE(lines[k].find("\"values\":{\"Animals Unlocked Once\":7}}"), std::string::npos) << lines[k];
    }
}

// Keys come out sorted rather than in the order they were added. Quotes in a key and the backslash
// in the event name are escaped, and 0.1f prints as 0.1 without the digits a widening to double
// would show.
TEST(Analytics, ValueKindsAsJson) {
    platform::Analytics::Dictionary values;
    values["int"] = 3;
    values["float"] = 0.1f;
    values["double"] = 2.5;
    // Two seconds are written as 20,000,000 ticks, since a tick is 100 nanoseconds.
    values["span"] = TimeSpan(0, 0, 2);
    values["quote \"x\""] = 1;
    const std::string line = platform::Analytics::ToJsonLine("E\\1", values);
    EXPECT_NE(line.find("{\"event\":\"E\\\\1\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"values\":{\"double\":2.5,\"float\":0.1,\"int\":3,\"quote \\\"x\\\"\":1,"
                        "\"span\":{\"ticks\":20000000}}}"),
              std::string::npos)
        << line;
}
