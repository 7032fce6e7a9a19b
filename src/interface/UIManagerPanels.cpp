// What the panels show, as opposed to their opening and closing: the settings' outside links, the
// three statistics tabs with the past-zoos list, and the shortcuts that open a panel at a row.
#include <algorithm>
#include <cstddef>
#include <string>

#include "interface/AudioUnit.h"
#include "interface/UIManager.h"
#include "platform/SceneHelpers.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "progression/RareAnimals.h"
#include "simulation/IntSelect.h"
#include "simulation/NumberConverter.h"
#include "simulation/Stats.h"

using platform::Show;
using platform::Write;

namespace {

// The other games' store pages: the store's address form with each game's application identifier.
std::string StorePage(const std::string& applicationIdSetting) {
    return "market://details?id=" + platform::Settings::Get(applicationIdSetting);
}

}  // namespace

void UIManager::DiscordLink() { platform::System::OpenUrl(platform::Settings::Get("links.chatInvite")); }

void UIManager::GantrymoorLink() { platform::System::OpenUrl(StorePage("links.gantrymoorApplicationId")); }

void UIManager::LorquayLink() { platform::System::OpenUrl(StorePage("links.lorquayApplicationId")); }

// Tab 0 the current zoo, 1 the lifetime figures, 2 the past zoos.
void UIManager::StatsTab(int tab) {
    Object panels[3] = {currentZooPanel, legacyPanel, pastZoosPanel};
    platform::Text* captions[3] = {statsCurrentZooButtonText, statsLegacyButtonText, statsPastZoosButtonText};
    bool* flags[3] = {&statsCurrentZooOpen, &statsLegacyOpen, &statsPastZoosOpen};
    for (int k = 0; k < 3; ++k) Show(panels[k], k == tab);
    audioUnit->playClip1();
    for (int k = 0; k < 3; ++k) {
        if (captions[k]) captions[k]->color = k == tab ? whiteColor : blackTextColor;
        *flags[k] = k == tab;
    }
}

void UIManager::StatsSwitchToCurrentZoo() { StatsTab(0); }

// The death-cash line belongs to its rare animal.
void UIManager::StatsSwitchToLegacy() {
    StatsTab(1);
    Show(stats->shinigamiTotalCashEarnedObject, rareAnimals->animalUnlockedBool[8]);
}

// The history holds the first 200 sales; rows past the zoos sold are left as they are.
void UIManager::StatsSwitchToPastZoos() {
    StatsTab(2);
    const int rows = std::min(Stats::zoosSold, 200);
    for (int j = 0; j < rows; ++j) {
        const auto k = static_cast<std::size_t>(j);
        Show(stats->pastZooTextPanel, j, true);
        if (k < stats->pastZooDateText.size()) Write(stats->pastZooDateText[k], stats->pastZooSellDate[k].Date().ToString());
        if (k < stats->pastZooValueText.size())
            Write(stats->pastZooValueText[k],
                  "$ " + NumberConverter::instance->GetNumberIntoString(stats->pastZooValue[k], false, false));
    }
}

void UIManager::GoToUIAnimal() {
    if (animalSummaryOpen)
        audioUnit->playClip1();
    else
        AnimalSummaryOpen();
    // Row k of the summary's list starts k rows of 420 down its content.
    platform::ScrollContentTo(animalSummaryPanelTransform, static_cast<float>(IntSelect::rareAnimalInt) * 420.0f);
}

void UIManager::GoToZooImprovement() {
    if (improvementsOpen)
        audioUnit->playClip1();
    else
        ImprovementsOpen();
    const int index = IntSelect::rareAnimalInt;
    const float y = index >= 1 ? static_cast<float>(index) * 365.0f + 10.0f : 10.0f;
    if (zooImprovementsPanelTransform) zooImprovementsPanelTransform->SetAnchoredPosition({0.0f, y});
}

void UIManager::GoToRareAnimal() { PermanentUpgradesOpen(); }
