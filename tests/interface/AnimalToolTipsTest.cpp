// The animal statistics tooltip through the scene: a tap on a species' picture in the animal
// summary shows its lines (the population change with the breeding multiplier itself, values per
// animal whatever the buy multiplier, the Shinigami line only with Shinigami owned), placed by the
// screen's width; the lines follow every second until the tooltip is closed; a tooltip whose
// widgets and lines differ in number writes only the pairs there are; and the first use is kept
// through a save, a load and a zoo sale, and cleared by a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "interface/AnimalToolTips.h"
#include "persistence/SaveLoad.h"
#include "platform/Screen.h"
#include "platform/WorldTransform.h"
#include "progression/Challenge.h"
#include "progression/RareAnimals.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "support/GameFixture.h"
#include "support/RareAnimalSupport.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::OwnRareAnimal;
using testing_support::TempFolder;

namespace {

// The cases fill this by position, so a reordered or inserted field silently shifts their numbers.
// The rates are percentages per second and badgeBenefit is a share: 0.4 means 40% more.
struct Numbers {
    int bought, sold, born, dead;
    float birthRate, deathRate, breeding, badgeBenefit;
    int multiplier;
    float sellPrice;  // the row's price, which holds the multiplier
    int count;
};

// The new game played, the animal summary open, species k's numbers as given.
void SummaryWith(GameFixture& game, int k, const Numbers& st) {
    // A failed ASSERT leaves only this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE: without that they would go on to tap with half the numbers set.
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.Press(game.scene().bottomBar.animalSummaryButton));
    ItemManager& r = game.row(k);
    r.animalsBought = st.bought;
    r.animalsSold = st.sold;
    r.animalsBorn = st.born;
    r.animalsDead = st.dead;
    r.birthRate = st.birthRate;
    r.deathRate = st.deathRate;
    r.matingSpeedVisible = st.breeding;
    r.sellPrice = st.sellPrice;
    r.count = st.count;
    game.scene().challenge->animalBadgeBenefit[static_cast<std::size_t>(k)] = st.badgeBenefit;
    // Price and multiplier are both written directly, so a case has to keep them consistent: a
    // price of 200 at multiplier 100 stands for 2 per animal.
    BuyMultiplier::buyMultiplier = st.multiplier;
}

bool Tap(GameFixture& game, int k) {
    // An index past the last picture button throws here instead of reading out of bounds.
    return game.Press(game.scene().animalStatsToolTip.pictureButtons.at(static_cast<std::size_t>(k)));
}

// Reads the scene's own line widgets, in display order, whatever list the tooltip has been given
// to write to.
std::vector<std::string> Lines(GameFixture& game) {
    std::vector<std::string> texts;
    for (const platform::Text* t : game.scene().animalStatsToolTip.lines) texts.push_back(t->text);
    return texts;
}

// Restores the screen's width after a test changes it.
struct ScreenWidth {
    int saved = platform::Screen::width;
    // The width is static and outlives each game, so it is put back by the destructor, which also
    // runs when an ASSERT leaves the test early.
    ~ScreenWidth() { platform::Screen::width = saved; }
};

}  // namespace

TEST(AnimalToolTips, TheLinesOfTheTappedSpecies) {
    struct Case {
        const char* why;
        int k;
        Numbers st;
        bool shinigami;
        std::vector<std::string> lines;
    };
    // The expected lines follow from the numbers. Population change is (birthRate - deathRate) *
    // breeding * (1 + badgeBenefit) / 100: the first case gives (30 - 10) * 1.5 / 100 = 0.30, the
    // badge case (60 - 10) * 1.4 / 100 = 0.70. The price of one animal is sellPrice / multiplier;
    // times the change it gives the value per second (0.30 * 2 = 0.60), times the count the total
    // value (2 * 50 = 100).
    const Case cases[] = {
        {"the first species", 0, {1234, 5, 10, 2, 30.0f, 10.0f, 1.5f, 0.0f, 1, 2.0f, 50}, false,
         {"Bought: 1,234", "Sold: 5", "Born: 10", "Dead: 2", "Pop / Sec: 0.30", "Val / Sec: $0.60", "Value: $100.00",
          ""}},
        // Breeding three times as fast triples the change, where 2 minus the multiplier would
        // turn it negative.
        {"a breeding multiplier above 2", 0, {0, 0, 0, 0, 30.0f, 10.0f, 3.0f, 0.0f, 1, 2.0f, 50}, false,
         {"Bought: 0", "Sold: 0", "Born: 0", "Dead: 0", "Pop / Sec: 0.60", "Val / Sec: $1.20", "Value: $100.00", ""}},
        {"more deaths than births", 1, {0, 0, 0, 0, 10.0f, 35.0f, 2.0f, 0.0f, 1, 4.0f, 7}, false,
         {"Bought: 0", "Sold: 0", "Born: 0", "Dead: 0", "Pop / Sec: -0.50", "Val / Sec: $-2.00", "Value: $28.00", ""}},
        {"two badges: 40% more", 2, {0, 0, 0, 0, 60.0f, 10.0f, 1.0f, 0.4f, 1, 1.0f, 3}, false,
         {"Bought: 0", "Sold: 0", "Born: 0", "Dead: 0", "Pop / Sec: 0.70", "Val / Sec: $0.70", "Value: $3.00", ""}},
        {"buy multiplier 100: per animal all the same", 0, {0, 0, 0, 0, 30.0f, 10.0f, 1.5f, 0.0f, 100, 200.0f, 50},
         false, {"Bought: 0", "Sold: 0", "Born: 0", "Dead: 0", "Pop / Sec: 0.30", "Val / Sec: $0.60", "Value: $100.00",
                 ""}},
        {"Shinigami owned", 3, {0, 0, 0, 0, 30.0f, 10.0f, 1.0f, 0.0f, 1, 1.0f, 1}, true,
         {"Bought: 0", "Sold: 0", "Born: 0", "Dead: 0", "Pop / Sec: 0.20", "Val / Sec: $0.20", "Value: $1.00",
          "Shinigami: $12.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        if (c.shinigami) OwnRareAnimal(game, 8, 1);
        // Set in every case, owned or not, so an empty last line shows that ownership decides, not
        // a lack of earnings.
        game.scene().rareAnimals->cashEarnedFromShinigami[static_cast<std::size_t>(c.k)] = 12.5f;
        ASSERT_NO_FATAL_FAILURE(SummaryWith(game, c.k, c.st));
        ASSERT_TRUE(Tap(game, c.k));
        const app::AnimalStatsToolTipView& v = game.scene().animalStatsToolTip;
        EXPECT_TRUE(v.toolTip->ActiveInHierarchy());
        EXPECT_EQ(game.scene().animalToolTips->i, c.k);
        EXPECT_EQ(Lines(game), c.lines);
        EXPECT_EQ(v.shinigamiLine->activeSelf(), c.shinigami);
    }
}

TEST(AnimalToolTips, PlacedBesideThePictureByTheScreensWidth) {
    struct Case {
        int width;
        float dx, dy;
    };
    // The widths are neighbours on both sides of each step: up to 700, from 701 to 1800, and from
    // 1801. The drop is 0.9 of the shift to the right in all of them, as in 135 * 0.9 = 121.5.
    const Case cases[] = {{700, 50.0f, -45.0f}, {701, 135.0f, -121.5f}, {1800, 135.0f, -121.5f}, {1801, 185.0f, -166.5f}};
    ScreenWidth restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        GameFixture game;
        platform::Screen::width = c.width;
        ASSERT_NO_FATAL_FAILURE(SummaryWith(game, 7, {0, 0, 0, 0, 0.0f, 0.0f, 1.0f, 0.0f, 1, 1.0f, 0}));
        ASSERT_TRUE(Tap(game, 7));
        const app::AnimalStatsToolTipView& v = game.scene().animalStatsToolTip;
        const platform::Vec3 picture = platform::WorldPosition(*v.pictures[7]);
        const platform::Vec3 at = platform::WorldPosition(*v.toolTip);
        // The offsets hold between world positions, so they do not depend on where the picture and
        // the tooltip sit in the object tree. The depth is a fixed 0, not taken from the picture.
        EXPECT_FLOAT_EQ(at.x, picture.x + c.dx);
        EXPECT_FLOAT_EQ(at.y, picture.y + c.dy);
        EXPECT_EQ(at.z, 0.0f);
        EXPECT_EQ(platform::WorldEulerAngles(*v.toolTip), (platform::Vec3{180.0f, 180.0f, 0.0f}));
        EXPECT_EQ(platform::WorldEulerAngles(*v.textBox), (platform::Vec3{180.0f, 180.0f, 0.0f}));
    }
}

TEST(AnimalToolTips, TheLinesFollowEverySecondUntilClosed) {
    GameFixture game;
    game.random().fallback = 100;  // no births, no deaths
    ASSERT_NO_FATAL_FAILURE(SummaryWith(game, 0, {1, 0, 0, 0, 30.0f, 10.0f, 1.0f, 0.0f, 1, 1.0f, 5}));
    AnimalToolTips& tt = *game.scene().animalToolTips;
    const app::AnimalStatsToolTipView& v = game.scene().animalStatsToolTip;
    ASSERT_TRUE(Tap(game, 0));
    EXPECT_EQ(v.lines[0]->text, "Bought: 1");
    game.row(0).animalsBought = 2;
    // The tap has written the lines once; 0.9 s later the old text must still stand, and the next
    // 0.2 s carry the clock past the one-second refresh.
    game.Advance(0.9);
    EXPECT_EQ(v.lines[0]->text, "Bought: 1");
    game.Advance(0.2);
    EXPECT_EQ(v.lines[0]->text, "Bought: 2");

    // Another species while open: one refresh, for it.
    game.row(1).animalsSold = 9;
    ASSERT_TRUE(Tap(game, 1));
    EXPECT_EQ(v.lines[1]->text, "Sold: 9");
    // A second tap must not leave the first refresh running beside the new one. The routine is
    // looked up by name, and this count of 1 also proves that the name is right, without which the
    // count of 0 after closing would mean nothing.
    EXPECT_EQ(game.engine().scheduler().RunningCount(&tt, "AnimalStatsUpdate"), 1u);
    game.row(1).animalsSold = 10;
    game.Advance(1.1);
    EXPECT_EQ(v.lines[1]->text, "Sold: 10");

    ASSERT_TRUE(game.Press(v.closeButton));
    EXPECT_FALSE(v.toolTip->activeSelf());
    EXPECT_EQ(game.engine().scheduler().RunningCount(&tt, "AnimalStatsUpdate"), 0u);
    game.row(1).animalsSold = 11;
    // Long enough for two refreshes, so the 11 sold would show if one were still running.
    game.Advance(2.0);
    EXPECT_EQ(v.lines[1]->text, "Sold: 10");
}

TEST(AnimalToolTips, OnlyTheLinesThatHaveAWidgetAreWritten) {
    struct Case {
        const char* why;
        std::size_t widgets;
    };
    // The tooltip has eight lines, so the two cases lie on either side of that number: 5 widgets
    // leave three lines unwritten, 11 leave three widgets untouched.
    const Case cases[] = {{"fewer widgets than lines", 5}, {"more widgets than lines", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        ASSERT_NO_FATAL_FAILURE(SummaryWith(game, 0, {3, 0, 0, 0, 0.0f, 0.0f, 1.0f, 0.0f, 1, 1.0f, 0}));
        AnimalToolTips& tt = *game.scene().animalToolTips;
        // Declared after the game, so it is destroyed first. The tooltip is left pointing at these
        // widgets, so no frame may run once they are gone.
        platform::ScreenObject spare("Spare");  // widgets of the scene's making beyond the eight
        std::vector<platform::Text*> widgets(tt.statDisplay.begin(), tt.statDisplay.end());
        for (int k = 0; k < 4; ++k) {
            platform::Text* t = spare.AddChild("Line" + std::to_string(8 + k))->AddText();
            t->text = "untouched";
            widgets.push_back(t);
        }
        // Eight scene widgets and four spares make 12, cut to 5 or 11 before the tooltip gets the
        // list.
        widgets.resize(c.widgets);
        tt.statDisplay = widgets;
        ASSERT_TRUE(Tap(game, 0));
        // After the tap, j holds the number of pairs written: min(5, 8) = 5 and min(11, 8) = 8.
        EXPECT_EQ(tt.j, static_cast<int>(std::min<std::size_t>(c.widgets, 8)));
        EXPECT_EQ(widgets[0]->text, "Bought: 3");
        EXPECT_EQ(widgets[4]->text, "Pop / Sec: 0.00");
        for (std::size_t k = 8; k < widgets.size(); ++k) EXPECT_EQ(widgets[k]->text, "untouched") << k;
        // With five widgets, the scene's sixth one is no longer in the list and must keep its
        // empty text, though the tooltip has a value per second to put there.
        if (c.widgets < 8) { EXPECT_EQ(game.scene().animalStatsToolTip.lines[5]->text, ""); }
    }
}

TEST(AnimalToolTips, TheFirstUseIsKeptUntilANewGame) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        EXPECT_FALSE(game.scene().animalToolTips->animalToolTipBool);
        ASSERT_NO_FATAL_FAILURE(SummaryWith(game, 0, {0, 0, 0, 0, 0.0f, 0.0f, 1.0f, 0.0f, 1, 1.0f, 0}));
        ASSERT_TRUE(Tap(game, 0));
        EXPECT_TRUE(game.scene().animalToolTips->animalToolTipBool);
        // Saved explicitly, before this game is destroyed and the next one loads from the same
        // folder.
        game.scene().saveLoad->Save();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    AnimalToolTips& tt = *game.scene().animalToolTips;
    // True before any tap in this game, so it can only have come from the save.
    EXPECT_TRUE(tt.animalToolTipBool);
    // The sale has to come before the reset: once the reset has cleared the flag, nothing would be
    // left to show that a sale keeps it.
    game.scene().saveLoad->SellZoo();
    EXPECT_TRUE(tt.animalToolTipBool);
    game.scene().saveLoad->Reset();
    EXPECT_FALSE(tt.animalToolTipBool);
}
