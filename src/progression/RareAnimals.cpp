/*
 * Holds the fixed data of the rare animals and turns each owned animal's level into its bonus, its
 * next price and the texts on its row and detail panel. RareAnimalsInitialization copies the
 * catalogue into the per-animal arrays, brings the levels into range and prices the next level-up.
 * CalculateRareAnimalBenefits then computes the bonuses from the levels and refreshes what depends
 * on them, and the UI methods print the stored results. That order matters, because the texts read
 * the computed values and do not work them out again. The per-animal arrays are indexed by animal
 * index, and several methods take the animal from the shared member i, which the caller sets
 * first.
 */
#include "progression/RareAnimals.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "simulation/Build.h"
#include "simulation/Counters.h"
#include "simulation/IntSelect.h"
#include "simulation/Money.h"
#include "simulation/UIUpdates.h"
#include "simulation/Visitors.h"

using platform::NumberText;
using platform::Show;
using platform::Write;

namespace {

// One animal's fixed data. The unit of baseBenefit differs by animal: a share for the Unicorn
// (0.25), percentage points for the Mermaid (6), seconds for Cerberus (3600), a whole factor for
// the Dragon (15).
struct CatalogueEntry {
    // The animal's index in the per-animal arrays, not its position in the table: the indices jump
    // from 12 to 18.
    int index;
    const char* name;
    int rarity;  // 0 rare, 1 epic, 2 legendary
    float baseBenefit;
    int maxLevel;
    // Shown while the animal is not owned. It is plain text, so it must be kept in step with the
    // level 1 values by hand.
    const char* offerText;
    // Also plain text; the step really applied is written in BenefitAt and in the Ogre and Pigasus
    // formulas.
    const char* perLevelText;
    const char* description;
    const char* picture;
};

// Price and first level-up price by rarity.
constexpr int kPurchaseCost[3] = {20, 100, 500};
// Half the purchase price; each level then multiplies it by 1.2.
constexpr int kFirstUpgradeCost[3] = {10, 50, 250};

// A new entry also needs its index in CatalogueIndices, its step in BenefitAt and its line in
// BenefitText. The index must stay below kCount, since the initialization writes to the arrays
// without a check. The Ogre and Pigasus have a base of 0 because their double bonuses are kept in
// members of their own.
const CatalogueEntry kCatalogue[] = {
    {0, "Unicorn", 0, 0.25f, 15, "x1.25 Mating Speed for All Animals", "+.05",
     "The Unicorn is known for being a creature of beauty. Also known for impaling anyone that defies it directly "
     "in their stomach",
     "emoji:🦄"},
    {1, "Mermaid", 0, 6.0f, 25, "+6% Birth Rate for All Animals", "+1.5%",
     "Every gadget and gizmo that sinks to the sea floor ends up in her grotto, and she still wants more", "emoji:🧜"},
    {2, "Griffin", 0, -6.0f, 25, "-6% Death Rate for All Animals", "-1.5%",
     "Back half of a lion, head and wings of an eagle. Cackawww Roarrr!", "emoji:🦅"},
    {3, "Alien", 0, 0.08f, 15, "+8% Sell Value for All Animals", "+1.5%",
     "The scientists who found it keep calling it a perfect creature. They have stopped answering their radios",
     "emoji:👽"},
    {4, "Dodo", 0, 0.12f, 19, "-12% Animal Upgrade Prices for All Animals", "-2%",
     "Imagine being born with wings, but knowing they're essentially useless... Hurts doesn't it?", "emoji:🦤"},
    {5, "Yeti", 0, 0.12f, 19, "-12% Zoo Improvement Prices", "-2%", "Don't call him a snow man", "emoji:❄️"},
    {6, "Ogre", 0, 0.0f, 14, "+50% Cash and +1 gem Per Trade", "+25% cash and +0.5 gems (1 gem per 2 levels)",
     "Ogre smash!", "emoji:👹"},
    {7, "Cerberus", 0, 3600.0f, 50, "+1 Hour to Max Idle Time", "+15 Minutes",
     "It would be nice to have 3 heads to consult with when you have an idea.", "emoji:🐕"},
    {8, "Shinigami", 1, 0.4f, 20, "Each time an animal dies, collect 40% of its sell price in cash", "+5%",
     "God of death. His love for claiming souls is almost as powerful as his affinity for apples", "emoji:💀"},
    {9, "Phoenix", 1, 25.0f, 10, "Start with 25 animals when an enclosure is built", "+5",
     "He rises from the ashes, to give you lots of extra animals", "emoji:🔥"},
    {10, "Big Foot", 1, 4.0f, 50, "x4 Enclosure Size for All Animals", "+1",
     "Very skittish for his size. Tends to like to be alone, don't bother him", "emoji:🦶"},
    {11, "Werewolf", 1, 2.0f, 15, "x2.0 Mating Speed from 6PM to 6AM", "+0.2",
     "His heart is pulled between two moons. One calls him out into the night, the other calls him back home",
     "emoji:🌕"},
    {12, "Dragon", 2, 15.0f, 50, "15x Visitor Income", "+3",
     "Not as friendly as he looks, this dragon seems to respond better to women with pale skin and silver hair",
     "emoji:🐉"},
    {18, "Pigasus", 0, 0.0f, 15, "1.15x Mating Rate and +5% Animal Sell Price", "+.03 mating rate and + 1% sell price",
     "It's a pig... with wings. All bow to the mighty Pigasus!", "emoji:🐷"},
    {19, "T-Rex", 1, 1.5f, 50, "1.5x Fossils Earned Per Zoo Sold", "+0.2",
     "Once the king of the prehistoric world. What his stubby little arms lack, his endless hunger makes up for",
     "emoji:🦖"},
};

// Searches by index, because position and index part ways after 12. Indices 13 to 17 have no entry
// and give nullptr, which the callers turn into a default.
const CatalogueEntry* EntryOf(int k) {
    for (const CatalogueEntry& e : kCatalogue)
        if (e.index == k) return &e;
    return nullptr;
}

}  // namespace

// Kept by hand in the table's order. It sets both the order in which benefits are calculated and
// the order of the list's rows.
const std::vector<int>& RareAnimals::CatalogueIndices() {
    static const std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19};
    return order;
}

bool RareAnimals::InCatalogue(int k) { return EntryOf(k) != nullptr; }

// An unknown index gets 1, the level that the initialization also gives it.
int RareAnimals::MaxLevelOf(int k) {
    const CatalogueEntry* e = EntryOf(k);
    return e ? e->maxLevel : 1;
}

std::string RareAnimals::NameOf(int k) {
    const CatalogueEntry* e = EntryOf(k);
    return e ? e->name : "";
}

std::string RareAnimals::PictureOf(int k) {
    const CatalogueEntry* e = EntryOf(k);
    return e ? e->picture : "";
}

// The values that change nothing while an animal is locked: 1 for bonuses that multiply, 0 for
// those that add. The Unicorn rests at 0 although its text shows a factor, because only the part
// above 1 is stored.
std::vector<float> RareAnimals::NeutralBenefits() {
    std::vector<float> b(kCount, 0.0f);
    b[10] = 1.0f;  // enclosure size factor
    b[11] = 1.0f;  // night breeding factor
    b[12] = 1.0f;  // visitor income factor
    b[19] = 1.0f;  // fossils-per-sale factor
    return b;
}

// Level 1 gives the base and each further level adds one step, so a level 3 Mermaid gives 6 + 2 *
// 1.5 = 9. L is not checked here; the initialization clamps the saved levels to 1 or more.
float RareAnimals::BenefitAt(int k, int L) {
    const CatalogueEntry* e = EntryOf(k);
    if (!e) return 0.0f;
    const float base = e->baseBenefit;
    const float steps = static_cast<float>(L - 1);
    switch (k) {
        case 0: return base + steps * 0.05f;
        case 1: return base + steps * 1.5f;
        // The death rate bonus is negative and moves further down: -6 at level 1, -7.5 at level 2.
        case 2: return base + steps * -1.5f;
        case 3: return base + steps * 0.015f;
        case 4: return base + steps * 0.02f;
        case 5: return base + steps * 0.02f;
        // In seconds, 900 being the quarter of an hour per level: level 5 gives 3600 + 3600 =
        // 7200, two hours.
        case 7: return base + static_cast<float>((L - 1) * 900);
        case 8: return base + steps * 0.05f;
        case 9: return base + static_cast<float>((L - 1) * 5);
        case 10: return base + static_cast<float>(L - 1);
        case 11: return base + steps * 0.2f;
        case 12: return base + steps * 3.0f;
        // The base is written out because the catalogue holds 0 for Pigasus. It is the mating
        // share alone; the sell-price share comes from PigasusSellBonusAt.
        case 18: return 0.15f + steps * 0.03f;
        case 19: return base + steps * 0.2f;
        default: return 0.0f;  // Ogre: its two trade bonuses instead
    }
}

// A share of the cash: 0.5 at level 1, 1.0 at level 3, which the text shows as 100%.
float RareAnimals::OgreCashBonusAt(int L) { return 0.5f + static_cast<float>(L - 1) * 0.25f; }

// One more gem every second level: levels 1 and 2 give 1, 3 and 4 give 2, 5 gives 3. At level 3,
// 0.53 rounds to 1 and the sum is 2. The factor is 0.51 and not 0.5 because exact halves would
// round to the even number, and level 3 would stay at 1 gem.
float RareAnimals::OgreGemBonusAt(int L) {
    return static_cast<float>(RoundToIntEven(0.51f * static_cast<float>(L) - 1.0f) + 1);
}

float RareAnimals::PigasusSellBonusAt(int L) { return 0.05f + static_cast<float>(L - 1) * 0.01f; }

// Words the values already stored, so the benefit must be calculated before the call. The index is
// used unchecked and must lie within the arrays. The fixedMermaid flag affects the Mermaid's line
// alone, giving it one fixed decimal.
std::string RareAnimals::BenefitText(int k, bool fixedMermaid) const {
    const float value = currentBenefit[static_cast<std::size_t>(k)];
    switch (k) {
        // The stored share becomes a factor: 0.25 reads x1.25.
        case 0: return "x" + NumberText::Format(value + 1.0f, "f2") + " mating speed for all animals";
        case 1:
            return "+" + (fixedMermaid ? NumberText::Format(value, "f1") : NumberText::ToText(value)) +
                   "% birth rate for all animals";
        case 2: return NumberText::ToText(value) + "% death rate for all animals";
        case 3: return "+" + NumberText::Format(value * 100.0f, "f1") + "% sell price for all animals";
        case 4: return "-" + NumberText::Format(value * 100.0f, "f0") + "% animal upgrade prices for all animals";
        case 5: return "-" + NumberText::Format(value * 100.0f, "f0") + "% zoo improvement prices";
        case 6:
            return "+" + NumberText::Format(rareAnimalTradeCashBonus * 100.0f, "f0") + "% cash and +" +
                   NumberText::Format(rareAnimalTradeGemBonus, "f0") + " gems per trade";
        case 7: return "+" + NumberText::Format(value / 60.0f, "f0") + " minutes to max idle time";
        case 8:
            return "Each time an animal dies, collect " + NumberText::Format(value * 100.0f, "f0") +
                   "% of its sell price in cash";
        case 9: return "Start with " + NumberText::Format(value, "f0") + " animals when an enclosure is built";
        case 10: return "x " + NumberText::Format(value, "f0") + " enclosure size for all animals";
        case 11: {
            // An owned Werewolf's line tells its night value whatever the hour (by day the factor
            // in force is 1); an unowned one shows its neutral value like every other.
            const float shown = animalUnlockedBool[11] ? BenefitAt(11, level[11]) : value;
            return "x" + NumberText::Format(shown, "f1") + " mating speed for all animals between 6PM and 6AM";
        }
        case 12: return "x" + NumberText::Format(value, "f0") + " visitor income";
        case 18:
            return "x" + NumberText::Format(currentBenefitRareIAP1 + 1.0f, "f2") + " mating rate and +" +
                   NumberText::Format(currentBenefitRareIAP2 * 100.0f, "f0") + "% all animal sell prices";
        case 19: return "x" + NumberText::Format(value, "f1") + " fossils earned when selling a zoo";
        default: return std::string();
    }
}

// Reads the owned flags and the saved levels, so these must be loaded before it runs. Levels are
// settled first, because the prices further down are computed from them.
void RareAnimals::RareAnimalsInitialization() {
    rerollCost = 20;
    // Animals 0 to 12 can be offered; 18 and 19 lie outside this range.
    totalAvailableRareAnimals = 13;
    for (int k = 0; k < kCount; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        if (!animalUnlockedBool[s]) {
            // A locked animal starts from level 1, whatever level was stored for it.
            level[s] = 1;
        } else if (const CatalogueEntry* e = EntryOf(k)) {
            // A saved level outside 1 .. max level is brought back into it.
            level[s] = std::clamp(level[s], 1, e->maxLevel);
        } else {
            level[s] = 1;
        }
    }
    for (const CatalogueEntry& e : kCatalogue) {
        const std::size_t s = static_cast<std::size_t>(e.index);
        animalName[s] = e.name;
        // Every animal starts with its offer text; CalculateRareAnimalBenefits replaces it for the
        // owned ones.
        currentBenefitString[s] = e.offerText;
        rarity[s] = e.rarity;
        purchaseCost[s] = kPurchaseCost[e.rarity];
        baseUpgradeCost[s] = kFirstUpgradeCost[e.rarity];
        baseBenefit[s] = e.baseBenefit;
        maxLevel[s] = e.maxLevel;
        benefitPerUpgradeString[s] = e.perLevelText;
        rareAnimalDescriptionString[s] = e.description;
    }
    rareAnimalTradeCashBonus = 0.5f;
    rareAnimalTradeGemBonus = 1.0f;
    baseBenefitRareIAP1 = 0.15f;
    baseBenefitRareIAP2 = 0.05f;
    // RareAnimalUpgradeCostUpdate takes its animal from i, so the loop borrows the member and
    // restores it afterwards.
    const int keep = i;
    for (int k = 0; k < kCount; ++k) {
        if (animalUnlockedBool[static_cast<std::size_t>(k)]) {
            i = k;
            RareAnimalUpgradeCostUpdate();
        } else {
            upgradeCost[static_cast<std::size_t>(k)] = baseUpgradeCost[static_cast<std::size_t>(k)];
        }
    }
    i = keep;
    RareAnimalsOwnedCalc();
}

// Counts every owned flag, 18 and 19 included, which is why the offers and the slot limit allow
// for those two separately.
void RareAnimals::RareAnimalsOwnedCalc() {
    rareAnimalsOwned = static_cast<int>(std::count(animalUnlockedBool.begin(), animalUnlockedBool.end(), true));
}

// The price of the next level for animal i: the first price times 1.2 for each level gained. A
// Unicorn at level 3 costs 10 * 1.44 = 14.4, rounded to 14.
void RareAnimals::RareAnimalUpgradeCostUpdate() {
    if (i < 0 || i >= kCount) return;
    const std::size_t s = static_cast<std::size_t>(i);
    const float price = std::pow(1.2f, static_cast<float>(level[s] - 1)) * static_cast<float>(baseUpgradeCost[s]);
    upgradeCost[s] = RoundToIntEven(price);  // saturates: never wraps, whatever the level
}

// Locked animals get their neutral values and keep their offer text. Owned ones get the value of
// their level, then a new text, then the refresh their bonus needs. It computes everything from
// the levels, so repeated calls do not add up.
void RareAnimals::CalculateRareAnimalBenefits() {
    const std::vector<float> neutral = NeutralBenefits();
    for (int k : CatalogueIndices()) {
        const std::size_t s = static_cast<std::size_t>(k);
        if (!animalUnlockedBool[s]) {
            currentBenefit[s] = neutral[s];
            if (k == 6) {
                // The Ogre's bonuses live outside currentBenefit, so they need their own reset;
                // the initialization had set them to the level 1 values.
                rareAnimalTradeCashBonus = 0.0f;
                rareAnimalTradeGemBonus = 0.0f;
            }
            if (k == 18) {
                currentBenefitRareIAP1 = 0.0f;
                currentBenefitRareIAP2 = 0.0f;
            }
            continue;
        }
        const int L = level[s];
        if (k == 6) {
            rareAnimalTradeCashBonus = OgreCashBonusAt(L);
            rareAnimalTradeGemBonus = OgreGemBonusAt(L);
        } else if (k == 18) {
            currentBenefitRareIAP1 = baseBenefitRareIAP1 + static_cast<float>(L - 1) * 0.03f;
            currentBenefitRareIAP2 = baseBenefitRareIAP2 + static_cast<float>(L - 1) * 0.01f;
        } else {
            currentBenefit[s] = BenefitAt(k, L);
        }
        // Comes after the values above, which the text reads.
        currentBenefitString[s] = BenefitText(k, false);
        switch (k) {
            case 3:
            case 18:
                if (uiUpdates) uiUpdates->AnimalPricesUpdate();
                break;
            // Two hours plus the bonus, in seconds: 7200 + 3600 = 10800 at level 1.
            case 7: Build::maxIdleTime = RoundToIntEven(currentBenefit[s] + 7200.0f); break;
            case 10:
                if (uiUpdates) uiUpdates->EnclosureUpdateAllAnimals();
                break;
            // The night value was just stored whatever the hour; the restarted loop checks the
            // clock and puts 1 back by day.
            case 11: StartWerewolfRoutine(); break;
            case 12:
                if (visitors) visitors->VisitorUIUpdate();
                break;
            default: break;
        }
    }
}

// Shows and fills the rows of owned animals; it hides no row.
void RareAnimals::RareAnimalUIUpdate() {
    for (int k = 0; k < kCount; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        if (!animalUnlockedBool[s]) continue;
        Show(animalPanelObject[s], true);
        WriteRow(k);
        Show(dontOwnAnyRareAnimalsTextObject, false);
    }
    // The shown rows sit together in catalogue order, as the list's layout keeps them.
    int slot = 0;
    for (int k : CatalogueIndices()) {
        platform::ScreenObject* row = animalPanelObject[static_cast<std::size_t>(k)];
        // The position counter advances only for visible rows, so locked animals leave no gaps in
        // the list.
        if (row && row->activeSelf()) row->SetAnchoredPosition(ListRowPosition(slot++));
    }
    AnimalUpgradeInteractableCheck();
}

// Rewrites the row of animal i, which LevelUpPrice sets first. The button check covers all
// animals, because fossils spent on one may put the others out of reach.
void RareAnimals::SingleRareAnimalUIUpdate() {
    WriteRow(i);
    AnimalUpgradeInteractableCheck();
}

void RareAnimals::WriteRow(int k) {
    if (k < 0 || k >= kCount) return;
    const std::size_t s = static_cast<std::size_t>(k);
    Write(levelText[s], "Lv " + std::to_string(level[s]));
    Write(currentBenefitText[s], currentBenefitString[s]);
    // At the top level the price gives way to the word Max.
    Write(upgradeCostText[s],
          level[s] < maxLevel[s] ? " x " + NumberText::Format(upgradeCost[s], "#,###0") : std::string("  Max"));
}

void RareAnimals::AnimalUpgradeInteractableCheck() {
    for (int k = 0; k < kCount; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        if (!animalUnlockedBool[s] || !upgradeButton[s]) continue;
        upgradeButton[s]->interactable = Money::prestigePoints >= upgradeCost[s] && level[s] < maxLevel[s];
    }
}

// Expects an animal index in IntSelect::rareAnimalInt, not an offer column; PurchaseRareAnimal
// swaps one for the other before opening this panel.
void RareAnimals::RareAnimalDetailPanelUpdate() {
    const int k = IntSelect::rareAnimalInt;
    i = k;
    if (k < 0 || k >= kCount) return;
    const std::size_t s = static_cast<std::size_t>(k);
    Write(detailPanelAnimalName, animalName[s]);
    Write(detailPanelAnimalDescription, rareAnimalDescriptionString[s]);
    Write(detailPanelLevel, std::to_string(level[s]));
    Write(detailPanelMaxLevel, std::to_string(maxLevel[s]));
    Write(detailPanelBenefitPerUpgrade, benefitPerUpgradeString[s]);
    if (detailPanelImage) detailPanelImage->sprite = rareAnimalSpriteArray[s];
    if (detailPanelRarity) {
        static const char* const kWords[3] = {"Rare", "Epic", "Legendary"};
        // Keeps the lookup inside the three words.
        const int r = std::clamp(rarity[s], 0, 2);
        detailPanelRarity->text = kWords[r];
        detailPanelRarity->color = r == 0 ? rare : (r == 1 ? epic : legendary);
    }
    // The line is built afresh, so a locked animal shows its neutral value here, such as x1.00 for
    // the Unicorn, and not its offer text.
    if (InCatalogue(k)) Write(detailPanelCurrentBenefit, BenefitText(k, true));
}

// Rows run downwards 112 units apart: 780, 668, 556 and so on.
platform::Vec2 RareAnimals::ListRowPosition(int slot) { return {0.0f, 780.0f - 112.0f * static_cast<float>(slot)}; }

