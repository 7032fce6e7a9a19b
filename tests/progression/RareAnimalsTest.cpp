// The rare animals: the catalogue's benefits and texts by level, the level-up prices, the owned
// list and the detail panel, the neutral values, the new game and levels restored from a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scene.h"
#include "persistence/SaveLoad.h"
#include "platform/Button.h"
#include "progression/RareAnimals.h"
#include "simulation/Build.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// Owns rare animal k at level L (besides the two every game owns) and recomputes as a load does.
void Own(GameFixture& game, int k, int L) {
    // Nothing is cleared first, so calls for different animals add up, and a second call for the
    // same animal just replaces its level. The level is written before the benefits are calculated
    // because values, texts and prices follow from it.
    RareAnimals& rare = *game.scene().rareAnimals;
    rare.animalUnlockedBool[static_cast<std::size_t>(k)] = true;
    rare.level[static_cast<std::size_t>(k)] = L;
    rare.RareAnimalsInitialization();
    rare.CalculateRareAnimalBenefits();
}

// The rare-animals panel as a player opens it in a new game: play, then the bottom bar's button.
void OpenRareAnimals(GameFixture& game) {
    // Presses play without asking whether the welcome screen is still up, so it is meant for one
    // call per fixture.
    ASSERT_TRUE(game.PressPlay());
    ASSERT_TRUE(game.Press(game.scene().bottomBar.rareAnimalsButton));
}

}  // namespace

TEST(RareAnimals, EveryBenefitAtLevelsOneTwoAndMaxWithItsText) {
    struct Case {
        int k;
        int level;
        float value;  // currentBenefit[k]; Ogre: its cash bonus, Pigasus: its breeding bonus
        float second; // Ogre: its gem bonus, Pigasus: its sell-price bonus; else unused
        const char* text;
    };
    // Benefits grow by a fixed step per level, so level 1 pins the start, level 2 the step and the
    // maximum level the end: the Unicorn has 0.25 + 14 x 0.05 = 0.95 at level 15. Units differ by
    // animal: 0 and 3 hold fractions, 1 and 2 percentage points, 7 seconds (3600 is the 60 minutes
    // of its text), and 10, 11, 12 and 19 whole factors.
    const Case cases[] = {
        {0, 1, 0.25f, 0, "x1.25 mating speed for all animals"},
        {0, 2, 0.30f, 0, "x1.30 mating speed for all animals"},
        {0, 15, 0.95f, 0, "x1.95 mating speed for all animals"},
        {1, 1, 6.0f, 0, "+6% birth rate for all animals"},
        {1, 2, 7.5f, 0, "+7.5% birth rate for all animals"},
        {1, 25, 42.0f, 0, "+42% birth rate for all animals"},
        {2, 1, -6.0f, 0, "-6% death rate for all animals"},
        {2, 2, -7.5f, 0, "-7.5% death rate for all animals"},
        {2, 25, -42.0f, 0, "-42% death rate for all animals"},
        {3, 1, 0.08f, 0, "+8.0% sell price for all animals"},
        {3, 2, 0.095f, 0, "+9.5% sell price for all animals"},
        {3, 15, 0.29f, 0, "+29.0% sell price for all animals"},
        {4, 1, 0.12f, 0, "-12% animal upgrade prices for all animals"},
        {4, 2, 0.14f, 0, "-14% animal upgrade prices for all animals"},
        {4, 19, 0.48f, 0, "-48% animal upgrade prices for all animals"},
        {5, 1, 0.12f, 0, "-12% zoo improvement prices"},
        {5, 2, 0.14f, 0, "-14% zoo improvement prices"},
        {5, 19, 0.48f, 0, "-48% zoo improvement prices"},
        {6, 1, 0.5f, 1.0f, "+50% cash and +1 gems per trade"},
        {6, 2, 0.75f, 1.0f, "+75% cash and +1 gems per trade"},
        {6, 14, 3.75f, 7.0f, "+375% cash and +7 gems per trade"},
        {7, 1, 3600.0f, 0, "+60 minutes to max idle time"},
        {7, 2, 4500.0f, 0, "+75 minutes to max idle time"},
        {7, 50, 47700.0f, 0, "+795 minutes to max idle time"},
        {8, 1, 0.4f, 0, "Each time an animal dies, collect 40% of its sell price in cash"},
        {8, 2, 0.45f, 0, "Each time an animal dies, collect 45% of its sell price in cash"},
        {8, 20, 1.35f, 0, "Each time an animal dies, collect 135% of its sell price in cash"},
        {9, 1, 25.0f, 0, "Start with 25 animals when an enclosure is built"},
        {9, 2, 30.0f, 0, "Start with 30 animals when an enclosure is built"},
        {9, 10, 70.0f, 0, "Start with 70 animals when an enclosure is built"},
        {10, 1, 4.0f, 0, "x 4 enclosure size for all animals"},
        {10, 2, 5.0f, 0, "x 5 enclosure size for all animals"},
        {10, 50, 53.0f, 0, "x 53 enclosure size for all animals"},
        {11, 1, 2.0f, 0, "x2.0 mating speed for all animals between 6PM and 6AM"},
        {11, 2, 2.2f, 0, "x2.2 mating speed for all animals between 6PM and 6AM"},
        {11, 15, 4.8f, 0, "x4.8 mating speed for all animals between 6PM and 6AM"},
        {12, 1, 15.0f, 0, "x15 visitor income"},
        {12, 2, 18.0f, 0, "x18 visitor income"},
        {12, 50, 162.0f, 0, "x162 visitor income"},
        {18, 1, 0.15f, 0.05f, "x1.15 mating rate and +5% all animal sell prices"},
        {18, 2, 0.18f, 0.06f, "x1.18 mating rate and +6% all animal sell prices"},
        {18, 15, 0.57f, 0.19f, "x1.57 mating rate and +19% all animal sell prices"},
        {19, 1, 1.5f, 0, "x1.5 fossils earned when selling a zoo"},
        {19, 2, 1.7f, 0, "x1.7 fossils earned when selling a zoo"},
        {19, 50, 11.3f, 0, "x11.3 fossils earned when selling a zoo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " at level " + std::to_string(c.level));
        GameFixture game;
        Own(game, c.k, c.level);
        const RareAnimals& rare = *game.scene().rareAnimals;
        const std::size_t s = static_cast<std::size_t>(c.k);
        // Ogre and Pigasus give two benefits each, kept in fields of their own, so their values
        // are not read from currentBenefit.
        if (c.k == 6) {
            EXPECT_FLOAT_EQ(rare.rareAnimalTradeCashBonus, c.value);
            EXPECT_FLOAT_EQ(rare.rareAnimalTradeGemBonus, c.second);
        } else if (c.k == 18) {
            EXPECT_FLOAT_EQ(rare.currentBenefitRareIAP1, c.value);
            EXPECT_FLOAT_EQ(rare.currentBenefitRareIAP2, c.second);
        } else {
            EXPECT_FLOAT_EQ(rare.currentBenefit[s], c.value);
        }
        EXPECT_EQ(rare.currentBenefitString[s], c.text);
        // The idle cap is the bonus on top of a base of 7200 seconds: 3600 + 7200 = 10800 at level
        // 1.
        if (c.k == 7) { EXPECT_EQ(Build::maxIdleTime, static_cast<int>(c.value) + 7200); }

        // The owned list shows the same text with the level and the next price.
        OpenRareAnimals(game);
        EXPECT_TRUE(rare.animalPanelObject[s]->ActiveInHierarchy());
        EXPECT_EQ(rare.levelText[s]->text, "Lv " + std::to_string(c.level));
        EXPECT_EQ(rare.currentBenefitText[s]->text, c.text);
        // The last row of each animal is at its maximum level, where the list shows the word Max
        // in place of a next price.
        const bool max = c.level == rare.maxLevel[s];
        if (max) { EXPECT_EQ(rare.upgradeCostText[s]->text, "  Max"); }
        else { EXPECT_EQ(rare.upgradeCostText[s]->text, " x " + std::to_string(rare.upgradeCost[s])); }
    }
}

TEST(RareAnimals, OgreGemBonusEveryLevel) {
    GameFixture game;
    // The gem bonus rises by one every second level, (L + 1) / 2 in whole numbers: 1 at levels 1
    // and 2, 2 at level 3, 7 at level 14.
    const float want[14] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    for (int L = 1; L <= 14; ++L) {
        // The same game is used for all fourteen levels, so a recalculation that added to the old
        // bonus instead of replacing it would fail from level 2 on.
        Own(game, 6, L);
        EXPECT_FLOAT_EQ(game.scene().rareAnimals->rareAnimalTradeGemBonus, want[L - 1]) << "level " << L;
    }
}

TEST(RareAnimals, LevelUpPricesByRarity) {
    struct Case {
        int k;
        std::vector<int> prices;  // at levels 1, 2, ...
    };
    // The price is the base of the rarity, 10, 50 or 250, times 1.2 for each level above 1,
    // rounded to the nearest whole number. It is worked out from the base each time, not from the
    // last rounded price: at level 5 a rare animal costs 10 x 1.2^4 = 20.7, so 21, while 17 x 1.2
    // would round to 20.
    const Case cases[] = {
        {0, {10, 12, 14, 17, 21}},       // rare
        {8, {50, 60, 72, 86}},           // epic
        {12, {250, 300, 360, 432, 518}}, // legendary
    };
    for (const Case& c : cases) {
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        for (std::size_t n = 0; n < c.prices.size(); ++n) {
            // Price n belongs to level n + 1, the level the animal stands at before paying.
            Own(game, c.k, static_cast<int>(n) + 1);
            EXPECT_EQ(rare.upgradeCost[static_cast<std::size_t>(c.k)], c.prices[n]) << c.k << " level " << n + 1;
        }
    }
}

TEST(RareAnimals, LevelUpButtonsFollowFossilsAndTheMaxLevel) {
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    Own(game, 0, 2);   // next level-up 12 fossils
    Own(game, 9, 10);  // Phoenix at its max level
    // One fossil less than the cheaper of the two prices looked at here, 10 for Pigasus and 12 for
    // the Unicorn, so both buttons start disabled.
    Money::prestigePoints = 9;
    OpenRareAnimals(game);
    EXPECT_FALSE(rare.upgradeButton[0]->interactable);
    EXPECT_FALSE(rare.upgradeButton[18]->interactable);  // Pigasus: 10 fossils
    // Eleven lies between the two prices, so only Pigasus becomes affordable. Setting the fossils
    // directly does not touch the buttons; the check has to be called after each change.
    Money::prestigePoints = 11;
    rare.AnimalUpgradeInteractableCheck();
    EXPECT_FALSE(rare.upgradeButton[0]->interactable);
    EXPECT_TRUE(rare.upgradeButton[18]->interactable);
    Money::prestigePoints = 12;
    rare.AnimalUpgradeInteractableCheck();
    EXPECT_TRUE(rare.upgradeButton[0]->interactable);
    // More than enough for a level-up, so what keeps the Phoenix's button disabled is its level
    // and not the price.
    Money::prestigePoints = 100000;
    rare.AnimalUpgradeInteractableCheck();
    EXPECT_EQ(rare.upgradeCostText[9]->text, "  Max");
    EXPECT_FALSE(rare.upgradeButton[9]->interactable);
    // Rows of animals not owned stay hidden.
    EXPECT_FALSE(rare.animalPanelObject[1]->ActiveInHierarchy());
}

TEST(RareAnimals, UnownedAnimalsGiveNeutralValuesAndKeepTheirOfferText) {
    GameFixture game;
    // Takes away the bonuses of the two starting animals as well; otherwise Pigasus would still
    // give 0.15 and 0.05 and the T-Rex 1.5.
    game.ClearLastingBonuses();
    RareAnimals& rare = *game.scene().rareAnimals;
    rare.RareAnimalsInitialization();
    rare.CalculateRareAnimalBenefits();
    for (int k : RareAnimals::CatalogueIndices()) {
        // Indices 10, 11, 12 and 19 are multiplied in, so their neutral value is 1; the others are
        // added, so theirs is 0. A 0 among the factors would wipe out whatever it multiplies.
        const float neutral = (k == 10 || k == 11 || k == 12 || k == 19) ? 1.0f : 0.0f;
        EXPECT_EQ(rare.currentBenefit[static_cast<std::size_t>(k)], neutral) << k;
    }
    EXPECT_EQ(rare.currentBenefitRareIAP1, 0.0f);
    EXPECT_EQ(rare.currentBenefitRareIAP2, 0.0f);
    EXPECT_EQ(rare.rareAnimalTradeCashBonus, 0.0f);
    EXPECT_EQ(rare.rareAnimalTradeGemBonus, 0.0f);
    // An animal not owned keeps the wording of its offer. Owned at level 1, the same benefit reads
    // +60 minutes to max idle time.
    EXPECT_EQ(rare.currentBenefitString[7], "+1 Hour to Max Idle Time");
    EXPECT_EQ(rare.currentBenefitString[18], "1.15x Mating Rate and +5% Animal Sell Price");
    EXPECT_EQ(Build::maxIdleTime, 7200);  // without Cerberus the cap is not written
}

TEST(RareAnimals, DetailPanelTextsAndTheNightValueByDay) {
    GameFixture game;  // the fixture's clock reads 10:00, daytime
    RareAnimals& rare = *game.scene().rareAnimals;
    Own(game, 1, 1);
    Own(game, 11, 3);
    Own(game, 12, 1);
    OpenRareAnimals(game);
    EXPECT_EQ(rare.currentBenefitText[1]->text, "+6% birth rate for all animals");

    ASSERT_TRUE(game.Press(game.scene().rareAnimalsPanel.detailButtons[1]));
    EXPECT_EQ(IntSelect::rareAnimalInt, 1);
    EXPECT_TRUE(game.scene().rareAnimalsPanel.detailPanel->ActiveInHierarchy());
    EXPECT_EQ(rare.detailPanelAnimalName->text, "Mermaid");
    // The detail panel formats the number by itself, with one decimal, where the list shows +6%
    // for the same value.
    EXPECT_EQ(rare.detailPanelCurrentBenefit->text, "+6.0% birth rate for all animals");
    EXPECT_EQ(rare.detailPanelLevel->text, "1");
    EXPECT_EQ(rare.detailPanelMaxLevel->text, "25");
    // The step between levels, the same 1.5 that takes the Mermaid from 6 at level 1 to 7.5 at
    // level 2.
    EXPECT_EQ(rare.detailPanelBenefitPerUpgrade->text, "+1.5%");
    EXPECT_EQ(rare.detailPanelRarity->text, "Rare");
    EXPECT_EQ(rare.detailPanelImage->sprite, rare.rareAnimalSpriteArray[1]);

    // By day the Werewolf's factor in force is 1, but its line tells the night value.
    rare.currentBenefit[11] = 1.0f;
    ASSERT_TRUE(game.Press(game.scene().rareAnimalsPanel.detailButtons[11]));
    // Worked out from the level, 2.0 + 2 x 0.2 = 2.4 at level 3, and not from currentBenefit,
    // which was just set to 1.
    EXPECT_EQ(rare.detailPanelCurrentBenefit->text, "x2.4 mating speed for all animals between 6PM and 6AM");
    EXPECT_EQ(rare.detailPanelRarity->text, "Epic");

    ASSERT_TRUE(game.Press(game.scene().rareAnimalsPanel.detailButtons[12]));
    EXPECT_EQ(rare.detailPanelRarity->text, "Legendary");
    EXPECT_EQ(rare.detailPanelAnimalName->text, "Dragon");

    // An index off the catalogue leaves the benefit line as it was.
    IntSelect::rareAnimalInt = 15;
    // The text left standing is the Dragon's from the press before. Its 15 is the income factor at
    // level 1 and only happens to equal the index set here.
    rare.RareAnimalDetailPanelUpdate();
    EXPECT_EQ(rare.detailPanelCurrentBenefit->text, "x15 visitor income");
}

TEST(RareAnimals, UnownedWerewolfDetailShowsItsNeutralValue) {
    GameFixture game;  // 10:00, daytime; the Werewolf is not owned
    RareAnimals& rare = *game.scene().rareAnimals;
    const std::string line = " mating speed for all animals between 6PM and 6AM";
    // Its row is hidden while it is not owned; the panel opens for it as an offer's would.
    EXPECT_FALSE(game.Press(game.scene().rareAnimalsPanel.detailButtons[11]));
    // With the row hidden its button cannot be pressed, so the index is set by hand and the panel
    // refreshed directly, the two steps a press would otherwise bring about.
    IntSelect::rareAnimalInt = 11;
    rare.RareAnimalDetailPanelUpdate();
    EXPECT_EQ(rare.detailPanelAnimalName->text, "Werewolf");
    // Not owned, the Werewolf shows its neutral factor of 1; the night value worked out from the
    // level is for owned animals only.
    EXPECT_EQ(rare.detailPanelCurrentBenefit->text, "x1.0" + line);

    // Owned, the line tells the night value by day too.
    Own(game, 11, 1);
    // Has to come after Own, whose recalculation writes the night value of 2.0 into this field and
    // would undo the daytime factor.
    rare.currentBenefit[11] = 1.0f;  // the daytime factor in force, as the night-bonus loop sets it
    OpenRareAnimals(game);
    ASSERT_TRUE(game.Press(game.scene().rareAnimalsPanel.detailButtons[11]));
    EXPECT_EQ(rare.detailPanelCurrentBenefit->text, "x2.0" + line);
}

TEST(RareAnimals, EveryAnimalHasItsOwnPicture) {
    std::vector<std::string> seen;
    for (int k : RareAnimals::CatalogueIndices()) {
        const std::string p = RareAnimals::PictureOf(k);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix. The prefix is six characters long, and the size check below makes sure
        // that something follows it.
        EXPECT_EQ(p.rfind("emoji:", 0), 0u) << k;
        EXPECT_GT(p.size(), 6u) << k;
        // Compared with each picture seen so far, so two animals sharing one fail whichever comes
        // first.
        for (const std::string& other : seen) EXPECT_NE(p, other) << k;
        seen.push_back(p);
    }
    EXPECT_EQ(RareAnimals::PictureOf(14), "");
}

TEST(RareAnimals, NewGameOwnsPigasusAndTRex) {
    GameFixture game;  // no save file: a new game
    const RareAnimals& rare = *game.scene().rareAnimals;
    for (int k = 0; k < RareAnimals::kCount; ++k) {
        // Only 18 and 19 are owned, yet every level is 1, because prices and offer texts are
        // needed for animals not yet owned too.
        EXPECT_EQ(rare.animalUnlockedBool[static_cast<std::size_t>(k)], k == 18 || k == 19) << k;
        EXPECT_EQ(rare.level[static_cast<std::size_t>(k)], 1) << k;
    }
    EXPECT_EQ(rare.rareAnimalsOwned, 2);
    // Slots for bought animals only. The two starting animals come on top, so the pick panel shows
    // a limit of 4.
    EXPECT_EQ(rare.maxRareAnimals, 2);
    EXPECT_EQ(rare.totalFossilsSpent, 0);
    EXPECT_EQ(rare.totalFossilsEarned, 0);
    EXPECT_EQ(rare.rareAnimalUpgradesPurchased, 0);
    // A flag apart from animalUnlockedBool[19], which is already true in the same new game.
    EXPECT_FALSE(rare.trexUnlocked);
    EXPECT_EQ(rare.rerollCost, 20);
    // Counts the offerable animals 0 to 12; the two starting ones are never on offer.
    EXPECT_EQ(rare.totalAvailableRareAnimals, 13);
    EXPECT_FLOAT_EQ(rare.currentBenefitRareIAP1, 0.15f);
    EXPECT_FLOAT_EQ(rare.currentBenefitRareIAP2, 0.05f);
    EXPECT_FLOAT_EQ(rare.currentBenefit[19], 1.5f);
    EXPECT_EQ(rare.currentBenefit[10], 1.0f);
    EXPECT_EQ(rare.currentBenefit[0], 0.0f);
    EXPECT_EQ(rare.upgradeCost[18], 10);
    EXPECT_EQ(rare.upgradeCost[19], 50);
    // The Dragon is not owned, but its first level-up price is already filled in.
    EXPECT_EQ(rare.upgradeCost[12], 250);
    // The Unicorn still has the capitalised wording of an offer, while the T-Rex on the next line
    // already has the owned one.
    EXPECT_EQ(rare.currentBenefitString[0], "x1.25 Mating Speed for All Animals");
    EXPECT_EQ(rare.currentBenefitString[19], "x1.5 fossils earned when selling a zoo");
    EXPECT_EQ(Build::maxIdleTime, 7200);

    OpenRareAnimals(game);
    EXPECT_TRUE(rare.animalPanelObject[18]->ActiveInHierarchy());
    EXPECT_TRUE(rare.animalPanelObject[19]->ActiveInHierarchy());
    EXPECT_FALSE(rare.animalPanelObject[0]->ActiveInHierarchy());
    EXPECT_FALSE(rare.dontOwnAnyRareAnimalsTextObject->activeSelf());
    EXPECT_EQ(rare.upgradeCostText[19]->text, " x 50");
}

TEST(RareAnimals, SavedLevelsAreBroughtIntoRange) {
    TempFolder dir;
    {
        // The first game ends with its block, after saving, so the second one below loads a
        // finished save from the same folder.
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        RareAnimals& rare = *game.scene().rareAnimals;
        rare.animalUnlockedBool[0] = true;
        rare.level[0] = 99;        // above Unicorn's 15
        rare.animalUnlockedBool[1] = true;
        rare.level[1] = 0;         // below 1
        rare.level[4] = 7;         // Dodo not owned
        rare.level[12] = 2000000;  // Dragon not owned
        // From here the Dragon counts as owned, so the load caps its level at the maximum of 50
        // instead of setting it to 1 as it does for the Dodo.
        rare.animalUnlockedBool[12] = true;
        // Unicorn, Mermaid and Dragon plus the two starting animals. The flags were set directly,
        // so the count is set to match them.
        rare.rareAnimalsOwned = 5;
        game.scene().saveLoad->Save();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    const RareAnimals& rare = *game.scene().rareAnimals;
    ASSERT_TRUE(rare.animalUnlockedBool[0]);
    EXPECT_EQ(rare.level[0], 15);
    // 1.2^14 is about 12.84, which gives 128.4 and rounds to 128. The price follows the capped
    // level, not the 99 in the save.
    EXPECT_EQ(rare.upgradeCost[0], 128);  // 1.2^14 x 10
    EXPECT_FLOAT_EQ(rare.currentBenefit[0], 0.95f);
    EXPECT_EQ(rare.level[1], 1);
    EXPECT_EQ(rare.upgradeCost[1], 10);
    // Level 7 would be within the Dodo's range of 1 to 19; it goes back to 1 because the animal is
    // not owned.
    EXPECT_EQ(rare.level[4], 1);
    EXPECT_EQ(rare.level[12], 50);
    // The level has to be capped before the price is calculated: 1.2 to the power of the saved
    // level would be far beyond what an int can hold.
    EXPECT_EQ(rare.upgradeCost[12], 1895928);  // 1.2^49 x 250, no overflow
    EXPECT_EQ(rare.rareAnimalsOwned, 5);
}
