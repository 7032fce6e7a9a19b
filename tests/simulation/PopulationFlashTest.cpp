// The population label's flashes through the breeding tick: which colour each tick shows and for
// how long, overlapping flashes, the Shinigami colour, and a stop of the flashes (as every return
// to the game makes) giving the standard colour back at once.
#include <gtest/gtest.h>

#include "app/Scene.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "simulation/ItemManager.h"
#include "simulation/TextColorChanger.h"
#include "support/GameFixture.h"

using testing_support::GameFixture;

namespace {

enum class Shown { Standard, Born, Dead, Shinigami };

// A game whose own draws change nothing (every breeding draw is 100, no events or gifts), with
// room for species 0's animals.
void QuietGame(GameFixture& game) {
    game.random().fallback = 100;
    game.scene().events->EventStopper();
    game.scene().events->GiftEventStopper();
    game.ClearLastingBonuses();
    game.row(0).maxCount = 1000;
}

// One breeding tick of species 0 on `draw`, from `count` animals and the death-chance event bonus
// given (their chances from the formula: 180 animals breed at 60 % and die at 16.22 %; 10 with a
// bonus of 59 die above 40 % even once one has died).
struct TickOf {
    int count;
    float deathEvent;
    int draw;
};
constexpr TickOf kBirth{180, 0.0f, 40};
constexpr TickOf kDeath{10, 59.0f, 40};
constexpr TickOf kBothAboveTheDraw{180, 0.0f, 10};
constexpr TickOf kNeither{180, 0.0f, 99};

void Tick(GameFixture& game, const TickOf& t) {
    ItemManager& row = game.row(0);
    row.deathRateEventBoost = t.deathEvent;
    game.SetCount(0, t.count);
    game.random().Push({t.draw});
    row.BirthDeath();
}

Shown ColourOf(GameFixture& game) {
    const TextColorChanger& f = *game.row(0).textColorChanger;
    const platform::Color c = game.rowView(0).count->color;
    if (c == f.born) return Shown::Born;
    if (c == f.shinigami) return Shown::Shinigami;
    if (c == f.dead) return Shown::Dead;
    EXPECT_EQ(c, f.standard) << "a colour of no flash";
    return Shown::Standard;
}

}  // namespace

TEST(PopulationFlash, EachTickFlashesItsColourForHalfASecond) {
    struct Case {
        const char* why;
        TickOf tick;
        bool shinigami;
        Shown shown;
    };
    const Case cases[] = {
        {"a birth", kBirth, false, Shown::Born},
        {"a death", kDeath, false, Shown::Dead},
        {"both chances above the draw: a death counted, no birth step", kBothAboveTheDraw, false, Shown::Dead},
        {"a death with Shinigami owned", kDeath, true, Shown::Shinigami},
        {"a birth with Shinigami owned", kBirth, true, Shown::Born},
        {"no step, nothing counted", kNeither, false, Shown::Standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        QuietGame(game);
        game.scene().rareAnimals->animalUnlockedBool[8] = c.shinigami;
        ASSERT_EQ(ColourOf(game), Shown::Standard);
        Tick(game, c.tick);
        EXPECT_EQ(ColourOf(game), c.shown);
        game.Advance(0.45);
        EXPECT_EQ(ColourOf(game), c.shown);
        game.Advance(0.1);
        EXPECT_EQ(ColourOf(game), Shown::Standard);
    }
}

TEST(PopulationFlash, OverlappingFlashesEndWithTheFirst) {
    GameFixture game;
    QuietGame(game);
    Tick(game, kBirth);  // a birth at 0 s
    EXPECT_EQ(ColourOf(game), Shown::Born);
    game.Advance(0.3);
    Tick(game, kDeath);  // a counted death at 0.3 s
    EXPECT_EQ(ColourOf(game), Shown::Dead);
    game.Advance(0.15);
    EXPECT_EQ(ColourOf(game), Shown::Dead);
    game.Advance(0.1);  // the birth's flash ends at 0.5 s
    EXPECT_EQ(ColourOf(game), Shown::Standard);
    game.Advance(0.4);  // the death's ends at 0.8 s and changes nothing
    EXPECT_EQ(ColourOf(game), Shown::Standard);
}

TEST(PopulationFlash, AStopGivesTheStandardColourBack) {
    {
        SCOPED_TRACE("a return to the game in the middle of a tick's flash");
        GameFixture game;
        QuietGame(game);
        Tick(game, kDeath);
        ASSERT_EQ(ColourOf(game), Shown::Dead);
        game.Pause();
        game.Resume();
        EXPECT_EQ(ColourOf(game), Shown::Standard);
        game.Advance(0.6);  // the tick's flash runs to its end
        EXPECT_EQ(ColourOf(game), Shown::Standard);
    }
    {
        SCOPED_TRACE("flashes started by name on the label");
        GameFixture game;
        QuietGame(game);
        TextColorChanger& f = *game.row(0).textColorChanger;
        f.StartRoutine("textColorChangerBorn");
        ASSERT_EQ(ColourOf(game), Shown::Born);
        f.StartRoutine("textColorChangerDead");
        ASSERT_EQ(ColourOf(game), Shown::Dead);
        f.TextColorChangerStop();
        EXPECT_FALSE(f.IsRoutineRunning("textColorChangerBorn"));
        EXPECT_FALSE(f.IsRoutineRunning("textColorChangerDead"));
        EXPECT_EQ(ColourOf(game), Shown::Standard);
    }
}

TEST(PopulationFlash, TheLabelAndItsColoursComeFromTheScene) {
    GameFixture game;
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const TextColorChanger& f = *game.row(k).textColorChanger;
        EXPECT_EQ(f.popText, game.rowView(k).count);
        EXPECT_EQ(f.standard, game.rowView(k).count->color);
        EXPECT_NE(f.born, f.standard);
        EXPECT_NE(f.dead, f.standard);
        EXPECT_NE(f.shinigami, f.dead);
    }
}
