// Species skins through the headless game: the skins every game has, unlocking with gems, the
// tier checks, the skins tutorial, the pictures shown, browsing, the statistics refresher, and
// the skins through a save and a load.
#include <gtest/gtest.h>

#include "interface/PanelGame.h"
#include "persistence/PlayerData.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/IntSelect.h"
#include "simulation/ItemManager.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;
using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// A played game with the species detail panel open on species s.
struct SkinsGame : PlayedGame {
    // The reference points into this game's scene, so it must not outlive the game.
    Species& sp() { return *scene().species; }
    app::SpeciesDetailPanelView& panel() { return scene().speciesDetailPanel; }
    // The panel opening takes no argument, so the species has to be in the static toolTipInt
    // before the call. The unlock and switch operations read the same static later.
    void OpenDetail(int s) {
        AnimalUpgradeSelector::toolTipInt = s;
        ui().AnimalDetailPanelOpen();
    }
    // The result is that of Press, and tests use it both ways: false is the expected answer for a
    // tier whose button is hidden because the species has no such skin.
    bool PressTier(int t) { return Press(panel().tierButtons[static_cast<std::size_t>(t)]); }
    // Compares the whole colour exactly with the tier's look, so the tint must be taken unchanged
    // from TierLook.
    bool Tinted(platform::Image* image, int s, int t) { return image->color() == Species::TierLook(s, t).tint; }
};

}  // namespace

TEST(Skins, EveryNewGameHasThreeSkinsAndTheirBonus) {
    SkinsGame game;
    Species& sp = game.sp();
    for (int s = 0; s < 40; ++s) {
        SCOPED_TRACE(s);
        // A species with no unlocked skin has a factor of 1. The 10 and the 5 equal what a single
        // legendary or epic skin gives in the price test below.
        const float want = s == 6 ? 10.0f : (s == 0 || s == 16) ? 5.0f : 1.0f;
        EXPECT_FLOAT_EQ(sp.speciesBonusTotal[static_cast<std::size_t>(s)], want);
        EXPECT_EQ(sp.animalSpeciesInt[static_cast<std::size_t>(s)], 0);
    }
    // One skin for each of species 0, 6 and 16, the three whose bonus differs from 1 above.
    EXPECT_EQ(sp.speciesUnlockedCountTotal, 3);
    EXPECT_TRUE(game.scene().stats->speciesPackPurchasedBool);
    // The skin table: 14 rare, 8 epic, 7 legendary; tier 0 everywhere.
    int count[4] = {};
    for (int s = 0; s < 40; ++s)
        for (int t = 0; t < 4; ++t) count[t] += Species::TierExists(s, t) ? 1 : 0;
    EXPECT_EQ(count[0], 40);
    EXPECT_EQ(count[1], 14);
    EXPECT_EQ(count[2], 8);
    EXPECT_EQ(count[3], 7);
    // One past the last species and one past the last tier: the lookup has to answer false for
    // them instead of reading beyond its table.
    EXPECT_FALSE(Species::TierExists(40, 0));
    EXPECT_FALSE(Species::TierExists(0, 4));
}

TEST(Skins, UnlockPricesBonusesAndTheShortOfGemsPanel) {
    struct Case {
        const char* why;
        int species, tier, gems;
        bool unlocked;
        int gemsLeft;
        float bonus;
        const char* event;
        const char* priceText;
    };
    // The first two rows sit on both sides of the price: 400 gems buy, 399 do not and stay
    // untouched. A first skin replaces the factor of 1 (2.5, not 3.5), while further skins add up:
    // species 0 starts with its epic 5 and the rare skin makes it 5 + 2.5 = 7.5.
    const Case cases[] = {
        {"legendary for 400", 11, 3, 400, true, 0, 10.0f, "Legendary Species Unlocked", "x 400"},
        {"legendary with 399", 11, 3, 399, false, 399, 1.0f, nullptr, "x 400"},
        {"epic for 200", 9, 2, 250, true, 50, 5.0f, "Epic Species Unlocked", "x 200"},
        {"rare for 100", 2, 1, 100, true, 0, 2.5f, "Rare Species Unlocked", "x 100"},
        {"rare beside the epic", 0, 1, 150, true, 50, 7.5f, "Rare Species Unlocked", "x 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SkinsGame game;
        Species& sp = game.sp();
        // The tutorial's gift is species 0's rare skin, the very one the last case buys.
        sp.skinsTutorialCompleteBool = true;  // no gift under the test
        // Money::science is the gem balance. It is set once the game exists, so that the start
        // cannot replace it.
        Money::science = c.gems;
        game.OpenDetail(c.species);
        ASSERT_TRUE(game.PressTier(c.tier));  // a locked tier offers the unlock
        EXPECT_TRUE(UIManager::speciesUnlockPanelBool);
        EXPECT_EQ(game.ui().speciesUnlockPanelCostText->text, c.priceText);
        // Asking for a locked tier only opens the offer; the look stays standard until the
        // purchase goes through.
        EXPECT_EQ(sp.animalSpeciesInt[static_cast<std::size_t>(c.species)], 0);
        ASSERT_TRUE(game.Press(game.panel().confirmUnlock));
        const auto s = static_cast<std::size_t>(c.species);
        EXPECT_EQ(sp.speciesUnlocked[s][static_cast<std::size_t>(c.tier)], c.unlocked);
        EXPECT_EQ(Money::science, c.gemsLeft);
        EXPECT_FLOAT_EQ(sp.speciesBonusTotal[s], c.bonus);
        // A refused purchase leaves the unlock panel open along with the short-of-gems panel; a
        // successful one closes the first and never opens the second.
        EXPECT_EQ(UIManager::notEnoughGemsPanelBool, !c.unlocked);
        EXPECT_EQ(UIManager::speciesUnlockPanelBool, !c.unlocked);
        EXPECT_EQ(sp.animalSpeciesInt[s], c.unlocked ? c.tier : 0);  // shown at once
        // Only a completed purchase counts as spent: 250 - 50 = 200 for the epic skin, 399 - 399 =
        // 0 for the refused one.
        EXPECT_EQ(sp.gemsSpentOnSpecies, c.gems - c.gemsLeft);
        EXPECT_EQ(sp.speciesUnlockedCountTotal, c.unlocked ? 4 : 3);
        if (c.event) {
            EXPECT_EQ(game.AnalyticsLinesWith(c.event), 1);
        }
        // Tier 0 has no lock, so the array starts at tier 1: the legendary tier 3 has its lock at
        // index 2.
        EXPECT_EQ(game.panel().locks[static_cast<std::size_t>(c.tier - 1)]->activeSelf(), !c.unlocked);
        EXPECT_EQ(game.panel().totalBonus->text,
                  "Total: x " + platform::NumberText::Format(c.bonus, "f2"));
        // In the refused case the unlock panel is still open here, so this shows that closing the
        // detail panel takes it along.
        game.ui().AnimalDetailPanelClose();
        EXPECT_FALSE(UIManager::speciesUnlockPanelBool);
    }
}

TEST(Skins, OnlyATierThatExistsAndIsLockedCanBeBought) {
    SkinsGame game;
    Species& sp = game.sp();
    sp.skinsTutorialCompleteBool = true;
    Money::science = 1000;
    // Species 1 has no skin: the tier buttons are hidden, the notice shows, and a confirm reached
    // anyway buys nothing.
    game.OpenDetail(1);
    EXPECT_TRUE(Shown(game.panel().noSkinsNotice));
    for (int t = 0; t < 4; ++t) EXPECT_FALSE(game.PressTier(t)) << t;
    // With the buttons hidden, the tier is chosen by hand. SpeciesUnlock takes the species from
    // toolTipInt, still 1 after the opening, and the tier from speciesInt.
    IntSelect::speciesInt = 1;
    sp.SpeciesUnlock();
    EXPECT_FALSE(sp.speciesUnlocked[1][1]);
    // Species 0's epic skin is unlocked: its button shows it, and a confirm does not charge again.
    game.OpenDetail(0);
    EXPECT_FALSE(Shown(game.panel().noSkinsNotice));
    EXPECT_FALSE(game.PressTier(3));  // species 0 has no legendary skin
    ASSERT_TRUE(game.PressTier(2));
    EXPECT_FALSE(UIManager::speciesUnlockPanelBool);
    EXPECT_EQ(sp.animalSpeciesInt[0], 2);
    sp.SpeciesUnlock();
    // 1000 gems would pay for any tier, so an unchanged balance comes from the check that the tier
    // is still locked, not from a lack of gems.
    EXPECT_EQ(Money::science, 1000);
    EXPECT_EQ(sp.gemsSpentOnSpecies, 0);
    EXPECT_EQ(sp.speciesUnlockedCountTotal, 3);
    // Back to the standard look: always possible, the bonus stays.
    ASSERT_TRUE(game.PressTier(0));
    EXPECT_EQ(sp.animalSpeciesInt[0], 0);
    EXPECT_FLOAT_EQ(sp.speciesBonusTotal[0], 5.0f);
}

TEST(Skins, TheTutorialGivesTheRareSkinOnceAndKeepsAnOpenUnlockPanelsTier) {
    SkinsGame game;
    Species& sp = game.sp();
    // Without gems the rare skin cannot be bought, so it can only come from the gift.
    Money::science = 0;
    ASSERT_TRUE(game.Press(game.bar().animalSummaryButton));
    EXPECT_TRUE(sp.skinsTutorialActiveBool);
    EXPECT_TRUE(Shown(sp.skinsIntroPanel));
    game.OpenDetail(0);
    EXPECT_FALSE(Shown(sp.skinsIntroPanel));
    EXPECT_TRUE(Shown(sp.tutorialArrow2));
    // The player asks for the locked rare skin before the gift arrives.
    ASSERT_TRUE(game.PressTier(1));
    ASSERT_TRUE(UIManager::speciesUnlockPanelBool);
    // The gift comes with a delay, which leaves time to open the unlock panel first; 1.1 seconds
    // are enough for it to arrive.
    game.Advance(1.1);
    EXPECT_TRUE(sp.speciesUnlocked[0][1]);
    EXPECT_FLOAT_EQ(sp.speciesBonusTotal[0], 7.5f);
    EXPECT_EQ(sp.speciesUnlockedCountTotal, 4);
    // The tier and the price still belong to the player's request. If the gift wrote its own
    // choice into this shared static, the confirm below would act on another tier.
    EXPECT_EQ(IntSelect::speciesInt, 1);
    EXPECT_EQ(game.ui().speciesUnlockPanelCostText->text, "x 100");
    // The confirm under the gift charges nothing and opens no short-of-gems panel.
    ASSERT_TRUE(game.Press(game.panel().confirmUnlock));
    // The balance is 0, so testing the price before testing whether the tier is still locked would
    // open this panel.
    EXPECT_FALSE(UIManager::notEnoughGemsPanelBool);
    EXPECT_EQ(sp.gemsSpentOnSpecies, 0);
    // No second gift; the next switch completes the tutorial.
    game.OpenDetail(0);
    // The same wait that brought the first gift; the count stays at 4 because the skin is already
    // given.
    game.Advance(1.1);
    EXPECT_EQ(sp.speciesUnlockedCountTotal, 4);
    ASSERT_TRUE(game.PressTier(1));
    EXPECT_EQ(sp.animalSpeciesInt[0], 1);
    EXPECT_TRUE(sp.skinsTutorialCompleteBool);
    EXPECT_FALSE(sp.skinsTutorialActiveBool);
    EXPECT_FALSE(Shown(sp.tutorialArrow2));
}

TEST(Skins, TheChosenTierShowsOnTheRowPictureAndThePanel) {
    SkinsGame game;
    game.sp().skinsTutorialCompleteBool = true;
    // The pointer is kept through the whole test: a switch has to recolour this same image, not
    // put another in its place.
    platform::Image* row = game.rowView(0).picture;
    EXPECT_TRUE(game.Tinted(row, 0, 0));
    // The row picture opens the panel on its species.
    AnimalUpgradeSelector::toolTipInt = 5;
    // toolTipInt was set to 5 just before, so the 0 found afterwards can only have been written by
    // this button.
    ASSERT_TRUE(game.Press(game.scene().speciesDetailPanel.rowPictureButtons[0]));
    EXPECT_TRUE(UIManager::animalDetailPanelBool);
    EXPECT_EQ(AnimalUpgradeSelector::toolTipInt, 0);
    EXPECT_EQ(game.panel().name->text, game.row(0).animalName);
    EXPECT_EQ(game.panel().biome->text, "Forest Biome");
    ASSERT_TRUE(game.PressTier(2));
    EXPECT_TRUE(game.Tinted(row, 0, 2));
    EXPECT_TRUE(game.Tinted(game.sp().speciesPanelAnimalAnimator, 0, 2));
    // The tier buttons are indexed by tier, and only the one for the tier shown is green; the
    // former choice must lose its colour.
    EXPECT_EQ(game.sp().speciesButtonImage[2]->color(), game.sp().greenColor);
    EXPECT_EQ(game.sp().speciesButtonImage[0]->color(), game.sp().noColor);
    EXPECT_EQ(row->sprite, Species::TierLook(0, 2).sprite);
}

TEST(Skins, BrowsingWrapsAroundTheOwnedSpecies) {
    SkinsGame game;
    game.sp().skinsTutorialCompleteBool = true;
    // Three owned species are the indices 0 to 2, so forward from 2 gives 0 and backward from 0
    // gives 2.
    Stats::speciesOwned = 3;
    game.OpenDetail(2);
    ASSERT_TRUE(game.Press(game.panel().forward));
    EXPECT_EQ(AnimalUpgradeSelector::toolTipInt, 0);
    ASSERT_TRUE(game.Press(game.panel().backward));
    EXPECT_EQ(AnimalUpgradeSelector::toolTipInt, 2);
    EXPECT_EQ(game.panel().name->text, game.row(2).animalName);
}

TEST(Skins, TheStatisticsRefresherLivesWhileThePanelIsOpen) {
    SkinsGame game;
    Species& sp = game.sp();
    sp.skinsTutorialCompleteBool = true;
    game.OpenDetail(0);
    EXPECT_TRUE(sp.IsRoutineRunning("UpdateFunction"));
    EXPECT_EQ(game.panel().statLines[10]->text,
              std::to_string(game.row(0).count) + "/" + platform::NumberText::Format(game.row(0).maxCount, "#,###0"));
    game.ui().AnimalDetailPanelClose();
    // The routine is checked only after 1.05 seconds, so it may end at its next pass instead of at
    // the close itself.
    game.Advance(1.05);
    EXPECT_FALSE(sp.IsRoutineRunning("UpdateFunction"));
    game.OpenDetail(0);
    game.OpenDetail(0);  // a second opening restarts, never doubles, the refresher
    EXPECT_TRUE(sp.IsRoutineRunning("UpdateFunction"));
    // The count changes with the panel already open, so the new text must come from the running
    // refresher, not from the opening.
    game.SetCount(0, 7);
    game.Advance(1.05);
    EXPECT_EQ(game.panel().statLines[10]->text, "7/" + platform::NumberText::Format(game.row(0).maxCount, "#,###0"));
}

TEST(Skins, ALoadLocksSkinsThatDoNotExistAndShowsOnlyUnlockedOnes) {
    TempFolder dir;
    persistence::PlayerData d;
    d.versionNumber = 88;
    d.speciesOwned = 1;
    d.animalsUnlockedOnce = 1;
    d.speciesUnlocked->at(1, 1) = true;   // species 1 has no rare skin
    d.speciesUnlocked->at(11, 3) = true;  // a real legendary skin
    (*d.animalSpeciesInt)[2] = 1;         // a locked rare skin shown
    (*d.animalSpeciesInt)[11] = 3;
    (*d.animalSpeciesInt)[4] = 2;         // species 4 has no epic skin
    // The file has to be in place before the fixture is built, because the game loads it as it
    // starts.
    ASSERT_TRUE(platform::Files::WriteAtomic(dir.path() + "/playerInfo.dat", persistence::WritePlayerData(d)));
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    const Species& sp = *game.scene().species;
    EXPECT_FALSE(sp.speciesUnlocked[1][1]);
    EXPECT_FLOAT_EQ(sp.speciesBonusTotal[1], 1.0f);
    // Species 2 falls back to the standard look because its skin is locked, species 4 because its
    // skin does not exist.
    EXPECT_EQ(sp.animalSpeciesInt[2], 0);
    EXPECT_EQ(sp.animalSpeciesInt[4], 0);
    EXPECT_EQ(sp.animalSpeciesInt[11], 3);
    EXPECT_FLOAT_EQ(sp.speciesBonusTotal[11], 10.0f);
    EXPECT_TRUE(sp.speciesUnlocked[0][2]);  // the extra skins whatever the file says
    // The three skins every game has plus species 11's legendary one; the rejected skin of species
    // 1 is not counted.
    EXPECT_EQ(sp.speciesUnlockedCountTotal, 4);
}

TEST(Skins, SkinsSurviveASaveAndALoad) {
    TempFolder dir;
    {
        // The inner block ends the first game before the second one starts, while the folder
        // outside it keeps the saved file for both.
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        Species& sp = *game.scene().species;
        // Exactly the legendary price, so the unlock leaves no gems and 400 is the spent total
        // expected after the load.
        Money::science = 400;
        AnimalUpgradeSelector::toolTipInt = 11;
        IntSelect::speciesInt = 3;
        // The unlock also puts the new skin on show, which is why species 11 is expected at tier 3
        // later without a switch of its own.
        sp.SpeciesUnlock();
        AnimalUpgradeSelector::toolTipInt = 0;
        IntSelect::speciesInt = 2;
        // Species 0's epic skin is unlocked from the start, so this changes only the tier shown
        // and costs nothing.
        sp.SwitchSpecies();
        sp.animalDetailPanelOpenedOnceBool = true;
        sp.skinsTutorialCompleteBool = true;
        game.Quit();
        game.Frames(1);
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    const Species& sp = *game.scene().species;
    EXPECT_TRUE(sp.speciesUnlocked[11][3]);
    EXPECT_EQ(sp.animalSpeciesInt[11], 3);
    EXPECT_EQ(sp.animalSpeciesInt[0], 2);
    EXPECT_EQ(sp.gemsSpentOnSpecies, 400);
    EXPECT_TRUE(sp.animalDetailPanelOpenedOnceBool);
    EXPECT_TRUE(sp.skinsTutorialCompleteBool);
    EXPECT_FLOAT_EQ(sp.speciesBonusTotal[11], 10.0f);
    EXPECT_EQ(sp.speciesUnlockedCountTotal, 4);
    // No panel is opened after the load, so the row picture must take its tint from the loaded
    // tier during the start.
    EXPECT_EQ(game.rowView(0).picture->color(), Species::TierLook(0, 2).tint);
}
