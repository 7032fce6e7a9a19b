// The rare animals' level-ups: every handler at level 1, a middle level and its last level, what
// each one refreshes at once, the top level and a price short refused, the fossils-spent
// achievements; the Werewolf's night bonus across dawn and dusk and across daylight-saving changes,
// its badge and tooltip, and one night-bonus loop whatever restarts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "progression/Boosts.h"
#include "platform/DateTime.h"
#include "platform/NumberText.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Visitors.h"
#include "support/GameFixture.h"
#include "support/RareAnimalSupport.h"
#include "support/ZoneGuard.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::NumberText;
using testing_support::GameFixture;
using testing_support::OpenRareAnimals;
using testing_support::OwnRareAnimal;
using testing_support::ZoneGuard;

namespace {

// Checks rare animals' level-ups by granting an animal at a chosen level, setting the fossils,
// opening the list and pressing the real upgrade button, then reading the level, price, texts and
// bonus. The night-bonus tests also fix the clock and the time zone, and they do so before the
// Werewolf is granted, because its loop makes its first check at that moment. Later checks come 50
// s apart, so those tests move time to just before or after one. Animals are addressed by index,
// 11 being the Werewolf, and the same index serves all of RareAnimals' arrays.
DateTime Utc(int year, int month, int day, int hour, int minute, int second) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// The tail shared by the Werewolf's benefit texts; the multiplier goes in front, as in "x2.2".
constexpr const char* kNight = " mating speed for all animals between 6PM and 6AM";

// At `utc` the Werewolf owned at level 1, `fossils` to spend, the rare-animals list open.
void WerewolfListAt(GameFixture& game, DateTime utc, int fossils) {
    // The clock must be set before the Werewolf is granted: the loop checks the hour at once, and
    // with the order swapped it would judge the old time and keep that result for 50 s.
    game.clock().SetNowUtc(utc);
    OwnRareAnimal(game, 11, 1);
    Money::prestigePoints = fossils;
    OpenRareAnimals(game);
}

}  // namespace

TEST(RareAnimalLevelUps, EveryHandlerAtLevelOneAMiddleLevelAndItsLast) {
    struct Case {
        int k;
        int from;          // the level before the press
        const char* text;  // the benefit text after it
    };
    // Each text belongs to level from + 1. The three rows of an animal lie on one line, so a
    // changed step shows up in the later rows: animal 0 gains 0.05 a level, giving x1.30 at level
    // 2, x1.60 at 8 and x1.95 at 15. Animal 6's gems go up every second level instead: 1 at level
    // 2, 4 at 7 and 7 at 14.
    const Case cases[] = {
        {0, 1, "x1.30 mating speed for all animals"},
        {0, 7, "x1.60 mating speed for all animals"},
        {0, 14, "x1.95 mating speed for all animals"},
        {1, 1, "+7.5% birth rate for all animals"},
        {1, 12, "+24.0% birth rate for all animals"},  // a level-up writes one decimal
        {1, 24, "+42.0% birth rate for all animals"},
        {2, 1, "-7.5% death rate for all animals"},
        {2, 12, "-24% death rate for all animals"},
        {2, 24, "-42% death rate for all animals"},
        {3, 1, "+9.5% sell price for all animals"},
        {3, 7, "+18.5% sell price for all animals"},
        {3, 14, "+29.0% sell price for all animals"},
        {4, 1, "-14% animal upgrade prices for all animals"},
        {4, 9, "-30% animal upgrade prices for all animals"},
        {4, 18, "-48% animal upgrade prices for all animals"},
        {5, 1, "-14% zoo improvement prices"},
        {5, 9, "-30% zoo improvement prices"},
        {5, 18, "-48% zoo improvement prices"},
        {6, 1, "+75% cash and +1 gems per trade"},
        {6, 6, "+200% cash and +4 gems per trade"},
        {6, 13, "+375% cash and +7 gems per trade"},
        {7, 1, "+75 minutes to max idle time"},
        {7, 25, "+435 minutes to max idle time"},
        {7, 49, "+795 minutes to max idle time"},
        {8, 1, "Each time an animal dies, collect 45% of its sell price in cash"},
        {8, 10, "Each time an animal dies, collect 90% of its sell price in cash"},
        {8, 19, "Each time an animal dies, collect 135% of its sell price in cash"},
        {9, 1, "Start with 30 animals when an enclosure is built"},
        {9, 5, "Start with 50 animals when an enclosure is built"},
        {9, 9, "Start with 70 animals when an enclosure is built"},
        {10, 1, "x 5 enclosure size for all animals"},
        {10, 25, "x 29 enclosure size for all animals"},
        {10, 49, "x 53 enclosure size for all animals"},
        {11, 1, "x2.2 mating speed for all animals between 6PM and 6AM"},
        {11, 7, "x3.4 mating speed for all animals between 6PM and 6AM"},
        {11, 14, "x4.8 mating speed for all animals between 6PM and 6AM"},
        {12, 1, "x18 visitor income"},
        {12, 25, "x90 visitor income"},
        {12, 49, "x162 visitor income"},
        {18, 1, "x1.18 mating rate and +6% all animal sell prices"},
        {18, 7, "x1.36 mating rate and +12% all animal sell prices"},
        {18, 14, "x1.57 mating rate and +19% all animal sell prices"},
        {19, 1, "x1.7 fossils earned when selling a zoo"},
        {19, 25, "x6.5 fossils earned when selling a zoo"},
        {19, 49, "x11.3 fossils earned when selling a zoo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " from level " + std::to_string(c.from));
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        const std::size_t s = static_cast<std::size_t>(c.k);
        OwnRareAnimal(game, c.k, c.from);
        const int price = rare.upgradeCost[s];
        // With 3 fossils over the price, what remains proves that exactly the price read before
        // the press was charged, and not the next level's higher one.
        Money::prestigePoints = price + 3;
        OpenRareAnimals(game);
        ASSERT_TRUE(game.Press(rare.upgradeButton[s]));
        EXPECT_EQ(rare.level[s], c.from + 1);
        EXPECT_EQ(Money::prestigePoints, 3);
        EXPECT_EQ(game.scene().topBar.fossilsText->text, "3");
        // Granting the animal through OwnRareAnimal counts as neither spending nor an upgrade, so
        // both totals hold this one press alone.
        EXPECT_EQ(rare.totalFossilsSpent, price);
        EXPECT_EQ(rare.rareAnimalUpgradesPurchased, 1);
        EXPECT_EQ(rare.currentBenefitString[s], c.text);
        EXPECT_EQ(rare.levelText[s]->text, "Lv " + std::to_string(c.from + 1));
        EXPECT_EQ(rare.currentBenefitText[s]->text, c.text);
        EXPECT_FALSE(rare.upgradeButton[s]->interactable);  // 3 fossils are short of any price
        // At the last level there is no next price, so the label turns to "  Max". Below it the
        // price must have grown and the label must already show the new one.
        const bool last = c.from + 1 == rare.maxLevel[s];
        if (last) {
            EXPECT_EQ(rare.upgradeCostText[s]->text, "  Max");
        } else {
            EXPECT_GT(rare.upgradeCost[s], price);
            EXPECT_EQ(rare.upgradeCostText[s]->text, " x " + NumberText::Format(rare.upgradeCost[s], "#,###0"));
        }
    }
}

TEST(RareAnimalLevelUps, TheNextPriceAfterTheFirstLevelUp) {
    struct Case { int k; int first, second; };
    // The second price is 1.2 times the first in all five rows: 10 to 12, 50 to 60, 250 to 300.
    const Case cases[] = {{0, 10, 12}, {8, 50, 60}, {12, 250, 300}, {18, 10, 12}, {19, 50, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        OwnRareAnimal(game, c.k, 1);
        // Exactly the price is on hand, so this also checks that an equal amount is enough and
        // that the count can end at 0.
        Money::prestigePoints = c.first;
        OpenRareAnimals(game);
        ASSERT_TRUE(game.Press(rare.upgradeButton[static_cast<std::size_t>(c.k)]));
        EXPECT_EQ(Money::prestigePoints, 0);
        EXPECT_EQ(rare.upgradeCost[static_cast<std::size_t>(c.k)], c.second);
    }
}

TEST(RareAnimalLevelUps, AtTheTopLevelOrAFossilShortNothingHappens) {
    using Handler = void (RareAnimals::*)();
    // fossilsShort is taken off the price. 1 leaves the player one fossil short, while -100000
    // leaves 100000 to spare, so that at the top level only the level itself can be the reason for
    // the refusal.
    struct Case { const char* why; int k; Handler handler; int level; int fossilsShort; };
    const Case cases[] = {
        {"Unicorn at 15", 0, &RareAnimals::AnimalUpgrade0, 15, -100000},
        {"Phoenix at 10", 9, &RareAnimals::AnimalUpgrade9, 10, -100000},
        {"Dragon at 50", 12, &RareAnimals::AnimalUpgrade12, 50, -100000},
        {"Unicorn a fossil short", 0, &RareAnimals::AnimalUpgrade0, 3, 1},
        {"T-Rex a fossil short", 19, &RareAnimals::AnimalUpgrade19, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        const std::size_t s = static_cast<std::size_t>(c.k);
        OwnRareAnimal(game, c.k, c.level);
        Money::prestigePoints = rare.upgradeCost[s] - c.fossilsShort;
        const int fossils = Money::prestigePoints;
        OpenRareAnimals(game);
        // The button refuses the press, and the handler is then called past it. Both need the
        // check, because the handler can be reached without the button.
        EXPECT_FALSE(game.Press(rare.upgradeButton[s]));
        (rare.*c.handler)();  // the handler itself refuses as the button does
        EXPECT_EQ(rare.level[s], c.level);
        EXPECT_EQ(Money::prestigePoints, fossils);
        EXPECT_EQ(rare.totalFossilsSpent, 0);
        EXPECT_EQ(rare.rareAnimalUpgradesPurchased, 0);
    }
    // An animal not owned cannot be levelled either.
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    Money::prestigePoints = 1000;
    rare.AnimalUpgrade5();
    // Level 1 is also the value of an animal that is not owned, so the level alone doesn't tell
    // whether an animal is owned.
    EXPECT_EQ(rare.level[5], 1);
    EXPECT_EQ(Money::prestigePoints, 1000);
}

TEST(RareAnimalLevelUps, EachRefreshesWhatItsBonusFeedsAtOnce) {
    // The count is chosen so that the rate read is not held at one of its bounds. There a level-up
    // would change nothing visible and the comparison would fail; the Griffin's death rate needs
    // 2000 animals for this, the others use 40.
    struct Case {
        const char* why;
        int k;
        int count;  // species 0's animals: rates between their bounds
        std::function<float(GameFixture&)> read;
    };
    const Case cases[] = {
        {"Unicorn: breeding interval", 0, 40, [](GameFixture& g) { return g.row(0).matingSpeed; }},
        {"Mermaid: birth rate", 1, 40, [](GameFixture& g) { return g.row(0).birthRate; }},
        {"Griffin: death rate", 2, 2000, [](GameFixture& g) { return g.row(0).deathRate; }},
        {"Alien: sell price", 3, 40, [](GameFixture& g) { return g.row(0).sellPrice; }},
        {"Cerberus: offline cap", 7, 40, [](GameFixture&) { return static_cast<float>(Build::maxIdleTime); }},
        {"Big Foot: capacity", 10, 40, [](GameFixture& g) { return static_cast<float>(g.row(0).maxCount); }},
        {"Werewolf at night: breeding interval", 11, 40, [](GameFixture& g) { return g.row(0).matingSpeed; }},
        {"Dragon: visitor income", 12, 40, [](GameFixture&) { return Visitors::visitorIncomeTotal; }},
        {"Pigasus: breeding interval", 18, 40, [](GameFixture& g) { return g.row(0).matingSpeed; }},
        {"Pigasus: sell price", 18, 40, [](GameFixture& g) { return g.row(0).sellPrice; }},
    };
    ZoneGuard zone("UTC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        // 22:00 lies inside the Werewolf's hours. By day its level-up would leave the breeding
        // interval as it was.
        game.clock().SetNowUtc(Utc(2026, 3, 2, 22, 0, 0));
        OwnRareAnimal(game, c.k, 2);
        Money::prestigePoints = 1000;
        OpenRareAnimals(game);
        game.SetCount(0, c.count);
        // The intervals are brought up to date before the first reading, so that the difference
        // found after the press comes from the level-up and not from a late recalculation.
        game.scene().boosts->MatingSpeedCalc();
        const float before = c.read(game);
        ASSERT_TRUE(game.Press(game.scene().rareAnimals->upgradeButton[static_cast<std::size_t>(c.k)]));
        EXPECT_NE(c.read(game), before) << "no frame has run: the handler refreshed it";
        // Cerberus at level 3: 3600 + 2 x 900 s over the 7200 s cap.
        if (c.k == 7) { EXPECT_EQ(Build::maxIdleTime, 12600); }
    }
}

TEST(RareAnimalLevelUps, ALevelUpCanUnlockFossilsSpentAchievements) {
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    OwnRareAnimal(game, 12, 1);
    // 250 is animal 12's price at level 1. Spending it in one press passes the marks at 50 and 200
    // together and stays below 500, so one level-up must be able to unlock more than one
    // achievement.
    Money::prestigePoints = 250;
    OpenRareAnimals(game);
    ASSERT_TRUE(game.Press(rare.upgradeButton[12]));
    EXPECT_EQ(rare.totalFossilsSpent, 250);
    EXPECT_TRUE(Achievements::achievementFossilsSpent1);   // 50
    EXPECT_TRUE(Achievements::achievementFossilsSpent2);   // 200
    EXPECT_FALSE(Achievements::achievementFossilsSpent3);  // 500
}

TEST(RareAnimalLevelUps, TheNightBonusFollowsTheLocalHour) {
    struct Case {
        const char* why;
        const char* zone;
        DateTime utc;
        bool atStart, after50s;
    };
    // Times 30 s before a change of hours put the first check on one side and the check 50 s later
    // on the other, 05:59:30 and 06:00:20 for example. The zone rows need the offset in force on
    // that date: 04:30 UTC is 06:30 in Berlin's summer time and so day, while the winter offset
    // would make it 05:30 and still night.
    const Case cases[] = {
        {"dawn", "UTC", Utc(2026, 3, 2, 5, 59, 30), true, false},
        {"dusk", "UTC", Utc(2026, 3, 2, 17, 59, 30), false, true},
        {"noon", "UTC", Utc(2026, 3, 2, 12, 0, 0), false, false},
        {"before midnight", "UTC", Utc(2026, 3, 2, 23, 59, 30), true, true},
        {"Berlin, dawn after the clocks go forward (05:59:30 CEST)", "Europe/Berlin", Utc(2026, 3, 29, 3, 59, 30), true,
         false},
        {"Berlin, 06:30 CEST, an hour after dawn by winter time", "Europe/Berlin", Utc(2026, 3, 29, 4, 30, 0), false,
         false},
        {"Berlin, dawn after the clocks go back (05:59:30 CET)", "Europe/Berlin", Utc(2026, 10, 25, 4, 59, 30), true,
         false},
        {"Berlin, dusk after the clocks go back (17:59:30 CET)", "Europe/Berlin", Utc(2026, 10, 25, 16, 59, 30), false,
         true},
        {"New York, dawn after the clocks go forward (05:59:30 EDT)", "America/New_York", Utc(2026, 3, 8, 9, 59, 30),
         true, false},
        {"Lord Howe, dawn after its half hour forward (05:59:30 +11)", "Australia/Lord_Howe",
         Utc(2026, 10, 3, 18, 59, 30), true, false},
    };
    ZoneGuard zone("UTC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The zone is switched before the game is built and the Werewolf granted, since the first
        // check already turns UTC into the local hour.
        zone.Switch(c.zone);
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        game.clock().SetNowUtc(c.utc);
        OwnRareAnimal(game, 11, 3);  // night value 2.4; the loop's first check comes at once
        // By day the benefit is 1.0, a multiplier that changes nothing. At night level 3 gives
        // 2.4, from 2.2 at level 2 plus 0.2 a level.
        EXPECT_FLOAT_EQ(rare.currentBenefit[11], c.atStart ? 2.4f : 1.0f);
        EXPECT_EQ(rare.werewolfBonusObject->activeSelf(), c.atStart);
        if (c.atStart) { EXPECT_EQ(rare.werewolfBonusText->text, "Mating x2.4"); }
        game.Advance(50.0);
        EXPECT_FLOAT_EQ(rare.currentBenefit[11], c.after50s ? 2.4f : 1.0f);
        EXPECT_EQ(rare.werewolfBonusObject->activeSelf(), c.after50s);
        // The owned list keeps telling the night value, day or night.
        EXPECT_EQ(rare.currentBenefitString[11], std::string("x2.4") + kNight);
    }
}

TEST(RareAnimalLevelUps, AWerewolfLevelUpAtNoonThenItsBadgeAtNight) {
    ZoneGuard zone("UTC");
    GameFixture game;
    app::Scene& scene = game.scene();
    RareAnimals& rare = *scene.rareAnimals;
    WerewolfListAt(game, Utc(2026, 3, 2, 12, 0, 0), 50);
    // At noon the level-up writes the new night value into the texts while the bonus in force
    // stays 1.0. The text and currentBenefit are separate values for this animal and may differ.
    ASSERT_TRUE(game.Press(rare.upgradeButton[11]));
    EXPECT_EQ(rare.currentBenefitString[11], std::string("x2.2") + kNight);
    EXPECT_EQ(rare.currentBenefitText[11]->text, std::string("x2.2") + kNight);
    EXPECT_FLOAT_EQ(rare.currentBenefit[11], 1.0f);  // the restarted loop: day
    EXPECT_FALSE(rare.werewolfBonusObject->activeSelf());

    game.clock().SetNowUtc(Utc(2026, 3, 2, 22, 0, 0));
    // Moving the clock alone changes nothing: the loop sees the new hour at its next check, 50 s
    // after the level-up restarted it.
    game.Advance(50.0);
    EXPECT_FLOAT_EQ(rare.currentBenefit[11], 2.2f);
    EXPECT_TRUE(scene.werewolfBadge.badge->ActiveInHierarchy());
    EXPECT_EQ(rare.werewolfBonusText->text, "Mating x2.2");
    ASSERT_TRUE(game.Press(scene.werewolfBadge.badgeButton));
    EXPECT_TRUE(scene.werewolfBadge.toolTip->ActiveInHierarchy());
    EXPECT_EQ(rare.werewolfBonusToolTipText->text, "Werewolf active, mating rate x2.2");
    ASSERT_TRUE(game.Press(scene.werewolfBadge.toolTipButton));
    EXPECT_FALSE(scene.werewolfBadge.toolTip->ActiveInHierarchy());
}

TEST(RareAnimalLevelUps, RestartsLeaveOneNightBonusLoop) {
    ZoneGuard zone("UTC");
    GameFixture game;
    app::Scene& scene = game.scene();
    RareAnimals& rare = *scene.rareAnimals;
    WerewolfListAt(game, Utc(2026, 3, 2, 17, 58, 50), 100000);
    const platform::Scheduler& scheduler = game.engine().scheduler();
    // The count goes by owner and routine name. It is needed beside the timing below, because a
    // loop left from the first start would check at 17:59:40, still day, and not show in the bonus
    // by then.
    ASSERT_EQ(scheduler.RunningCount(&rare, "WerewolfRoutine"), 1u);
    // Restarts 0 s, 20 s and 40 s after 17:58:50: a level-up, a purchase, a level-up.
    ASSERT_TRUE(game.Press(rare.upgradeButton[11]));
    game.Advance(20.0);
    ASSERT_TRUE(game.Press(scene.rareAnimalsPanel.pickButton));
    // The purchase draws new offers, so its three draws are scripted to keep the run the same each
    // time.
    game.random().Push({0, 0, 0});
    ASSERT_TRUE(game.Press(rare.pickRareAnimalPurchaseButton[0]));
    ASSERT_TRUE(game.Press(scene.rareAnimalsPanel.detailCloseButton));  // its burst stops
    game.Advance(20.0);
    ASSERT_TRUE(game.Press(rare.upgradeButton[11]));
    EXPECT_EQ(scheduler.RunningCount(&rare, "WerewolfRoutine"), 1u);
    // Only the last start checks again, 50 s after it (18:00:20); a loop left from the second
    // start would have switched the bonus on at 18:00:00.
    game.Advance(45.0);
    // It is 18:00:15 here, past dusk, but the last start was at 17:59:30 and its next check is
    // still 5 s away. Ten seconds later, at 18:00:25, that check has been made and two level-ups
    // from level 1 give 2.4.
    EXPECT_FLOAT_EQ(rare.currentBenefit[11], 1.0f);
    game.Advance(10.0);
    EXPECT_FLOAT_EQ(rare.currentBenefit[11], 2.4f);
}

TEST(RareAnimalLevelUps, ANewGameStopsTheNightBonusAndHidesItsBadge) {
    ZoneGuard zone("UTC");
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    game.clock().SetNowUtc(Utc(2026, 3, 2, 22, 0, 0));
    OwnRareAnimal(game, 11, 2);
    ASSERT_TRUE(rare.werewolfBonusObject->activeSelf());
    ASSERT_TRUE(rare.IsRoutineRunning("WerewolfRoutine"));
    game.scene().saveLoad->Reset();
    // The clock still says 22:00, so the bonus is gone because of the reset and not because day
    // has come. The loop, the badge, the multiplier and the level each have to be put back.
    EXPECT_FALSE(rare.IsRoutineRunning("WerewolfRoutine"));
    EXPECT_FALSE(rare.werewolfBonusObject->activeSelf());
    EXPECT_FLOAT_EQ(rare.currentBenefit[11], 1.0f);
    EXPECT_EQ(rare.level[11], 1);
}
