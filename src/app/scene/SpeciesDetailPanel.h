#pragma once
// The contents of the species detail panel and of its skin unlock confirmation: the species'
// name, biome and challenge badge, its large picture, the four tier buttons (standard, rare,
// epic, legendary) with their prices and locks, the statistics lines, the skin bonus, the browse
// buttons and the tutorial's second arrow; the confirmation's unlock button. Each species row's
// picture opens the panel on its species and shows the species' chosen skin.
#include <array>
#include <vector>

#include "app/scene/ViewReferences.h"
#include "platform/Button.h"
#include "platform/ScreenObject.h"
#include "platform/Text.h"

class Species;
class UIManager;

namespace app {

struct SpeciesRowView;

struct SpeciesDetailPanelView {
    std::array<platform::Button*, 4> tierButtons{};
    std::array<platform::ScreenObject*, 3> locks{};     // rare, epic, legendary
    std::array<platform::ScreenObject*, 3> gemCosts{};
    platform::ScreenObject* noSkinsNotice = nullptr;
    platform::Text* name = nullptr;
    platform::Text* biome = nullptr;
    platform::Text* totalBonus = nullptr;
    std::vector<platform::Text*> statLines;
    platform::ScreenObject* shinigamiLine = nullptr;
    platform::Button* forward = nullptr;
    platform::Button* backward = nullptr;
    platform::Button* confirmUnlock = nullptr;
    platform::ScreenObject* skinsIntro = nullptr;
    platform::ScreenObject* tutorialArrow1 = nullptr;
    platform::ScreenObject* tutorialArrow2 = nullptr;
    std::vector<platform::Button*> rowPictureButtons;  // species k's row picture opens the panel on k

    template <class Visit>
    void ForEachReference(Visit&& visit) const {
        VisitEach(visit, "tierButtons", tierButtons);
        VisitEach(visit, "locks", locks);
        VisitEach(visit, "gemCosts", gemCosts);
        visit("noSkinsNotice", noSkinsNotice);
        visit("name", name);
        visit("biome", biome);
        visit("totalBonus", totalBonus);
        VisitEach(visit, "statLines", statLines);
        visit("shinigamiLine", shinigamiLine);
        visit("forward", forward);
        visit("backward", backward);
        visit("confirmUnlock", confirmUnlock);
        visit("skinsIntro", skinsIntro);
        visit("tutorialArrow1", tutorialArrow1);
        visit("tutorialArrow2", tutorialArrow2);
        VisitEach(visit, "rowPictureButtons", rowPictureButtons);
    }
};

// Fills the detail panel's root and the confirmation's root (their headings and close buttons are
// there already), puts the tutorial's introduction on the animal summary, and gives every species
// row's picture its button.
SpeciesDetailPanelView BuildSpeciesDetailPanel(platform::ScreenObject& panel, platform::ScreenObject& unlockPanel,
                                               platform::ScreenObject& summaryPanel,
                                               std::array<SpeciesRowView, 40>& rows, Species& species,
                                               UIManager& uiManager);

}  // namespace app
