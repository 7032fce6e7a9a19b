// The drawn zoo: each species' pictures by population within the shown range, the scenery of the
// bought improvements in order, the petting zoo and the entertainer, the gate, the rare animals,
// the tap targets, the skins of the animations, the glide and the battery saver; and what a load,
// a sale and a new game leave of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interface/Help.h"
#include "interface/UIManager.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "persistence/SaveLoad.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/Build.h"
#include "simulation/IntSelect.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/OpenZoo.h"
#include "simulation/Stats.h"
#include "simulation/UIUpdates.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// Drives whole games through GameFixture and reads the drawn zoo back, with pictures and scenery
// turned into strings of 0 and 1 so that one comparison covers a whole row. Tests put the game in
// a state, through its buttons or by writing fields directly, and then call a UIUpdates refresh or
// let enough time pass for a running loop to redraw. Direct writes bypass the purchase code, so a
// redraw has to follow them before the pictures are checked. Much of the state is static and
// shared between objects, so cases that must not see each other's leftovers each build their own
// fixture.
constexpr int kPigasus = 18, kTRex = 19;

// The view is const but the pointers in it lead to mutable objects, which is how tests below can
// still write a sprite or a position through it.
const app::BackgroundView& Zoo(GameFixture& game) { return game.scene().background; }
UIUpdates& Refresher(GameFixture& game) { return *game.scene().uiUpdates; }

// Which of species s's three pictures show, as "small medium large" flags ("100" = the small one).
std::string Sizes(GameFixture& game, int s) {
    std::string shown;
    // Digits follow the order of the species' picture list, and at() rejects a species outside the
    // table instead of reading past its end.
    for (const platform::ScreenObject* picture : Zoo(game).animalImage.at(static_cast<std::size_t>(s)))
        shown += picture->activeSelf() ? '1' : '0';
    return shown;
}

// One digit for each scenery piece in table order: "1100000000000" means that just the first two
// of 13 show. Comparing the whole string also pins the number of pieces.
std::string SceneryShown(GameFixture& game) {
    std::string shown;
    for (const platform::ScreenObject* piece : Zoo(game).scenery) shown += piece->activeSelf() ? '1' : '0';
    return shown;
}

// The reference is writable: a test that sets count through it skips the buy button and has to
// call the matching refresh itself.
Build& Improvement(GameFixture& game, int k) { return *game.scene().improvements.builds.at(static_cast<std::size_t>(k)); }

// Improvements 0 to n - 1 bought once each through their buttons, with cash to spare.
void BuyImprovements(GameFixture& game, int n) {
    // Opening the zoo costs money, so the cash must be there before the press on the sign.
    Money::cash = 1e30f;
    // Needs a zoo that is still closed, since the sign cannot be pressed a second time. A failed
    // ASSERT here leaves just this helper; the calling test carries on.
    ASSERT_TRUE(game.PressOpenZoo());
    platform::Button* panel = game.scene().bottomBar.improvementsButton;
    // The buy buttons have to be showing to take a press, so the panel is opened first, unless it
    // is open already.
    if (!UIManager::improvementsOpen) ASSERT_TRUE(game.Press(panel));
    for (int k = 0; k < n; ++k) {
        // Refilled before each purchase, so what the earlier improvements cost cannot stop a later
        // one.
        Money::cash = 1e30f;
        ASSERT_TRUE(game.Press(game.scene().improvements.buyButtons.at(static_cast<std::size_t>(k)))) << "improvement " << k;
    }
}

}  // namespace

// The pictures add up rather than replace each other: the small one shows from 1 animal, the
// medium joins it at 100 and the large at 1000.
TEST(ZooBackground, PicturesFollowThePopulationThresholds) {
    struct Case {
        int count;
        const char* sizes;
    };
    // The pairs 99/100 and 999/1000 sit on both sides of a threshold, so an off-by-one in either
    // comparison fails.
    const Case cases[] = {{0, "000"}, {1, "100"}, {99, "100"}, {100, "110"}, {999, "110"}, {1000, "111"}};
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        game.SetCount(3, c.count);
        // The loop may be anywhere in its 2 s wait, and the extra 0.05 s makes sure that a pass
        // falls inside this step.
        game.Advance(2.05);  // one pass of the 2 s loop
        EXPECT_EQ(Sizes(game, 3), c.sizes);
    }
}

// The loop works in blocks of five species, and a block is refreshed once the owned count reaches
// its first index. With 5 owned, the species owned are 0 to 4, yet 5 to 9 are refreshed too.
TEST(ZooBackground, TheLoopRefreshesOnlyTheBlocksTheOwnedCountReaches) {
    struct Case {
        int owned;
        bool fiveToNineRefreshed, thirtyFiveOnRefreshed;
    };
    const Case cases[] = {{4, false, false}, {5, true, false}, {34, true, false}, {35, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        // A fresh game for each case keeps the pictures hidden at first, so "000" can be read as
        // "this block was not refreshed".
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        Stats::speciesOwned = c.owned;
        // 150 animals call for two pictures, so a refreshed species must read "110". The four
        // species are the first and last of their blocks, which checks both edges.
        for (int s : {5, 9, 35, 39}) game.row(s).count = 150;
        game.Advance(2.05);
        EXPECT_EQ(Sizes(game, 5), c.fiveToNineRefreshed ? "110" : "000");
        EXPECT_EQ(Sizes(game, 9), c.fiveToNineRefreshed ? "110" : "000");
        EXPECT_EQ(Sizes(game, 35), c.thirtyFiveOnRefreshed ? "110" : "000");
        EXPECT_EQ(Sizes(game, 39), c.thirtyFiveOnRefreshed ? "110" : "000");
    }
}

TEST(ZooBackground, ClearingHidesTheBlocksTheOwnedCountReaches) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    // Everything is switched on first, so a species that the clearing skips stands out as "111".
    for (const auto& pictures : Zoo(game).animalImage)
        for (platform::ScreenObject* picture : pictures) picture->SetActive(true);
    // With 14 owned, the last owned species is 13, yet 14 must clear as well because its block
    // goes as a whole. The next block needs 15 and stays.
    Stats::speciesOwned = 14;
    Refresher(game).ZooBGClearAnimals();
    EXPECT_EQ(Sizes(game, 0), "000");
    EXPECT_EQ(Sizes(game, 9), "000");   // species 0 to 9 always
    EXPECT_EQ(Sizes(game, 14), "000");  // 10 to 14 from 10 owned
    EXPECT_EQ(Sizes(game, 15), "111");  // 15 to 19 only from 15
    EXPECT_EQ(Sizes(game, 39), "111");
}

// Pieces and improvements do not match one to one: the first four purchases give three pieces,
// eight give six, and twenty give all thirteen.
TEST(ZooBackground, SceneryShowsTheBoughtPrefixOfItsTable) {
    struct Case {
        const char* why;
        int bought;  // improvements 0 to bought - 1
        const char* shown;
    };
    const Case cases[] = {
        {"none", 0, "0000000000000"},
        {"bathroom, drinks and burgers, not yet the entertainer", 4, "1110000000000"},
        {"through the petting zoo", 8, "1111110000000"},
        {"through the robot monkey", 20, "1111111111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        // Runs even for zero purchases, so the "none" case has an open zoo with its panel showing,
        // not a closed one.
        BuyImprovements(game, c.bought);
        EXPECT_EQ(SceneryShown(game), c.shown);
    }
}

TEST(ZooBackground, SceneryStopsAtTheFirstImprovementNotOwned) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    // Improvement 5 lies beyond the gap at 2. Owning it must not add a piece, because the walk
    // over the scenery table ends at the first improvement without a count.
    for (int k : {0, 1, 5}) Improvement(game, k).count = 1;  // burgers (2) not owned
    Refresher(game).BGZooImagesCheck();
    EXPECT_EQ(SceneryShown(game), "1100000000000");
}

// Three rules apply in order: without the improvement the image is left alone, an active sheep
// beats the chosen costume, and a costume that is not recognised falls back to the sheep.
TEST(ZooBackground, TheEntertainerWearsTheChosenCostume) {
    struct Case {
        const char* costume;
        bool sheepActive;
        bool owned;
        const char* sprite;
    };
    const Case cases[] = {
        {"Tiger", false, true, "emoji:🐯"},   {"Bear", false, true, "emoji:🐻"},
        {"Fox", false, true, "emoji:🦊"},     {"Deer", false, true, "emoji:🐑"},  // any other value: the sheep
        {"Tiger", true, true, "emoji:🐑"},    {"Tiger", false, false, "unchanged"},
    };
    for (const Case& c : cases) {
        // The label includes the two flags because the costume alone does not identify a case:
        // "Tiger" appears three times.
        SCOPED_TRACE(std::string(c.costume) + (c.sheepActive ? " with the sheep on" : "") + (c.owned ? "" : " not owned"));
        GameFixture game;
        Help& help = *game.scene().help;
        // A marker that no costume produces, so the case without the entertainer can prove that
        // the refresh did not write to the image.
        Zoo(game).entertainerImage->sprite = "unchanged";
        Help::costumeChoice = c.costume;
        help.entertainerSheepActive = c.sheepActive;
        Improvement(game, 4).count = c.owned ? 1 : 0;
        Refresher(game).EntertainerBGImageChange();
        EXPECT_EQ(Zoo(game).entertainerImage->sprite, c.sprite);
    }
}

TEST(ZooBackground, ThePettingZooShowsTheAnsweredAnimalOrItsOwnIcon) {
    struct Case {
        bool answered, llama;
        int expected;  // 0 the petting zoo's icon, 1 the llama, 2 the sheep
    };
    // The first case has the llama picked but the question unanswered, and expects the icon: the
    // pick counts only once the answer is in.
    for (const Case& c : {Case{false, true, 0}, Case{true, true, 1}, Case{true, false, 2}}) {
        // The label is the two flags as digits, so "10" is answered with the sheep.
        SCOPED_TRACE(std::to_string(c.answered) + std::to_string(c.llama));
        GameFixture game;
        Help& help = *game.scene().help;
        Help::comment4Shown = c.answered;
        Help::llamaPicked = c.llama;
        Refresher(game).ChangeBGPettingZooImage();
        // The expected sprites come from Help itself, so changing the artwork does not break the
        // test. Index 7 is the petting zoo among the improvements.
        const std::string expected = c.expected == 0   ? help.originalImprovementSprites.at(7)
                                     : c.expected == 1 ? help.pettingZooLlama
                                                       : help.pettingZooSheep;
        EXPECT_EQ(Zoo(game).pettingZooImage->sprite, expected);
    }
}

TEST(ZooBackground, TheGateClosesTheZooUntilItOpens) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    EXPECT_TRUE(Zoo(game).gate->activeSelf());
    Money::cash = 1e6f;
    ASSERT_TRUE(game.PressOpenZoo());
    EXPECT_TRUE(OpenZoo::zooIsOpen);
    // The test lets no time pass of its own between the press and this check, so the gate cannot
    // be left for a later pass of the loop.
    EXPECT_FALSE(Zoo(game).gate->activeSelf());
}

TEST(ZooBackground, OwnedRareAnimalsShowAndTheLoopNeverHidesOne) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    game.Advance(2.05);
    // Every game owns Pigasus and the T-Rex.
    EXPECT_TRUE(Zoo(game).rareAnimalImage[kPigasus]->activeSelf());
    EXPECT_TRUE(Zoo(game).rareAnimalImage[kTRex]->activeSelf());
    EXPECT_FALSE(Zoo(game).rareAnimalImage[0]->activeSelf());
    RareAnimals& rare = *game.scene().rareAnimals;
    // Only the ownership flag changes here; the picture follows when the loop next reads it.
    rare.animalUnlockedBool[0] = true;
    game.Advance(2.05);
    EXPECT_TRUE(Zoo(game).rareAnimalImage[0]->activeSelf());
    // Separates the two redraws. Code that takes a rare animal away must run RareAnimalBGFunction,
    // because waiting for the loop leaves the picture standing.
    rare.animalUnlockedBool[0] = false;
    game.Advance(2.05);
    EXPECT_TRUE(Zoo(game).rareAnimalImage[0]->activeSelf()) << "the loop only shows";
    Refresher(game).RareAnimalBGFunction();
    EXPECT_FALSE(Zoo(game).rareAnimalImage[0]->activeSelf()) << "the refresh shows exactly the owned ones";
}

TEST(ZooBackground, ATapTargetShowsForEachOwnedSpeciesAndOpensItsDetail) {
    GameFixture game;
    ASSERT_TRUE(game.GrowZoo(3));
    const app::BackgroundView& zoo = Zoo(game);
    // The button's owner is the object that is shown or hidden. With three species owned, targets
    // 0 to 2 are on and 3 to 39 are off.
    for (int k = 0; k < 40; ++k) EXPECT_EQ(zoo.animalButton[k]->owner()->activeSelf(), k < 3) << "species " << k;
    ASSERT_TRUE(game.Press(zoo.animalButton[2]));
    EXPECT_EQ(AnimalUpgradeSelector::toolTipInt, 2);
    EXPECT_TRUE(UIManager::animalDetailPanelBool);
    EXPECT_FALSE(game.Press(zoo.animalButton[3])) << "species 3 is not owned";
}

TEST(ZooBackground, EachSpeciesAnimatesInItsSkinTier) {
    struct Case {
        int tier;
        const char* badge;
    };
    const Case cases[] = {{0, ""}, {1, "emoji:💠"}, {2, "emoji:🔮"}, {3, "emoji:👑"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        GameFixture game;
        Events& events = *game.scene().events;
        // The position in this array is the skin tier, 0 for standard up to 3 for legendary, so
        // its order must match the values stored in animalSpeciesInt.
        const Events::Controllers* tables[] = {&events.animalControllers, &events.animalControllersRare,
                                               &events.animalControllersEpic, &events.animalControllersLegendary};
        constexpr int s = 11;
        game.scene().species->animalSpeciesInt[s] = c.tier;
        // Writing the tier changes no picture by itself; this call carries it over to the
        // animators, sprites, tints and badges.
        Refresher(game).ReplaceBGAnimatorsSpecies();
        const Species::Look look = Species::TierLook(s, c.tier);
        for (int e = 0; e < 3; ++e) {
            // Animators lie in one flat list, three to a species: species 11 has entries 33 to 35,
            // and species 12 starts at 36.
            const platform::Animator* animator = Refresher(game).animalBGAnimator[3 * s + e];
            // Compares pointers, so the animator has to use the very controller held in the Events
            // table for this tier.
            EXPECT_EQ(animator->controller(), (*tables[c.tier])[s].get()) << "entry " << e;
            const platform::ScreenObject* picture = Zoo(game).animalImage[s][static_cast<std::size_t>(e)];
            EXPECT_EQ(picture->image()->sprite, look.sprite);
            EXPECT_EQ(picture->image()->color().r, look.tint.r);
            EXPECT_EQ(picture->image()->color().b, look.tint.b);
            // The badge is the picture's first child, so a child added in front of it would be
            // checked in its place.
            const platform::ScreenObject* badge = picture->children().front().get();
            EXPECT_EQ(badge->activeSelf(), c.tier > 0);
            EXPECT_EQ(badge->image()->sprite, c.badge);
        }
        // The other species keep the standard look.
        EXPECT_EQ(Refresher(game).animalBGAnimator[3 * 12]->controller(), events.animalControllers[12].get());
    }
}

TEST(ZooBackground, TheBatterySaverStopsAndRestartsEveryDecorativeAnimation) {
    GameFixture game;
    UIUpdates& ui = Refresher(game);
    // True only if all four lists and the fountain are in the asked state. A partly switched set
    // fails for both true and false, so neither check can pass by accident.
    auto all = [&ui](bool on) {
        for (const std::vector<platform::Animator*>* list :
             {&ui.animalMenuAnimator, &ui.animalBGAnimator, &ui.rareAnimalBGAnimator, &ui.rareAnimalMenuAnimator})
            for (const platform::Animator* a : *list)
                if (a->enabled != on) return false;
        return ui.fountainAnimator->enabled == on;
    };
    ASSERT_TRUE(all(true));
    ui.AnimationEnableDisable();
    EXPECT_TRUE(ui.animationsDisabledBool);
    EXPECT_TRUE(all(false));
    // A stopped animation holds still.
    const float before = ui.animalBGAnimator[0]->progress();
    game.Advance(0.5);
    EXPECT_EQ(ui.animalBGAnimator[0]->progress(), before);
    ui.AnimationEnableDisable();
    EXPECT_FALSE(ui.animationsDisabledBool);
    EXPECT_TRUE(all(true));
    game.Advance(0.5);
    // The progress taken while stopped is reused here: moving away from it shows that the
    // animation really runs again, not just that its flag is set.
    EXPECT_NE(ui.animalBGAnimator[0]->progress(), before);
    // Called with the flag at false and everything running, and it ends with the flag set and all
    // animations stopped.
    ui.AnimationDisableCheckAtStart();
    EXPECT_TRUE(ui.animationsDisabledBool);
    EXPECT_TRUE(all(false));
}

TEST(ZooBackground, TheGlideFollowsTheHalfOfTheSummaryInView) {
    struct Case {
        int species;
        platform::Vec2 destination;
    };
    // 19 and 20 are the neighbours across the middle of the 40 species, so they must give
    // different destinations.
    for (const Case& c : {Case{19, {691.0f, 1150.0f}}, Case{20, {-530.0f, 1135.0f}}}) {
        SCOPED_TRACE(c.species);
        GameFixture game;
        ASSERT_TRUE(game.PressPlay());
        ASSERT_TRUE(game.Press(game.scene().bottomBar.animalSummaryButton));  // the checker starts
        // GoToUIAnimal takes no argument; the species to scroll to is handed over in this static
        // field.
        IntSelect::rareAnimalInt = c.species;
        game.scene().uiManager->GoToUIAnimal();  // the open summary scrolled to the species' row
        game.Advance(1.05);                      // the checker's next pass
        EXPECT_EQ(Refresher(game).zooMoveDestination, c.destination);
    }
}

TEST(ZooBackground, TheZooGlidesWhileTheAnimalSummaryIsOpen) {
    GameFixture game;
    ASSERT_TRUE(game.PressPlay());
    UIUpdates& ui = Refresher(game);
    platform::ScreenObject* zoo = Zoo(game).zoo;
    // Starting from the origin makes each position simply the destination times the fraction
    // covered.
    zoo->localPosition = {0.0f, 0.0f, 0.0f};
    ASSERT_TRUE(game.Press(game.scene().bottomBar.animalSummaryButton));
    ASSERT_TRUE(UIManager::animalSummaryOpen);
    EXPECT_TRUE(ui.zooBGMovingBool) << "opening the summary starts the checker, and it the glide";
    EXPECT_EQ(ui.zooMoveDestination, (platform::Vec2{691.0f, 1150.0f}));
    // The first step at once, then one every 0.025 s: on every second frame at 60 frames a second.
    EXPECT_EQ(zoo->localPosition.x, 691.0f * 0.04f);
    game.Frames(2);
    // The fraction grows while the start point stays fixed: 0.08 of 691 is 55.28. The sum is
    // written out in floats to get the same rounding as the glide, since the comparison is exact.
    EXPECT_EQ(zoo->localPosition.x, 691.0f * (0.04f + 0.04f));
    // 25 steps of 0.04: the 25th passes 1 in single precision and lands on the destination.
    game.Frames(46);
    // The flag is still up on the landing step and drops when the routine next wakes, two frames
    // later.
    EXPECT_TRUE(ui.zooBGMovingBool);
    EXPECT_EQ(zoo->localPosition, (platform::Vec3{691.0f, 1150.0f, 0.0f}));
    game.Frames(2);
    EXPECT_FALSE(ui.zooBGMovingBool);
    // Closed: the checker ends at its next pass and nothing glides again.
    ASSERT_TRUE(game.Press(game.scene().bottomBar.animalSummaryButton));
    // Put back at the origin so that even a single further step would show.
    zoo->localPosition = {0.0f, 0.0f, 0.0f};
    game.Advance(2.0);
    EXPECT_EQ(zoo->localPosition, (platform::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST(ZooBackgroundSave, ALoadRebuildsTheSceneryRareAnimalsAndTapTargets) {
    // Declared outside the inner block so that the folder outlives the first game and the second
    // can read its save.
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        ASSERT_TRUE(game.GrowZoo(3));
        BuyImprovements(game, 8);
        game.scene().rareAnimals->animalUnlockedBool[2] = true;
        game.Quit();
    }
    // Built on the same folder, and checked without pressing Play, so the load itself has to
    // restore the drawing.
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    EXPECT_EQ(SceneryShown(game), "1111110000000");
    EXPECT_TRUE(Zoo(game).rareAnimalImage[2]->activeSelf());
    EXPECT_FALSE(Zoo(game).rareAnimalImage[3]->activeSelf());
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Zoo(game).animalButton[k]->owner()->activeSelf(), k < 3) << "species " << k;
    EXPECT_FALSE(Zoo(game).gate->activeSelf()) << "the zoo was open";
    // Changed after the start, so the two pictures below must come from a later pass: the loop has
    // to be running after a load too.
    game.SetCount(1, 120);
    game.Advance(0.1);  // the loop's first pass ran at the start
    game.Advance(2.0);
    EXPECT_EQ(Sizes(game, 1), "110");
}

TEST(ZooBackgroundSave, ASaleOrANewGameLeavesNothingOfTheOldZoo) {
    struct Case {
        const char* why;
        // Ends the old zoo and tells whether that worked. Reset has no result to pass on here, so
        // its lambda just returns true.
        std::function<bool(GameFixture&)> end;
        bool rareAnimalKept, gateShown;
    };
    const Case cases[] = {
        // An open zoo stays open through a sale, and the rare animals stay.
        {"a sale", [](GameFixture& g) { Money::cash = 1e8f; return g.SellZoo(); }, true, false},
        {"a new game", [](GameFixture& g) { g.scene().saveLoad->Reset(); return true; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_TRUE(game.GrowZoo(12));
        BuyImprovements(game, 8);
        game.SetCount(0, 1500);
        // Clearing reaches species 10 to 14 only from 10 owned. If the owned count fell back to 1
        // before the clearing, the pictures of species 11 would stay behind.
        game.SetCount(11, 150);  // past the blocks a new zoo's owned count clears
        game.scene().rareAnimals->animalUnlockedBool[2] = true;
        game.Advance(2.05);
        // Makes sure there is something to clear; otherwise the "000" checks below would prove
        // nothing.
        ASSERT_EQ(Sizes(game, 0), "111");
        ASSERT_EQ(Sizes(game, 11), "110");
        ASSERT_TRUE(c.end(game));
        EXPECT_EQ(SceneryShown(game), "0000000000000");
        for (int k = 0; k < 40; ++k) {
            EXPECT_EQ(Sizes(game, k), "000") << "species " << k;
            // The new zoo starts with species 0 owned, so its tap target remains although its
            // pictures are cleared.
            EXPECT_EQ(Zoo(game).animalButton[k]->owner()->activeSelf(), k == 0) << "species " << k;
        }
        EXPECT_EQ(Zoo(game).rareAnimalImage[2]->activeSelf(), c.rareAnimalKept);
        EXPECT_EQ(Zoo(game).gate->activeSelf(), c.gateShown);
    }
}
