// The mascot's one-shot remarks: each remark's trigger, text, face, times and shown flag; the
// comments switch; the wait for the lock; a second start while the first waits; the escaped
// animal's name; the first zoo sale's two pages; and a new game that lets them come again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "interface/MascotSupport.h"
#include "interface/StorySupport.h"
#include "persistence/SaveLoad.h"
#include "progression/Events.h"
#include "simulation/Build.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

using mascot_support::MascotZoo;
using story_support::StoryZoo;

namespace {

// Three tests compare the small box's text with this string as a whole, so a change to the game's
// wording, down to a comma, has to be made here too.
const char* const kBathroom5 =
    "I was pretty happy when I was able to have the porter john's removed from the zoo. These bathrooms, while nothing "
    "fancy, are a nice upgrade";
// Kept apart from its row in the table below only for its length; the row's text must match the
// small box character for character.
const char* const kBoosts =
    "The price of boosts increase each time you purchase them. When you sell your zoo, the price will go back down to "
    "where it was originally";
// Both sale pages are read from the large box, while the other remarks in these tests are read
// from the small one. The blank lines inside the pages are part of the compared text.
const char* const kSalePage1 =
    "Congratulations on selling the zoo! Looks like you earned yourself some fossils. \n\nDon't worry, I made sure our "
    "zoo is in good hands";
const char* const kSalePage2 =
    "The zoo is open right from the beginning this time, so go spend the fossils you just earned. \n\nNow that we have "
    "some experience and a rare animal, we should be able to get this zoo off the ground a whole lot faster!";

// One row of the table test: what makes the trigger true, the method that starts the remark, and
// what must then be seen. Times are in seconds of the engine's clock. The lock is expected to be
// held for lead + shown + 1 s, so a row with lead 1 and shown 7 is over 9 s after its start.
struct Remark {
    const char* why;
    std::function<void(MascotZoo&)> setUp;  // the trigger's state
    void (Help::*start)();
    bool* flag;      // null: none
    double lead;     // from the start to the text
    double shown;    // the text's time in the panel
    const char* face;
    const char* text;  // empty: the remark does not come
};

// Writes the improvement's count straight into its object, with no purchase, so that the start
// method the test calls is the one thing that can bring the remark. The index counts from 0: the
// rows below use 0 for bathrooms, 2 for burger stands and 3 for bug exhibits.
void Count(MascotZoo& z, int improvement, int count) { z.help.build[static_cast<std::size_t>(improvement)]->count = count; }

// Builds a row's set-up step. The two numbers are captured by value because the returned function
// runs later, when this call's parameters are gone.
std::function<void(MascotZoo&)> At(int improvement, int count) {
    return [improvement, count](MascotZoo& z) { Count(z, improvement, count); };
}
// For the remarks that need no state beyond a game that has been started: calling their start
// method is the whole trigger.
const auto kNothing = [](MascotZoo&) {};

}  // namespace

// Runs each row in its own zoo: sets the trigger's state, calls the start method directly, then
// follows the panel from the lead through the slide-out until the lock is free. A row with an
// empty text checks only that neither the box nor the lock was taken.
TEST(OneShotComments, EachRemarkComesOnItsTriggerWithItsTextFaceTimesAndFlag) {
    using H = Help;
    // The row with 6 bathrooms expects nothing, which ties the bathroom remarks to the exact
    // counts 5, 25 and 100 rather than to having passed them. The boosts' row with a count of 1
    // does the same for the lower edge of that trigger.
    const Remark remarks[] = {
        {"the fifth bathroom", At(0, 5), &H::BathroomCommentStart, &H::comment38Shown, 1, 7, "happy", kBathroom5},
        {"the 25th bathroom", At(0, 25), &H::BathroomCommentStart, &H::comment39Shown, 1, 7, "happy",
         "These bathrooms are getting so nice, I swear visitors come to the zoo just to use our lush toilet paper"},
        {"the 100th bathroom", At(0, 100), &H::BathroomCommentStart, &H::comment40Shown, 1, 7, "frustrated",
         "Our toilets are essentially thrones now. Maybe we should rethink what we're investing our money into."},
        {"the sixth bathroom: no level", At(0, 6), &H::BathroomCommentStart, nullptr, 1, 7, "normal", ""},
        {"the first burger stand", At(2, 1), &H::BurgerCommentStart, &H::comment41Shown, 1, 7, "happy",
         "With that bit of money I guess we can build a decent grilling area. Should be able to keep the visitors fed "
         "at least"},
        {"the 25th burger stand", At(2, 25), &H::BurgerCommentStart, &H::comment42Shown, 1, 7, "happy",
         "People are coming to our zoo just to try our burgers!"},
        {"the 100th burger stand", At(2, 100), &H::BurgerCommentStart, &H::comment43Shown, 1, 7, "happy",
         "When you go to a zoo you don't expect fancy food. These truffle oil burgers are ridiculously good though"},
        {"the first bug exhibit", At(3, 1), &H::BugExhibitCommentStart, &H::comment44Shown, 1, 7, "happy",
         "Upgrading our forest biome should help the value of our bugs!"},
        {"the 25th bug exhibit", At(3, 25), &H::BugExhibitCommentStart, &H::comment45Shown, 1, 7, "happy",
         "I'm sure the Dung Beetles appreciate all the hard work you put into making them a nice home"},
        {"the 100th bug exhibit", At(3, 100), &H::BugExhibitCommentStart, &H::comment46Shown, 1, 7, "happy",
         "I swear I would rather live in the bug exhibit than my own home. It has become beyond extravagant at this "
         "point"},
        {"a second boost bought", [](MascotZoo&) { Stats::boostCount = 2; }, &H::BoostPriceIncreaseCommentStart,
         &H::comment53Shown, 2, 7, "normal", kBoosts},
        {"the first boost: not yet", [](MascotZoo&) { Stats::boostCount = 1; }, &H::BoostPriceIncreaseCommentStart,
         nullptr, 2, 7, "normal", ""},
        {"humans sacrificed at level 10",
         [](MascotZoo&) {
             // Level 10 with the switch on is the lowest state that brings this remark. The next
             // two rows each break one of the two conditions and keep the other.
             Stats::level = 10;
             Stats::sacrificeToggleOn = true;
         },
         &H::SacrificeHumanCommentStart, &H::comment37Shown, 1, 7, "normal",
         "We.... We just sacrificed Humans to Cthulhu. There's no turning back at this point"},
        {"humans sacrificed below level 10",
         [](MascotZoo&) {
             Stats::level = 9;
             Stats::sacrificeToggleOn = true;
         },
         &H::SacrificeHumanCommentStart, nullptr, 1, 7, "normal", ""},
        {"humans sold, the switch off",
         [](MascotZoo&) {
             // Level 11 is past the limit, so the switch is the one thing that can hold the remark
             // back here.
             Stats::level = 11;
             Stats::sacrificeToggleOn = false;
         },
         &H::SacrificeHumanCommentStart, nullptr, 1, 7, "normal", ""},
        {"the unicorn", kNothing, &H::UnlockUnicornCommentStart, &H::comment47Shown, 1, 5, "normal",
         "I always knew they were real..."},
        {"the human unlocked", kNothing, &H::UnlockHumanCommentStart, &H::comment48Shown, 1, 5, "normal",
         "What could be more valuable than a human? It had to be done, this is what we've become"},
        {"species 36 unlocked", kNothing, &H::UnlockLionCommentStart, &H::comment49Shown, 1, 5, "normal",
         "ROARRRRRRRrrrrrr!!!"},
        {"the stegosaurus deal", kNothing, &H::UnlockStegCommentStart, &H::comment50Shown, 1, 5, "happy",
         "I Found a sweet deal from this guy running a... What did he call it? Jurassic Zoo? Time to get "
         "prehistoric!"},
        {"an escaped animal", [](MascotZoo& z) { z.help.events->escapeAnimalSpeciesRandomInt = 0; },
         &H::EscapeAnimalCommentStart, nullptr, 1, 8, "normal",
         "A Dung Beetle escaped from its enclosure. Find it for a reward."},
    };
    for (const Remark& c : remarks) {
        SCOPED_TRACE(c.why);
        // The shown flags and helpActive are static members of Help, so a row depends on its new
        // MascotZoo to start afresh instead of from what the row before left behind.
        MascotZoo z;
        ASSERT_TRUE(z.game.PressPlay());
        c.setUp(z);
        // Taken before the start call, since both the lead and the total time below are measured
        // from it.
        const double start = z.Now();
        (z.help.*c.start)();
        // Half a second past the lead the text would be up. The lock is checked as well: a refused
        // trigger must not keep it, or it would block other messages without showing anything.
        if (!*c.text) {
            z.game.Advance(c.lead + 0.5);
            EXPECT_FALSE(z.SmallShown());
            EXPECT_FALSE(Help::helpActive);
            continue;
        }
        // No frame has run since the call, so the flag has to be set by the start method itself
        // and not when the text appears. A second trigger during the lead or the wait relies on
        // this.
        if (c.flag) EXPECT_TRUE(*c.flag) << "marked shown when it starts";
        EXPECT_TRUE(Help::helpActive);
        ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, c.lead + 0.1));
        // RunUntil looks between frames, so the text is noticed at a frame's edge and not at the
        // exact second; the tolerance leaves room for that.
        EXPECT_NEAR(z.Now() - start, c.lead, 0.02);
        EXPECT_EQ(z.SmallText(), c.text);
        EXPECT_EQ(z.Face(), c.face);
        EXPECT_TRUE(z.PanelShown());
        EXPECT_TRUE(z.panel.smallFrame->activeSelf());
        EXPECT_FALSE(z.panel.largeFrame->activeSelf());

        // The two steps close in on the end from both sides. With lead 1 and shown 7 the panel
        // must still be out at about 7.95 s and hidden at about 8.05 s after the start.
        z.game.Advance(c.shown - 0.05);
        EXPECT_TRUE(z.PanelShown());
        z.game.Advance(0.1);
        EXPECT_FALSE(z.PanelShown()) << "slides out after its time";
        // The lock outlasts the text by the second in which the panel slides out, so that no other
        // message takes the panel before it is restored.
        EXPECT_TRUE(Help::helpActive);
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 1.1));
        EXPECT_NEAR(z.Now() - start, c.lead + c.shown + 1.0, 0.05);
        // Checked as soon as the lock is free, with no frames in between: the panel has to be back
        // at rest by the time another message may take it.
        z.ExpectIdlePanel();
    }
}

// The first two cases obey disableComments and the last two ignore it. A remark that was held back
// must leave its flag false, so that being skipped does not use it up.
TEST(OneShotComments, TheCommentsSwitchSilencesOnlyTheRemarksThatAskIt) {
    struct Case {
        const char* why;
        std::function<void(MascotZoo&)> setUp;
        void (Help::*start)();
        bool* flag;
        bool comes;
    };
    const Case cases[] = {
        {"the fifth bathroom", At(0, 5), &Help::BathroomCommentStart, &Help::comment38Shown, false},
        {"the unicorn", kNothing, &Help::UnlockUnicornCommentStart, &Help::comment47Shown, false},
        {"the boosts' prices", [](MascotZoo&) { Stats::boostCount = 3; }, &Help::BoostPriceIncreaseCommentStart,
         &Help::comment53Shown, true},
        {"an escaped animal", kNothing, &Help::EscapeAnimalCommentStart, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        ASSERT_TRUE(z.game.PressPlay());
        z.help.disableComments = true;
        c.setUp(z);
        (z.help.*c.start)();
        // Long enough for the longest lead, the boosts' 2 s, and short enough that a remark with a
        // 1 s lead is still in the panel when the box is checked.
        z.game.Advance(2.1);
        EXPECT_EQ(z.SmallShown(), c.comes);
        if (c.flag) EXPECT_EQ(*c.flag, c.comes) << "a skipped remark stays unshown";
    }
}

// The fifth bathroom bought while another message holds the lock: its remark shows 1 s after the
// first 2-s poll that finds the lock free.
TEST(OneShotComments, ARemarkWaitsForTheLockInTwoSecondPolls) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    Help::helpActive = true;  // another message
    Count(z, 0, 5);
    const double start = z.Now();
    z.help.BathroomCommentStart();
    z.game.Advance(4.5);
    Help::helpActive = false;  // freed between the second and the third poll
    ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, 3.0));
    // The polls fall 2, 4 and 6 s after the start. The lock is freed at 4.5 s, the poll at 6 s
    // finds it free, and the 1 s lead brings the text at 7 s.
    EXPECT_NEAR(z.Now() - start, 6.0 + 1.0, 0.05);
    EXPECT_EQ(z.SmallText(), kBathroom5);
}

// A remark is marked shown as it starts: a second trigger while the first waits for the lock
// finds it shown, and the remark comes once.
TEST(OneShotComments, ASecondTriggerWhileTheFirstWaitsShowsNothingMore) {
    struct Case {
        const char* why;
        std::function<void(MascotZoo&)> setUp;
        void (Help::*start)();
    };
    const Case cases[] = {
        {"two boosts bought", [](MascotZoo&) { Stats::boostCount = 2; }, &Help::BoostPriceIncreaseCommentStart},
        {"humans sacrificed twice",
         [](MascotZoo&) {
             Stats::level = 11;
             Stats::sacrificeToggleOn = true;
         },
         &Help::SacrificeHumanCommentStart},
        {"the unicorn twice", kNothing, &Help::UnlockUnicornCommentStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MascotZoo z;
        ASSERT_TRUE(z.game.PressPlay());
        c.setUp(z);
        // With the lock held by the test, both calls below come before anything can show. If the
        // flag were set only with the text, both would wait and the remark would come twice.
        Help::helpActive = true;
        (z.help.*c.start)();
        (z.help.*c.start)();
        z.game.Advance(3.0);
        Help::helpActive = false;
        int shows = 0;
        bool was = false;
        // The longest remark here takes 2 + 7 + 1 = 10 s, so 40 s leave ample room for a second
        // one to follow the first if it had been let in.
        const double end = z.Now() + 40.0;
        while (z.Now() < end) {
            z.game.Frames(1);
            // Counts the moments at which the box appears, not the frames it stays up; without the
            // state of the frame before, one remark would count many times.
            if (z.SmallShown() && !was) ++shows;
            was = z.SmallShown();
        }
        EXPECT_EQ(shows, 1);
    }
}

// The remark names the species the event holds when the text shows, not when it started.
TEST(OneShotComments, TheEscapedAnimalIsNamedWhenTheRemarkShows) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    z.help.events->escapeAnimalSpeciesRandomInt = 0;
    z.help.EscapeAnimalCommentStart();
    // Changed during the 1 s lead, after the start, so a name picked when the remark started would
    // still be that of species 0.
    z.help.events->escapeAnimalSpeciesRandomInt = 1;
    ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, 1.1));
    EXPECT_EQ(z.SmallText(), "A " + z.game.row(1).animalName + " escaped from its enclosure. Find it for a reward.");
    // Guards the check above: if both species had the same name, the text could not tell which of
    // them was used.
    EXPECT_NE(z.game.row(1).animalName, z.game.row(0).animalName);
}

// Bought from the improvements panel: the fifth bathroom brings its remark, the sixth nothing.
TEST(OneShotComments, TheBathroomsPurchasesBringTheirRemarkAtTheirLevel) {
    StoryZoo z;
    z.OpenRichZoo();
    // The bathroom remarks obey this switch, so it is turned off here whatever the set-up above
    // left in it.
    z.help.disableComments = false;
    Help::nextCommentTime = platform::DateTime::Now().AddMinutes(60.0);  // no timed comment meanwhile
    z.OpenImprovements();
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(z.BuyImprovement(0));
    z.game.Advance(1.5);
    EXPECT_FALSE(z.SmallShown()) << "four bathrooms: no level";
    ASSERT_TRUE(z.BuyImprovement(0));
    ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, 1.1));
    EXPECT_EQ(z.SmallText(), kBathroom5);
    // The lock must be free before the sixth purchase, or the silence after it could be a remark
    // still waiting. The text's 7 s and the 1 s slide-out fit into the 9 s limit.
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 9.0));
    ASSERT_TRUE(z.BuyImprovement(0));
    z.game.Advance(1.5);
    EXPECT_FALSE(z.SmallShown());
}

// The sale's forced close frees the lock a second after the sale; the remarks, started by the same
// sale, found it free and took it at once, so they show 5 s after the sale.
TEST(OneShotComments, TheFirstSaleBringsTwoPagesAndRestartsTheCommentClock) {
    MascotZoo z;
    ASSERT_TRUE(z.game.GrowZoo(2));
    ASSERT_TRUE(z.game.SellZoo());
    ASSERT_EQ(Stats::zoosSold, 1);
    const double sold = z.Now();
    ASSERT_TRUE(z.RunUntil([&z] { return z.LargeShown(); }, 6.0));
    EXPECT_NEAR(z.Now() - sold, 5.0, 0.05);
    EXPECT_EQ(z.LargeText(), kSalePage1);
    EXPECT_EQ(z.Face(), "happy");
    // The button is off while the page shows; ExpectIdlePanel at the end checks that it can be
    // used again.
    EXPECT_FALSE(z.panel.largeBoxButton->interactable);
    EXPECT_TRUE(z.PanelShown());
    // Counted from the first page's appearance, page one must still stand at 8.95 s and page two
    // be there at 9.05 s; the panel must still be out at 18.95 s and hidden at 19.05 s.
    z.game.Advance(8.95);
    EXPECT_EQ(z.LargeText(), kSalePage1);
    z.game.Advance(0.1);
    EXPECT_EQ(z.LargeText(), kSalePage2);
    z.game.Advance(9.9);
    EXPECT_TRUE(z.PanelShown());
    z.game.Advance(0.1);
    EXPECT_FALSE(z.PanelShown());
    EXPECT_TRUE(z.panel.largeBox.box->activeSelf()) << "restored a second after the slide-out";
    ASSERT_TRUE(z.RunUntil([&z] { return !z.panel.largeBox.box->activeSelf(); }, 1.1));
    EXPECT_NEAR(z.Now() - sold, 5.0 + 9.0 + 10.0 + 1.0, 0.05);
    z.ExpectIdlePanel();
    EXPECT_FALSE(Help::helpActive);
    // The comment clock restarts in the same frame that puts the panel back to rest, hence the
    // exact comparison. Frames run between the wait above and this line could move Now() on and
    // break it.
    EXPECT_EQ(Help::nextCommentTime, platform::DateTime::Now());
    EXPECT_TRUE(z.ClockRunning());

    // A later sale: nothing.
    Money::cash = 1e12f;
    ASSERT_TRUE(z.game.SellZoo());
    ASSERT_EQ(Stats::zoosSold, 2);
    // Longer than the 5 s the first sale's pages took to appear, so pages brought by this sale
    // would be up by now.
    z.game.Advance(8.0);
    EXPECT_FALSE(z.LargeShown());
}

TEST(OneShotComments, ANewGameLetsEveryRemarkComeAgain) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    bool* const flags[] = {&Help::comment37Shown, &Help::comment38Shown, &Help::comment39Shown, &Help::comment40Shown,
                           &Help::comment41Shown, &Help::comment42Shown, &Help::comment43Shown, &Help::comment44Shown,
                           &Help::comment45Shown, &Help::comment46Shown, &Help::comment47Shown, &Help::comment48Shown,
                           &Help::comment49Shown, &Help::comment50Shown, &Help::comment53Shown, &Help::comment62Shown};
    // Set by hand, which spares the test from playing through every remark to use it up.
    for (bool* flag : flags) *flag = true;
    z.game.scene().saveLoad->Reset();
    for (bool* flag : flags) EXPECT_FALSE(*flag);
    z.game.Advance(1.1);  // the new game's forced close
    ASSERT_TRUE(z.game.PressPlay());
    z.help.UnlockUnicornCommentStart();
    // The limit has room for one 2 s poll of the lock and the 1 s lead. Cleared flags alone would
    // not prove that a remark can really come again, so one is played.
    ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, 3.1));
    EXPECT_EQ(z.SmallText(), "I always knew they were real...");
}

// The large multiplier bar brings its remark with it, whatever the comments switch says.
TEST(OneShotComments, TheLargeMultiplierBarBringsItsRemark) {
    MascotZoo z;
    ASSERT_TRUE(z.game.PressPlay());
    // With comments disabled, the text below can come only if this remark does not ask the switch.
    z.help.disableComments = true;
    z.game.UseLargeMultiplierBar();
    EXPECT_TRUE(Help::comment62Shown);
    ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, 2.1));
    EXPECT_EQ(z.SmallText(), "Seems you have too many animals to count, guess we should get a larger sell multiplier!");
    EXPECT_EQ(z.Face(), "normal");
}

// Unlocked from their rows: species 36 (not the lion, 37) and the human (39) bring their remarks.
TEST(OneShotComments, UnlockingSpecies36AndTheHumanBringTheirRemarks) {
    MascotZoo z;
    z.help.userRated = true;  // no rate prompt at the 26th species to hold the lock
    ASSERT_TRUE(z.game.GrowZoo(36));
    Help::nextCommentTime = platform::DateTime::Now().AddMinutes(600.0);  // no timed comment meanwhile
    // Growing the zoo may have brought messages of its own; the first case must not start while
    // one of them holds the lock.
    ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 120.0));
    struct Case {
        int species;
        const char* text;
    };
    const Case cases[] = {{36, "ROARRRRRRRrrrrrr!!!"},
                          {37, ""},
                          {38, ""},
                          {39, "What could be more valuable than a human? It had to be done, this is what we've become"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        // Gives the species before this one 50 animals and raises the cash to at least twice the
        // price, so that the unlock press below is accepted. Taking the larger value never lowers
        // the cash the zoo already has.
        z.game.SetCount(c.species - 1, 50);
        Money::cash = std::max(Money::cash, 2.0f * z.game.row(c.species).unlockPrice);
        ASSERT_TRUE(z.game.PressUnlock(c.species));
        if (!*c.text) {
            z.game.Advance(1.5);
            EXPECT_FALSE(z.SmallShown());
            continue;
        }
        // Only the text is under test here, not the time, so the limit is wide enough for another
        // message to finish first.
        ASSERT_TRUE(z.RunUntil([&z] { return z.SmallShown(); }, 60.0));
        EXPECT_EQ(z.SmallText(), c.text);
        // Waits for the lock so that the silence expected of species 37 cannot come from a remark
        // held up behind this one.
        ASSERT_TRUE(z.RunUntil([] { return !Help::helpActive; }, 10.0));
    }
}
