// The species detail panel: its skins part, drawn by the panel update, and the statistics lines
// refreshed every second while the panel is open.
#include "interface/UIManager.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/SceneHelpers.h"
#include "progression/Challenge.h"
#include "progression/Events.h"
#include "progression/RareAnimals.h"
#include "progression/Species.h"
#include "simulation/AnimalUpgradeSelector.h"
#include "simulation/BuyMultiplier.h"
#include "simulation/ItemManager.h"
#include "simulation/NumberConverter.h"
#include "simulation/UIUpdates.h"

using platform::NumberText;
using platform::Show;

namespace {

// Indexed by biomeInt, in the same biome order as the bar lists in Events::DrawStatueBars.
constexpr const char* kBiomeName[8] = {"Forest Biome", "Swamp Biome",  "Outback Biome", "Jungle Biome",
                                       "Arctic Biome", "Safari Biome", "Sea Biome",     "Savanna Biome"};


void Paint(platform::Image* image, const platform::Color& c) {
    if (image) image->SetColor(c);
}

std::string Short(float v) { return NumberConverter::Instance()->GetNumberIntoString(v, false, false); }

}  // namespace

// Redraws the panel for the selected species, then restarts the statistics loop. PanelTierButtons
// has to run before PanelPictures, which reads the alternateSpeciesAvailableBool it sets.
void Species::SpeciesPanelUpdate() {
    const int s = AnimalUpgradeSelector::toolTipInt;
    if (s < 0 || s >= kSpecies) return;
    if (skinsTutorialActiveBool) {
        Show(skinsIntroPanel, false);
        Show(tutorialArrow1, false);
        Show(tutorialArrow2, true);
        // Redraws can come in quick succession, so the gift starts only while the skin is locked
        // and no earlier start is still in its one-second wait.
        if (!speciesUnlocked[0][1] && !IsRoutineRunning("TutorialFunction")) StartRoutine("TutorialFunction");
    }
    Show(lockPanel, false);
    PanelTierButtons(s);
    PanelTexts(s);
    PanelPictures(s);
    const int biome = animal[static_cast<std::size_t>(s)]->biomeInt;
    // Only the text is prepared here; StatsUpdate copies it to the display with the other lines. A
    // benefit of 0.12 reads "+ 12%", and a biome outside 0 to 7 leaves the previous text.
    if (biome >= 0 && biome < 8)
        stat[11] = "+ " + NumberText::Format(events->statueBenefit[static_cast<std::size_t>(biome)] * 100.0f, "f0") + "%";
    if (totalBonusBottomText)
        totalBonusBottomText->text = "Total: x " + NumberText::Format(speciesBonusTotal[static_cast<std::size_t>(s)], "f2");
    StartUpdateFunction();
}

void Species::PanelTierButtons(int s) {
    const auto& unlocked = speciesUnlocked[static_cast<std::size_t>(s)];
    // Turns true at the first tier that exists. For species 1, which is in none of the skin lists,
    // it stays false: the standard button is hidden and the no-breeds text appears.
    alternateSpeciesAvailableBool = false;
    for (std::size_t t = 1; t < kTiers; ++t) {
        const bool exists = speciesAvailable[static_cast<std::size_t>(s)][t];
        Show(speciesButtonObject[t], exists);
        if (exists) {
            alternateSpeciesAvailableBool = true;
            Show(speciesPackRequiredTextObject[t], false);
            Show(lockObject[t], !unlocked[t]);
            Show(gemCostObject[t], !unlocked[t]);
        }
        Paint(speciesButtonImage[t], noColor);
    }
    // The loop has reset the buttons of tiers 1 to 3 and the next line resets the standard one, so
    // the green mark goes on last and marks a single button.
    const int shown = animalSpeciesInt[static_cast<std::size_t>(s)];
    if (shown != 0) Paint(speciesButtonImage[0], noColor);
    if (shown >= 0 && shown < kTiers) Paint(speciesButtonImage[static_cast<std::size_t>(shown)], greenColor);
    Show(noAlternateBreedsTextObject, !alternateSpeciesAvailableBool);
    Show(speciesButtonObject[0], alternateSpeciesAvailableBool);
}

void Species::PanelTexts(int s) {
    const ItemManager& row = *animal[static_cast<std::size_t>(s)];
    if (biomeText && row.biomeInt >= 0 && row.biomeInt < 8) {
        biomeText->text = kBiomeName[row.biomeInt];
        biomeText->color = biomeColor[static_cast<std::size_t>(row.biomeInt)];
    }
    if (animalNameText) animalNameText->text = row.animalName;
    const bool badges = challenge->animalBadges[static_cast<std::size_t>(s)] > 0;
    Show(badgeObject, badges);
    if (badges && badgeText)
        badgeText->text = NumberText::Format(challenge->animalBadgeBenefit[static_cast<std::size_t>(s)] * 100.0f, "f0") + "%";
}

void Species::PanelPictures(int s) {
    ShowTier(speciesPanelAnimalAnimator, s, animalSpeciesInt[static_cast<std::size_t>(s)]);
    if (!alternateSpeciesAvailableBool) return;
    ShowTier(speciesPanelSpeciesAnimator[0], s, 0);
    // A tier the species lacks is not redrawn; PanelTierButtons has already hidden its button.
    for (int t = 1; t < kTiers; ++t)
        if (speciesAvailable[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)])
            ShowTier(speciesPanelSpeciesAnimator[static_cast<std::size_t>(t)], s, t);
    if (speciesAvailable[static_cast<std::size_t>(s)][1]) platform::Log::Info("animal selected = " + std::to_string(s));
}

void Species::StartUpdateFunction() {
    StopRoutine("UpdateFunction");
    StartRoutine("UpdateFunction");
}

// Closing the panel needs no stop call: the flag is tested again after each wait and the routine
// ends by itself. The flag must be true before the routine starts, or it ends without a single
// update.
platform::Routine Species::UpdateFunction() {
    while (UIManager::animalDetailPanelBool) {
        StatsUpdate();
        co_await platform::Wait(1.0f);
    }
}

void Species::StatsUpdate() {
    const int s = AnimalUpgradeSelector::toolTipInt;
    if (s < 0 || s >= kSpecies) return;
    uiUpdates->i = s;
    uiUpdates->BirthRateUpdateSingleAnimal();
    uiUpdates->DeathRateUpdateSingleAnimal();
    // The row is a reference, so the rates below are read as the two updates above leave them.
    const ItemManager& row = *animal[static_cast<std::size_t>(s)];
    stat[0] = NumberText::Format(row.animalsBought, "#,###0");
    stat[1] = NumberText::Format(row.animalsSold, "#,###0");
    stat[2] = NumberText::Format(row.animalsBorn, "#,###0");
    stat[3] = NumberText::Format(row.animalsDead, "#,###0");
    stat[4] = NumberText::Format(row.matingSpeedVisible, "f2") + "/s";
    // Net growth is the breeding speed times the birth share minus the death share, raised by the
    // badge benefit. A speed of 2 with rates of 60% and 10% and a benefit of 0.5 gives 2 x 0.5 x
    // 1.5 = 1.5 per second; more deaths than births make it negative.
    popPerSec = row.matingSpeedVisible * (row.birthRate / 100.0f - row.deathRate / 100.0f) *
                (challenge->animalBadgeBenefit[static_cast<std::size_t>(s)] + 1.0f);
    stat[12] = NumberText::Format(popPerSec, "f2") + "/s";
    const float multiplier = static_cast<float>(BuyMultiplier::buyMultiplier);
    // Dividing by the buy multiplier gives the value of one animal: a sellPrice of 500 at a
    // multiplier of 10 counts as 50. The multiplier must not be 0.
    valuePerSec = popPerSec * row.sellPrice / multiplier;
    stat[5] = "$" + Short(valuePerSec) + "/s";
    totalValue = row.sellPrice * static_cast<float>(row.count) / multiplier;
    stat[6] = "$" + Short(totalValue);
    const bool shinigami = rareAnimals->animalUnlockedBool[8];
    Show(shinigamiTextObject, shinigami);
    if (shinigami) stat[7] = "$" + Short(rareAnimals->cashEarnedFromShinigami[static_cast<std::size_t>(s)]);
    stat[8] = NumberText::Format(row.birthRate, "f2") + "%";
    stat[9] = NumberText::Format(row.deathRate, "f2") + "%";
    stat[10] = NumberText::Format(row.count, "#,###0") + "/" + NumberText::Format(row.maxCount, "#,###0");
    // Each display takes the line with its own number, so the order of statDisplay fixes what
    // appears where. A shorter list or a null entry is tolerated.
    for (std::size_t j = 0; j < statDisplay.size() && j < stat.size(); ++j)
        if (statDisplay[j]) statDisplay[j]->text = stat[j];
}
