#include "app/scene/Statistics.h"

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"
#include "simulation/Stats.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

StatisticsPanelView BuildStatisticsPanel(ScreenObject& root, Stats& stats, UIManager& ui, AudioUnit& audio) {
    StatisticsPanelView v;
    v.panel = Box(&root, "StatisticsPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.97f, 0.95f, 0.88f, 1.0f});
    ui.statsPanel1 = v.panel;
    // The statistics open by switching their root on: the animator stands shown.
    ui.statsPanel = AddPanelAnimator(v.panel, "PanelIsHidden", false);
    Label(v.panel, "Heading", {0.0f, 880.0f}, {1000.0f, 90.0f}, "Statistics", 56.0f);
    v.closeButton = CloseButton(v.panel, ui, &UIManager::StatsClose, &audio);
    struct Line {
        const char* field;
        Text* Stats::*member;
    };
    const Line lines[] = {
        {"SpeciesOwnedDisplay", &Stats::SpeciesOwnedDisplay},
        {"mostSpeciesOwnedDisplay", &Stats::mostSpeciesOwnedDisplay},
        {"matingRateDisplay", &Stats::matingRateDisplay},
        {"totalZooValueDisplay", &Stats::totalZooValueDisplay},
        {"totalAnimalValueDisplay", &Stats::totalAnimalValueDisplay},
        {"upgradeValueDisplay", &Stats::upgradeValueDisplay},
        {"improvementValueDisplay", &Stats::improvementValueDisplay},
        {"combinedZoosValueText", &Stats::combinedZoosValueText},
        {"totalAnimalsDisplay", &Stats::totalAnimalsDisplay},
        {"incomePerSecAnimalTotalDisplay", &Stats::incomePerSecAnimalTotalDisplay},
        {"animalsBornDisplay", &Stats::animalsBornDisplay},
        {"animalsDeadDisplay", &Stats::animalsDeadDisplay},
        {"animalsBoughtDisplay", &Stats::animalsBoughtDisplay},
        {"animalsSoldDisplay", &Stats::animalsSoldDisplay},
        {"totalVisitorsDisplay", &Stats::totalVisitorsDisplay},
        {"visitorIncomeDisplay", &Stats::visitorIncomeDisplay},
        {"incomePerVisitorDisplay", &Stats::incomePerVisitorDisplay},
        {"visitorsTotalIncomeDisplay", &Stats::visitorsTotalIncomeDisplay},
        {"maxIdleTimeDisplay", &Stats::maxIdleTimeDisplay},
        {"tradeCountDisplay", &Stats::tradeCountDisplay},
        {"tradeGemsDisplay", &Stats::tradeGemsDisplay},
        {"tradeCashDisplay", &Stats::tradeCashDisplay},
        {"tradesCancelledDisplay", &Stats::tradesCancelledDisplay},
        {"zoosSoldDisplay", &Stats::zoosSoldDisplay},
        {"zooStartDisplay", &Stats::zooStartDisplay},
        {"zooAgeDisplay", &Stats::zooAgeDisplay},
        {"currentZooStartDateDisplay", &Stats::currentZooStartDateDisplay},
        {"currentZooAgeDisplay", &Stats::currentZooAgeDisplay},
        {"nextDailyGiftDisplay", &Stats::nextDailyGiftDisplay},
        {"freeGiftDisplay", &Stats::freeGiftDisplay},
        {"freeAdGiftDisplay", &Stats::freeAdGiftDisplay},
        {"nextEventDisplay", &Stats::nextEventDisplay},
        {"freeGiftCountDisplay", &Stats::freeGiftCountDisplay},
        {"freeGiftTotalValueDisplay", &Stats::freeGiftTotalValueDisplay},
        {"freeGiftTotalValueGemDisplay", &Stats::freeGiftTotalValueGemDisplay},
        {"rareAnimalsOwned", &Stats::rareAnimalsOwned},
        {"totalFossilsEarned", &Stats::totalFossilsEarned},
        {"ShinigamiTotalCashEarned", &Stats::ShinigamiTotalCashEarned},
        {"speciesUnlockedCountTotal", &Stats::speciesUnlockedCountTotal},
        {"zooChallengesCompleteText", &Stats::zooChallengesCompleteText},
        {"zooChallengeBestTierText", &Stats::zooChallengeBestTierText},
        {"zooChallengeTimeUntilNextText", &Stats::zooChallengeTimeUntilNextText},
    };
    const float top = 800.0f;
    for (std::size_t k = 0; k < std::size(lines); ++k) {
        Text* t = Label(v.panel, lines[k].field, {0.0f, top - 40.0f * static_cast<float>(k)}, {1000.0f, 40.0f}, "",
                        30.0f, Text::Align::Left);
        stats.*(lines[k].member) = t;
        v.lines[lines[k].field] = t;
    }
    // The death-cash line shows only while its rare animal is owned.
    stats.shinigamiTotalCashEarnedObject = stats.ShinigamiTotalCashEarned->owner();
    v.panel->SetActive(false);
    return v;
}

}  // namespace app
