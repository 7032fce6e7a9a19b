// The rare-animal offers: the rolls over several owned sets, the pick panel's columns, the reroll
// and the purchase with too few and enough gems or fossils, the slot limit with its price table,
// the offers after a zoo sale, and offers, slots and levels through a save and a load.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "interface/UIManager.h"
#include "persistence/SaveLoad.h"
#include "platform/Log.h"
#include "progression/RareAnimals.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"
#include "support/GameFixture.h"

using testing_support::FixtureOptions;
using testing_support::GameFixture;
using testing_support::TempFolder;

namespace {

// Owns exactly the offerable animals in `owned` (with the two every game owns) at level 1, as a
// load would restore them.
void OwnOfferable(GameFixture& game, const std::vector<int>& owned) {
    // Writes the ownership flags directly, past the purchase and its price. The two calls at the
    // end bring what is derived from the flags into line with the new set.
    RareAnimals& rare = *game.scene().rareAnimals;
    // Only the offerable indices 0 to 12 are cleared. The two starting animals, 18 and 19, keep
    // their flags, so a set of six here means eight animals owned.
    for (int k = 0; k < 13; ++k) rare.animalUnlockedBool[static_cast<std::size_t>(k)] = false;
    for (int k : owned) rare.animalUnlockedBool[static_cast<std::size_t>(k)] = true;
    rare.RareAnimalsInitialization();
    rare.CalculateRareAnimalBenefits();
}

std::vector<int> Range(int from, int to) {  // from .. to - 1
    std::vector<int> v;
    for (int k = from; k < to; ++k) v.push_back(k);
    return v;
}

// The pick panel as a player opens it in a new game: play, the bottom bar's rare-animals button,
// then the panel's button for the offers.
void OpenPick(GameFixture& game) {
    // Can be called again later in the same test, since the first two presses are made only while
    // their screen still needs them. A failing ASSERT ends only this helper; the calling test runs
    // on with the panel unopened.
    app::Scene& scene = game.scene();
    if (scene.welcomeScreen.noButton->owner()->ActiveInHierarchy()) ASSERT_TRUE(game.PressPlay());
    if (!UIManager::permanentUpgradesOpen) ASSERT_TRUE(game.Press(scene.bottomBar.rareAnimalsButton));
    ASSERT_TRUE(game.Press(scene.rareAnimalsPanel.pickButton));
    ASSERT_TRUE(UIManager::pickRareAnimalPanelOpen);
}

bool Shown(const platform::ScreenObject* o) { return o->ActiveInHierarchy(); }

}  // namespace

TEST(RareAnimalOffers, ANewGameOffersUnicornMermaidAndShinigami) {
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    OpenPick(game);
    // The columns hold animals 0, 1 and 8 in that order. The third is the only epic among them and
    // costs 100 fossils where the rare ones cost 20.
    const char* names[3] = {"Unicorn", "Mermaid", "Shinigami"};
    const char* costs[3] = {" x 20", " x 20", " x 100"};
    const char* rarities[3] = {"Rare", "Rare", "Epic"};
    const char* offers[3] = {"x1.25 Mating Speed for All Animals", "+6% Birth Rate for All Animals",
                             "Each time an animal dies, collect 40% of its sell price in cash"};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(Shown(rare.pickRareAnimalSpecificPanelObject[s]));
        EXPECT_EQ(rare.pickRareAnimalNameText[s]->text, names[s]);
        EXPECT_EQ(rare.pickRareAnimalCost[s]->text, costs[s]);
        EXPECT_EQ(rare.pickRareAnimalRarity[s]->text, rarities[s]);
        EXPECT_EQ(rare.pickRareAnimalCurrentBenefitText[s]->text, offers[s]);
        EXPECT_EQ(rare.pickRareAnimalImage[s]->sprite, RareAnimals::PictureOf(rare.pickRareAnimalInt[s]));
        EXPECT_FALSE(rare.pickRareAnimalPurchaseButton[s]->interactable);  // no fossils yet
    }
    EXPECT_EQ(rare.pickRareAnimalRarity[2]->color, rare.epic);
    EXPECT_FALSE(Shown(rare.noRareAnimalsLeftTextObject));
    EXPECT_FALSE(rare.rerollButton->interactable);  // no gems yet
    EXPECT_EQ(rare.currentRareAnimalsOwnedText->text, "Owned: 2");
    // The text counts the two starting animals, which maxRareAnimals leaves out: 2 slots are shown
    // as 4.
    EXPECT_EQ(rare.maxRareAnimalsText->text, "Max: 4");
    EXPECT_EQ(rare.increaseMaxRareAnimalsCostText->text, " x 20");
    EXPECT_EQ(rare.increaseMaxRareAnimalsDescriptionText->text, "Increase Max");
    // Two owned of four leaves room, so the colour is the normal one; it turns red once the owned
    // count reaches the limit.
    EXPECT_EQ(rare.maxRareAnimalsText->color, rare.normalTextColor);
}

TEST(RareAnimalOffers, RollsDrawAmongTheUnownedForEveryColumnLeftToShow) {
    struct Case {
        const char* why;
        std::vector<int> owned;
        std::vector<int> draws;     // positions among the animals still open to the slot
        std::vector<int> offers;    // the three offers after the roll
        int columns;                // columns shown
        bool reroll;                // reroll allowed (with gems to spare)
    };
    // Before the roll the offers are the new game's 0, 1, 8.
    const Case cases[] = {
        {"none owned", {}, {5, 5, 5}, {5, 6, 7}, 3, true},
        {"none owned, the last of each", {}, {12, 11, 10}, {12, 11, 10}, 3, true},
        {"nine owned", Range(0, 9), {0, 0, 0}, {9, 10, 11}, 3, true},
        {"ten owned", Range(0, 10), {2, 0, 0}, {12, 10, 11}, 3, false},
        {"all owned but two", Range(0, 11), {1, 0}, {12, 11, 8}, 2, false},
        {"all owned but one", Range(0, 12), {0}, {12, 1, 8}, 1, false},
        {"all owned", Range(0, 13), {}, {0, 1, 8}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        OwnOfferable(game, c.owned);
        // Room for all thirteen, and far more than the 20 gems a reroll costs, so the reroll
        // button depends only on how many animals are left.
        rare.maxRareAnimals = 13;
        Money::science = 1000;
        for (int d : c.draws) game.random().Push({d});
        // Start-up may have drawn already, so only the calls made by this roll are counted.
        const int callsBefore = game.random().calls;
        rare.RareAnimalsRoll();
        // A column that stays empty draws nothing: eleven owned means two draws, all thirteen
        // owned means none.
        EXPECT_EQ(game.random().calls - callsBefore, static_cast<int>(c.draws.size())) << "one draw a column";
        EXPECT_EQ(rare.pickRareAnimalInt, c.offers);
        OpenPick(game);
        // Columns fill from the left. A hidden one still holds an index, so its visibility has to
        // be checked apart from the offers.
        for (int s = 0; s < 3; ++s) EXPECT_EQ(Shown(rare.pickRareAnimalSpecificPanelObject[s]), s < c.columns) << s;
        EXPECT_EQ(Shown(rare.noRareAnimalsLeftTextObject), c.columns == 0);
        // A reroll needs four animals left, one more than there are columns; with ten owned it
        // could only shuffle the same three.
        EXPECT_EQ(rare.rerollButton->interactable, c.reroll);
    }
}

TEST(RareAnimalOffers, OffersNeverRepeatNorShowAnOwnedAnimal) {
    // Each set leaves at least three animals open, because with fewer a column keeps its old
    // index, which may be an owned animal. The set 0, 1, 8 owns exactly the new game's offers, so
    // a column the roll failed to replace would be caught.
    const std::vector<std::vector<int>> ownedSets = {{}, {0, 1, 8}, {2, 4, 6, 8, 10, 12}, Range(0, 10), {3}};
    for (const std::vector<int>& owned : ownedSets) {
        for (int draw = 0; draw < 13; ++draw) {
            SCOPED_TRACE(std::to_string(owned.size()) + " owned, draws " + std::to_string(draw));
            GameFixture game;
            RareAnimals& rare = *game.scene().rareAnimals;
            OwnOfferable(game, owned);
            // Nothing is pushed, so the fallback answers all three draws with the same number, the
            // case in which a pick would repeat if a drawn animal stayed in the list.
            game.random().fallback = draw;
            rare.RareAnimalsRoll();
            std::set<int> seen;
            for (int s = 0; s < 3; ++s) {
                const int k = rare.pickRareAnimalInt[static_cast<std::size_t>(s)];
                EXPECT_GE(k, 0);
                EXPECT_LT(k, 13);
                EXPECT_FALSE(rare.animalUnlockedBool[static_cast<std::size_t>(k)]) << k;
                EXPECT_TRUE(seen.insert(k).second) << k << " twice";
            }
        }
    }
}

TEST(RareAnimalOffers, RerollNeedsItsGemsAndFourAnimalsLeft) {
    struct Case {
        const char* why;
        int gems;
        std::vector<int> owned;
        bool rerolls;
    };
    // Both conditions are tried on either side of their edge: 19 and 20 gems with all thirteen
    // open, then four and three animals left with gems to spare.
    const Case cases[] = {
        {"19 gems", 19, {}, false},
        {"20 gems", 20, {}, true},
        {"500 gems, four left", 500, Range(0, 9), true},
        {"500 gems, three left", 500, Range(0, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        RareAnimals& rare = *game.scene().rareAnimals;
        OwnOfferable(game, c.owned);
        Money::science = c.gems;
        OpenPick(game);
        const std::vector<int> before = rare.pickRareAnimalInt;
        // Zero draws take the lowest open animals. In a new game that is 0, 1, 2 against the 0, 1,
        // 8 on offer, so a reroll is sure to change the list.
        game.random().Push({0, 0, 0});
        EXPECT_EQ(game.Press(rare.rerollButton), c.rerolls);
        if (!c.rerolls) rare.RareAnimalsReroll();  // a press the button would not pass does nothing
        EXPECT_EQ(Money::science, c.rerolls ? c.gems - 20 : c.gems);
        EXPECT_EQ(rare.rerollCount, c.rerolls ? 1 : 0);
        if (c.rerolls) {
            EXPECT_EQ(game.scene().topBar.gemsText->text, std::to_string(c.gems - 20));
            EXPECT_NE(rare.pickRareAnimalInt, before);
            EXPECT_TRUE(UIManager::pickRareAnimalPanelOpen);
            // The panel stays open through a reroll, so its texts have to be rewritten in place to
            // match the new indices.
            EXPECT_EQ(rare.pickRareAnimalNameText[0]->text, rare.animalName[rare.pickRareAnimalInt[0]]);
        } else {
            EXPECT_EQ(rare.pickRareAnimalInt, before);
        }
    }
}

TEST(RareAnimalOffers, PurchaseNeedsItsFossilsAndShowsTheNewAnimal) {
    struct Case {
        int slot;
        int fossils;
        bool buys;
    };
    // Column 0 is the Unicorn at 20 fossils, column 2 the Shinigami at 100; each is tried one
    // fossil short and with the exact price.
    const Case cases[] = {{0, 19, false}, {0, 20, true}, {2, 99, false}, {2, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " with " + std::to_string(c.fossils));
        GameFixture game;
        app::Scene& scene = game.scene();
        RareAnimals& rare = *scene.rareAnimals;
        Money::prestigePoints = c.fossils;
        OpenPick(game);
        // Read before the press, because a purchase draws new offers and the column then holds
        // another animal.
        const int k = rare.pickRareAnimalInt[static_cast<std::size_t>(c.slot)];
        game.random().Push({0, 0, 0});
        EXPECT_EQ(game.Press(rare.pickRareAnimalPurchaseButton[c.slot]), c.buys);
        if (!c.buys) {
            // Before a purchase this field holds the column, 0 to 2; after one it holds the
            // catalogue index of the animal bought, which the detail panel shows.
            IntSelect::rareAnimalInt = c.slot;
            rare.PurchaseRareAnimal();  // without the fossils nothing happens
            EXPECT_EQ(Money::prestigePoints, c.fossils);
            EXPECT_FALSE(rare.animalUnlockedBool[k]);
            EXPECT_EQ(rare.rareAnimalsOwned, 2);
            EXPECT_TRUE(UIManager::pickRareAnimalPanelOpen);
            continue;
        }
        const int price = k == 8 ? 100 : 20;
        EXPECT_EQ(Money::prestigePoints, c.fossils - price);
        EXPECT_EQ(scene.topBar.fossilsText->text, std::to_string(c.fossils - price));
        EXPECT_EQ(rare.totalFossilsSpent, price);
        EXPECT_TRUE(rare.animalUnlockedBool[k]);
        EXPECT_EQ(rare.rareAnimalsOwned, 3);
        // The event carries the catalogue index, not the column: buying from column 2 logs animal
        // 8. Expecting exactly one line also catches an event sent twice.
        EXPECT_EQ(game.AnalyticsLinesWith("\"event\":\"Rare Animal " + std::to_string(k) + " Unlocked\""), 1);
        EXPECT_EQ(game.AnalyticsLinesWith("\"Total Game Hours\":0,\"Total Game Time\":{\"ticks\":0}"), 1);
        // The new animal's detail panel stands over the burst; the pick panel is closed.
        EXPECT_EQ(IntSelect::rareAnimalInt, k);
        EXPECT_TRUE(UIManager::rareAnimalDetailPanelOpen);
        EXPECT_TRUE(Shown(scene.rareAnimalsPanel.detailPanel));
        EXPECT_TRUE(Shown(scene.rareAnimalsPanel.burstPanel));
        EXPECT_EQ(rare.detailPanelAnimalName->text, rare.animalName[k]);
        // The open flag and the panel object are separate state, and closing has to change both.
        EXPECT_FALSE(UIManager::pickRareAnimalPanelOpen);
        EXPECT_FALSE(Shown(rare.pickRareAnimalPanelObject));
        // New offers, none of them the animal just bought; its row in the list.
        for (int s = 0; s < 3; ++s) EXPECT_NE(rare.pickRareAnimalInt[s], k);
        EXPECT_TRUE(Shown(rare.animalPanelObject[k]));
        EXPECT_EQ(rare.currentRareAnimalsOwnedText->text, "Owned: 3");
    }
}

TEST(RareAnimalOffers, TheSlotLimitStopsPurchasesUntilASlotIsBought) {
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    // Fossils are plentiful so that only the slot limit can block a purchase; the 20 gems are the
    // exact price of the first extra slot.
    Money::prestigePoints = 10000;
    Money::science = 20;
    for (int n = 0; n < 2; ++n) {
        OpenPick(game);
        // With zero draws the first round buys animal 0 and the second animal 1, at 20 fossils
        // each, the 40 subtracted further down. With the two starting animals that makes four
        // owned, the limit while maxRareAnimals is 2.
        game.random().Push({0, 0, 0});
        ASSERT_TRUE(game.Press(rare.pickRareAnimalPurchaseButton[0])) << n;
        game.scene().uiManager->RareAnimalDetailPanelClose();
    }
    EXPECT_EQ(rare.rareAnimalsOwned, 4);
    OpenPick(game);
    EXPECT_EQ(rare.currentRareAnimalsOwnedText->text, "Owned: 4");
    EXPECT_EQ(rare.maxRareAnimalsText->text, "Max: 4");
    EXPECT_EQ(rare.currentRareAnimalsOwnedText->color, rare.redTextColor);
    EXPECT_EQ(rare.maxRareAnimalsText->color, rare.redTextColor);
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(rare.pickRareAnimalPurchaseButton[s]->interactable) << s;
    // A column, not an animal. The direct call goes past the disabled button, so the method's own
    // check has to stop it.
    IntSelect::rareAnimalInt = 1;
    rare.PurchaseRareAnimal();  // beyond the limit nothing happens
    EXPECT_EQ(rare.rareAnimalsOwned, 4);
    EXPECT_EQ(Money::prestigePoints, 10000 - 40);

    // Buying a slot has to refresh the open panel: maxRareAnimals goes from 2 to 3, shown as 5,
    // the next price is SlotPrice(3), 40, and the purchase buttons come back without reopening.
    ASSERT_TRUE(game.Press(rare.increaseMaxRareAnimalsButton));
    EXPECT_EQ(Money::science, 0);
    EXPECT_EQ(rare.maxRareAnimals, 3);
    EXPECT_EQ(rare.maxRareAnimalsText->text, "Max: 5");
    EXPECT_EQ(rare.maxRareAnimalsText->color, rare.normalTextColor);
    EXPECT_EQ(rare.increaseMaxRareAnimalsCostText->text, " x 40");
    for (int s = 0; s < 3; ++s) EXPECT_TRUE(rare.pickRareAnimalPurchaseButton[s]->interactable) << s;
    EXPECT_EQ(game.AnalyticsLinesWith("\"event\":\"Max Rare Animals Increased 3\""), 1);
}

TEST(RareAnimalOffers, SlotPricesAndTheirEventsUpToTheMaximum) {
    // Entry m - 2 is the price of going from m slots to m + 1, so 20 takes 2 slots to 3, and 250
    // takes 8 to 9. Below 2 and above 19 the price is 0.
    const int table[] = {20, 40, 75, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 750};
    for (int m = 2; m <= 19; ++m) EXPECT_EQ(RareAnimals::SlotPrice(m), table[m - 2]) << m;
    EXPECT_EQ(RareAnimals::SlotPrice(1), 0);
    EXPECT_EQ(RareAnimals::SlotPrice(20), 0);

    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    OpenPick(game);
    for (int m = 2; m < 13; ++m) {
        SCOPED_TRACE(m);
        const int price = table[m - 2];
        EXPECT_EQ(rare.increaseMaxRareAnimalsCostText->text, " x " + std::to_string(price));
        // Writing the gems directly refreshes nothing on the panel, so the cost calculation is run
        // before each press to bring the button into line.
        Money::science = price - 1;
        rare.CalculateIncreaseMaxRareAnimalsCost();
        EXPECT_FALSE(game.Press(rare.increaseMaxRareAnimalsButton));
        rare.IncreaseMaxRareAnimalNumber();  // one gem short: nothing happens
        EXPECT_EQ(rare.maxRareAnimals, m);
        Money::science = price;
        rare.CalculateIncreaseMaxRareAnimalsCost();
        ASSERT_TRUE(game.Press(rare.increaseMaxRareAnimalsButton));
        EXPECT_EQ(Money::science, 0);
        EXPECT_EQ(rare.maxRareAnimals, m + 1);
        // The new m + 1 slots plus the two starting animals: at m = 2 the text becomes Max: 5.
        EXPECT_EQ(rare.maxRareAnimalsText->text, "Max: " + std::to_string(m + 3));
        EXPECT_EQ(game.AnalyticsLinesWith("\"event\":\"Max Rare Animals Increased " + std::to_string(m + 1) + "\""), 1);
    }
    // SlotPrice(13) is still 500 and these gems would cover it, so it is the maximum of 13, one
    // slot for each offerable animal, that refuses the purchase.
    Money::science = 100000;
    rare.CalculateIncreaseMaxRareAnimalsCost();
    EXPECT_EQ(rare.increaseMaxRareAnimalsDescriptionText->text, "Max Reached");
    EXPECT_FALSE(game.Press(rare.increaseMaxRareAnimalsButton));
    rare.IncreaseMaxRareAnimalNumber();
    EXPECT_EQ(rare.maxRareAnimals, 13);
    EXPECT_EQ(Money::science, 100000);
}

TEST(RareAnimalOffers, ARecordWithTooFewSlotsKeepsEveryAnimalItOwns) {
    GameFixture game;
    RareAnimals& rare = *game.scene().rareAnimals;
    // Six offerable animals and the two starting ones make eight owned, more than zero slots can
    // hold. The calculation lifts maxRareAnimals to that count of 8, maxRareAnimalsReal comes to 8
    // + 2 = 10, and the next price is SlotPrice(8), 250.
    OwnOfferable(game, {0, 1, 2, 3, 4, 5});
    rare.maxRareAnimals = 0;
    rare.checkBool = false;
    rare.CalculateIncreaseMaxRareAnimalsCost();
    EXPECT_EQ(rare.maxRareAnimals, 8);
    EXPECT_EQ(rare.maxRareAnimalsReal, 10);
    EXPECT_EQ(rare.increaseMaxRareAnimalsCost, 250);
    EXPECT_FALSE(rare.checkBool);
    // Only once: the slots stay as they are from then on.
    rare.CalculateIncreaseMaxRareAnimalsCost();
    EXPECT_EQ(rare.maxRareAnimals, 8);
}

TEST(RareAnimalOffers, OffersAndSlotsSurviveAZooSaleWhoseFossilsBuyOne) {
    GameFixture game;
    app::Scene& scene = game.scene();
    RareAnimals& rare = *scene.rareAnimals;
    // Exactly enough for one reroll and the first extra slot, 20 gems each.
    Money::science = 40;
    OpenPick(game);
    // The same position three times gives 4, 5, 6, as each pick leaves the list. None of them is a
    // new game's offer, so offers reset by the sale would show.
    game.random().Push({4, 4, 4});
    ASSERT_TRUE(game.Press(rare.rerollButton));
    ASSERT_TRUE(game.Press(rare.increaseMaxRareAnimalsButton));
    const std::vector<int> offers = rare.pickRareAnimalInt;
    EXPECT_EQ(offers, (std::vector<int>{4, 5, 6}));
    scene.uiManager->ClickOffFunction();  // the pick panel closes

    Money::cash = 1e8f;  // a zoo worth 30 fossils
    // Fixes the spending totals as well, so that the sale starts from known figures.
    Stats::improvementMoneySpent = Stats::upgradeMoneySpent = 0.0f;
    ASSERT_TRUE(game.SellZoo());
    EXPECT_EQ(Money::prestigePoints, 30);
    EXPECT_EQ(rare.pickRareAnimalInt, offers);
    EXPECT_EQ(rare.rerollCount, 1);
    EXPECT_EQ(rare.maxRareAnimals, 3);

    OpenPick(game);
    EXPECT_EQ(rare.pickRareAnimalNameText[0]->text, "Dodo");
    EXPECT_TRUE(rare.pickRareAnimalPurchaseButton[0]->interactable);
    EXPECT_EQ(rare.maxRareAnimalsText->text, "Max: 5");
    game.random().Push({0, 0, 0});
    ASSERT_TRUE(game.Press(rare.pickRareAnimalPurchaseButton[0]));
    EXPECT_TRUE(rare.animalUnlockedBool[4]);
    // The Dodo, animal 4, is rare and takes 20 of the 30 fossils.
    EXPECT_EQ(Money::prestigePoints, 10);
}

TEST(RareAnimalOffers, ASaveKeepsOffersSlotsAndLevels) {
    // Both fixtures use this folder. The first lives in its own block so that it is gone before
    // the second starts and loads what was saved.
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        RareAnimals& rare = *game.scene().rareAnimals;
        OwnOfferable(game, {2, 7});
        rare.level[2] = 9;
        rare.level[19] = 4;
        rare.maxRareAnimals = 6;
        rare.rerollCount = 3;
        // None of these is owned, and the three differ from a new game's 0, 1, 8, so a load that
        // reset them would be noticed.
        rare.pickRareAnimalInt = {12, 0, 5};
        game.scene().saveLoad->Save();
    }
    GameFixture game(FixtureOptions{.dataDir = dir.path()});
    RareAnimals& rare = *game.scene().rareAnimals;
    EXPECT_EQ(rare.pickRareAnimalInt, (std::vector<int>{12, 0, 5}));
    EXPECT_EQ(rare.maxRareAnimals, 6);
    EXPECT_EQ(rare.rerollCount, 3);
    EXPECT_EQ(rare.level[2], 9);
    EXPECT_EQ(rare.level[7], 1);
    EXPECT_EQ(rare.level[19], 4);
    EXPECT_EQ(rare.rareAnimalsOwned, 4);
    EXPECT_FALSE(platform::Log::ContainsStart("Save value pickRareAnimalInt"));
    OpenPick(game);
    EXPECT_EQ(rare.pickRareAnimalNameText[0]->text, "Dragon");
    // The 6 saved slots plus the two starting animals.
    EXPECT_EQ(rare.maxRareAnimalsText->text, "Max: 8");
}

TEST(RareAnimalOffers, OffersOffTheCatalogueInASaveAreDrawnAnew) {
    TempFolder dir;
    {
        GameFixture game(FixtureOptions{.dataDir = dir.path()});
        // 3 is a valid offer, 13 lies just past the last offerable index and -1 just below the
        // first. The load drops the whole triple, the 3 included.
        game.scene().rareAnimals->pickRareAnimalInt = {3, 13, -1};
        game.scene().saveLoad->Save();
    }
    // Start-up is held back because the load inside it draws the new offers, and the draws have to
    // be queued before that.
    GameFixture game(FixtureOptions{.startUp = false, .dataDir = dir.path()});
    // No offerable animal is owned, so position 7 gives 7, then 8, then 9 as each pick leaves the
    // list.
    game.random().Push({7, 7, 7});
    game.StartUp();
    RareAnimals& rare = *game.scene().rareAnimals;
    EXPECT_EQ(rare.pickRareAnimalInt, (std::vector<int>{7, 8, 9}));
    EXPECT_TRUE(platform::Log::Contains("Save value pickRareAnimalInt out of range: 3, 13, -1, drawing new offers"));
    EXPECT_FALSE(UIManager::pickRareAnimalPanelOpen);  // drawn, not shown
}
