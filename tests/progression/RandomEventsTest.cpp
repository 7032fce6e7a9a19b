// The random events: the cycle's checks and waits, the choice of a mating season, a disease
// outbreak or an escaped animal from scripted draws, each event's effect on its species' rates and
// its end, and the toast that announces it. The zoo's breeding loops are stopped, so that every
// draw goes to the events; a draw not scripted is 100, which wins no check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "app/Scene.h"
#include "interface/Help.h"
#include "platform/DateTime.h"
#include "progression/Events.h"
#include "progression/RandomEventsSupport.h"
#include "progression/Boosts.h"
#include "simulation/ItemManager.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using platform::DateTime;
using testing_support::GameFixture;
using namespace events_support;

TEST(EventCycle, ChecksComeOnTheirWaits) {
    struct Case {
        const char* why;
        int species;
        bool eventDue, escapeDue, pending;
        std::vector<double> drawTimes;  // seconds after the cycle started, over 70 s
    };
    const Case cases[] = {
        {"event check due and lost, no escape before 5 species: 53 s cycles", 4, true, true, false, {11.0, 64.0}},
        {"event check not due, escape check due: 51 s cycles", 5, false, true, false, {11.0, 62.0}},
        {"both due and lost: the escape check 2 s after the event check", 5, true, true, false,
         {11.0, 13.0, 64.0, 66.0}},
        {"3 species: the event check", 3, true, false, false, {11.0, 64.0}},
        {"24 species: the event check", 24, true, false, false, {11.0, 64.0}},
        {"2 species: no event check", 2, true, false, false, {}},
        {"25 species: no event check", 25, true, false, false, {}},
        {"within 24 hours of the last find: no escape check", 6, false, false, false, {}},
        {"an escaped animal waiting: no escape check", 6, false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, c.species));
        SetDue(game, c.eventDue, c.escapeDue);
        game.scene().events->escapeAnimalBool = c.pending;
        EXPECT_EQ(DrawTimes(game, 70.0), c.drawTimes);
    }
}

TEST(EventCycle, RunsOnceThoughStartedAgain) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 5));
    SetDue(game, true, true);
    game.scene().events->EventStarter();  // already running: no second loop
    EXPECT_EQ(DrawTimes(game, 14.0), (std::vector<double>{11.0, 13.0}));
    // The catch-up's stop and start begin the cycle anew.
    Events& e = *game.scene().events;
    e.EventStopper();
    e.EventStarter();
    EXPECT_EQ(DrawTimes(game, 12.0), (std::vector<double>{11.0}));
}

TEST(EventCycle, TheDrawsChooseTheEvent) {
    struct Case {
        const char* why;
        int species;
        std::vector<int> draws;  // event roll, kind roll, species
        Kind kind;
        int target;
    };
    const Case cases[] = {
        {"roll 27 loses", 3, {27}, Kind::None, 0},
        {"roll 26 wins; kind 21: mating season", 3, {26, 21, 2}, Kind::Mating, 2},
        {"roll 0 wins; kind 100: mating season", 3, {0, 100, 0}, Kind::Mating, 0},
        {"kind 20: disease outbreak", 3, {26, 20, 1}, Kind::Outbreak, 1},
        {"kind 0: disease outbreak", 24, {5, 0, 23}, Kind::Outbreak, 23},
        {"the species drawn among all owned", 24, {5, 50, 30}, Kind::Mating, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, c.species));
        SetDue(game, true, false);
        const DateTime before = Events::eventStartTime;
        for (int d : c.draws) game.random().queue.push_back(d);
        game.Advance(11.5);
        const Events& e = *game.scene().events;
        EXPECT_EQ(e.randomPercent3, c.draws[0]);
        if (c.kind == Kind::None) {
            EXPECT_EQ(Events::eventStartTime, before);
            EXPECT_FALSE(e.IsRoutineRunning("EventTimer"));
            for (int k = 0; k < c.species; ++k) EXPECT_EQ(game.row(k).birthRateEventBoost, 0.0f);
            continue;
        }
        EXPECT_GT(Events::eventStartTime, before);
        EXPECT_EQ(e.randomAnimal, c.target);
        EXPECT_EQ(e.animalNameBoost, game.row(c.target).animalName);
        ExpectEventOn(game, c.kind, c.target);
    }
}

TEST(EventCycle, TheToastAnnouncesTheEvent) {
    struct Case {
        Kind kind;
        int kindRoll;
        const char* title;
        const char* description;  // around the species' name
        const char* after;
    };
    const Case cases[] = {
        {Kind::Mating, 80, "Mating Season", "Love is in the air, ", " birth rate is increased by 5% for 2 minutes!"},
        {Kind::Outbreak, 3, "Disease Outbreak", "Disease is spreading, ", " death rate is increased by 5% for 2 minutes!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 4));
        SetDue(game, true, false);
        // The achievement checks and their toasts stopped: the banner is the event's alone.
        game.scene().achievements->StopAllRoutines();
        game.random().Push({10, c.kindRoll, 3});
        game.Advance(11.5);
        const Achievements& a = *game.scene().achievements;
        EXPECT_EQ(a.achievementTitleDisplay->text, c.title);
        EXPECT_EQ(a.achievementDescriptionDisplay->text,
                  std::string(c.description) + game.row(3).animalName + c.after);
        EXPECT_EQ(a.myImageComponent->sprite, game.scene().boosts->animalSprite[3]);
        EXPECT_EQ(game.row(3).birthRateEventBoostDisplay->text, c.kind == Kind::Mating ? "+ 5 %" : "+ 0 %");
        EXPECT_EQ(game.row(3).deathRateEventBoostDisplay->text, c.kind == Kind::Mating ? "+ 0 %" : "+ 5 %");
        // The toast runs on the events' component; it waits for the mascot's lock, then slides in.
        EXPECT_TRUE(game.scene().events->IsRoutineRunning("AchievementDisplay"));
        EXPECT_EQ(game.scene().achievementDisplay.toast->activeSelf(), !Help::helpActive);
        Help::helpActive = false;
        game.Advance(2.1);
        EXPECT_TRUE(game.scene().achievementDisplay.toast->activeSelf());
        // Dismissing the achievements' toasts leaves the event's running.
        game.scene().achievements->AchievementDisplayStopBegin();
        EXPECT_TRUE(game.scene().events->IsRoutineRunning("AchievementDisplay"));
    }
}

TEST(EventCycle, EventsAreFourMinutesApartCountedFromTheLastStart) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 5));
    Events& e = *game.scene().events;
    e.escapedAnimalLastTime = DateTime::Now();  // no escape check
    Events::eventStartTime = DateTime::Now().AddMinutes(-3.0).AddSeconds(-40.0);
    // 11 s in: 3:51 since the last start, not due; 62 s in: 4:42, due.
    EXPECT_EQ(DrawTimes(game, 63.0), (std::vector<double>{62.0}));
}

TEST(EventCycle, AnEscapedAnimalCountsAsAnEventStart) {
    GameFixture game;
    ASSERT_NO_FATAL_FAILURE(QuietZoo(game, 5));
    SetDue(game, false, true);
    game.random().Push({69, 3, 1});
    game.Advance(11.5);
    ASSERT_TRUE(game.scene().events->escapeAnimalBool);
    EXPECT_GT(Events::eventStartTime, DateTime::Now().AddSeconds(-1.0));
    // The next 4 minutes bring no event check.
    EXPECT_EQ(DrawTimes(game, 230.0), (std::vector<double>{}));
}
