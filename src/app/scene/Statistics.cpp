/*
 * Builds the statistics panel: its three tabs, the text lines of the first two and the past-zoo
 * list of the third. A table joins each line to the Stats field that will hold its text, so one
 * loop creates the labels and fills those fields. The pages come first, because both the lines and
 * the list are placed inside them. UIManager gets the pages and captions, Stats gets the texts,
 * and the returned view keeps the same pointers. The panel is left hidden.
 */
#include "app/scene/Statistics.h"

#include <string>

#include "app/scene/Drawing.h"
#include "app/scene/PanelKit.h"
#include "interface/UIManager.h"
#include "platform/ScrollRect.h"
#include "simulation/Stats.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// A line of the current zoo's tab or of the lifetime tab, by its field in Stats.
struct Line {
    // Names the label's object and is also its key in the view's lines, so it must be unique: a
    // repeated name would replace the earlier entry.
    const char* field;
    // A pointer to member, which lets the building loop assign a different Stats field on each
    // pass.
    Text* Stats::*member;
    // Indexes both the pages and the two line counters, so only 0 and 1 are valid here. The past
    // zoos' page is filled separately.
    int tab;  // 0 the current zoo, 1 the lifetime figures
};

// The order within a tab is the order on screen, and entries of the two tabs do not affect each
// other's positions. A new line needs only an entry here and its field in Stats. A page has room
// for 35 lines: number 34 lies at 740 - 44 * 34 = -756, still above the page's lower edge at -800.
const Line kLines[] = {
    {"SpeciesOwnedDisplay", &Stats::SpeciesOwnedDisplay, 0},
    {"matingRateDisplay", &Stats::matingRateDisplay, 0},
    {"totalZooValueDisplay", &Stats::totalZooValueDisplay, 0},
    {"totalAnimalValueDisplay", &Stats::totalAnimalValueDisplay, 0},
    {"upgradeValueDisplay", &Stats::upgradeValueDisplay, 0},
    {"improvementValueDisplay", &Stats::improvementValueDisplay, 0},
    {"totalAnimalsDisplay", &Stats::totalAnimalsDisplay, 0},
    {"incomePerSecAnimalTotalDisplay", &Stats::incomePerSecAnimalTotalDisplay, 0},
    {"totalVisitorsDisplay", &Stats::totalVisitorsDisplay, 0},
    {"visitorIncomeDisplay", &Stats::visitorIncomeDisplay, 0},
    {"incomePerVisitorDisplay", &Stats::incomePerVisitorDisplay, 0},
    {"maxIdleTimeDisplay", &Stats::maxIdleTimeDisplay, 0},
    {"currentZooStartDateDisplay", &Stats::currentZooStartDateDisplay, 0},
    {"currentZooAgeDisplay", &Stats::currentZooAgeDisplay, 0},
    {"nextDailyGiftDisplay", &Stats::nextDailyGiftDisplay, 0},
    {"freeGiftDisplay", &Stats::freeGiftDisplay, 0},
    {"freeAdGiftDisplay", &Stats::freeAdGiftDisplay, 0},
    {"nextEventDisplay", &Stats::nextEventDisplay, 0},
    {"mostSpeciesOwnedDisplay", &Stats::mostSpeciesOwnedDisplay, 1},
    {"combinedZoosValueText", &Stats::combinedZoosValueText, 1},
    {"animalsBornDisplay", &Stats::animalsBornDisplay, 1},
    {"animalsDeadDisplay", &Stats::animalsDeadDisplay, 1},
    {"animalsBoughtDisplay", &Stats::animalsBoughtDisplay, 1},
    {"animalsSoldDisplay", &Stats::animalsSoldDisplay, 1},
    {"visitorsTotalIncomeDisplay", &Stats::visitorsTotalIncomeDisplay, 1},
    {"tradeCountDisplay", &Stats::tradeCountDisplay, 1},
    {"tradeGemsDisplay", &Stats::tradeGemsDisplay, 1},
    {"tradeCashDisplay", &Stats::tradeCashDisplay, 1},
    {"tradesCancelledDisplay", &Stats::tradesCancelledDisplay, 1},
    {"zoosSoldDisplay", &Stats::zoosSoldDisplay, 1},
    {"zooStartDisplay", &Stats::zooStartDisplay, 1},
    {"zooAgeDisplay", &Stats::zooAgeDisplay, 1},
    {"freeGiftCountDisplay", &Stats::freeGiftCountDisplay, 1},
    {"freeGiftTotalValueDisplay", &Stats::freeGiftTotalValueDisplay, 1},
    {"freeGiftTotalValueGemDisplay", &Stats::freeGiftTotalValueGemDisplay, 1},
    {"rareAnimalsOwned", &Stats::rareAnimalsOwned, 1},
    {"totalFossilsEarned", &Stats::totalFossilsEarned, 1},
    {"speciesUnlockedCountTotal", &Stats::speciesUnlockedCountTotal, 1},
    {"zooChallengesCompleteText", &Stats::zooChallengesCompleteText, 1},
    {"zooChallengeBestTierText", &Stats::zooChallengeBestTierText, 1},
    {"zooChallengeTimeUntilNextText", &Stats::zooChallengeTimeUntilNextText, 1},
    // Last: hidden without its rare animal, it leaves no gap.
    {"ShinigamiTotalCashEarned", &Stats::ShinigamiTotalCashEarned, 1},
};

// The number of rows built in advance, and so the most past zoos the list can show. It also sets
// the content's height, 200 * 60 = 12000.
constexpr int kPastZooRows = 200;
constexpr float kPastZooRowHeight = 60.0f;

// A tab's page below the tab buttons, switched on by its tab.
ScreenObject* TabPage(ScreenObject* panel, const std::string& name) {
    // The page's centre is 60 below the panel's, so a line at 740 in the page lies at 680 in the
    // panel. Its top edge, 702, clears the tab buttons, which end at 725.
    ScreenObject* page = panel->AddChild(name);
    page->size = {1080.0f, 1600.0f};
    page->SetAnchoredPosition({0.0f, -60.0f});
    return page;
}

// Creates each tab's page and button and passes them to UIManager, whose switch methods the
// buttons call. Array position is the link throughout: 0 is the current zoo, 1 the legacy tab and
// 2 the past zoos.
void BuildTabs(StatisticsPanelView& v, UIManager& ui) {
    struct TabEntry {
        const char* name;
        const char* caption;
        void (UIManager::*open)();
    };
    const TabEntry tabs[3] = {{"CurrentZoo", "Current Zoo", &UIManager::StatsSwitchToCurrentZoo},
                              {"Legacy", "Legacy", &UIManager::StatsSwitchToLegacy},
                              {"PastZoos", "Past Zoos", &UIManager::StatsSwitchToPastZoos}};
    for (std::size_t k = 0; k < 3; ++k) {
        const float x = -340.0f + 340.0f * static_cast<float>(k);
        v.tabs[k] = TabPage(v.panel, std::string(tabs[k].name) + "Panel");
        v.tabButtons[k] = MakeButton(v.panel, std::string(tabs[k].name) + "Button", {x, 770.0f}, {320.0f, 90.0f},
                                     tabs[k].caption, kGreen, 36.0f);
        // Copies the method pointer out of the local table, which no longer exists when the button
        // is pressed.
        v.tabButtons[k]->AddListener([u = &ui, open = tabs[k].open] { (u->*open)(); });
        // The caption is looked up by its object name and used without a check, so "Caption" must
        // match the name MakeButton gives its label.
        v.tabCaptions[k] = v.tabButtons[k]->owner()->Find("Caption")->text();
        // The current zoo's tab shows first.
        v.tabCaptions[k]->color = k == 0 ? kWhite : kDark;
        v.tabs[k]->SetActive(k == 0);
    }
    ui.currentZooPanel = v.tabs[0];
    ui.legacyPanel = v.tabs[1];
    ui.pastZoosPanel = v.tabs[2];
    ui.statsCurrentZooButtonText = v.tabCaptions[0];
    ui.statsLegacyButtonText = v.tabCaptions[1];
    ui.statsPastZoosButtonText = v.tabCaptions[2];
    ui.statsPastZoosButton = v.tabButtons[2];
    // Until a zoo is sold there is no past zoo to list.
    v.tabButtons[2]->interactable = false;
}

// The past zoos' rows, hidden until the tab fills them; the list ends at its last shown row.
void BuildPastZooList(StatisticsPanelView& v, Stats& stats) {
    // Needs the third page, so BuildTabs has to run first.
    ScreenObject* view = v.tabs[2]->AddChild("PastZooList");
    view->size = {1080.0f, 1560.0f};
    platform::ScrollRect* scroll = view->AddScrollRect();
    ScreenObject* content = view->AddChild("Content");
    content->size = {1080.0f, kPastZooRowHeight * static_cast<float>(kPastZooRows)};
    // Lines up the content's top edge with the view's: 780 - 6000 = -5220 puts the centre of the
    // 12000-high content so that the list starts at its first row.
    content->SetAnchoredPosition({0.0f, view->size.y / 2.0f - content->size.y / 2.0f});
    scroll->content = content;
    scroll->sizeToShownChildren = true;
    for (int j = 0; j < kPastZooRows; ++j) {
        // The added half places y at the row's middle: row 0 lies at 6000 - 30 = 5970 and row 199
        // at -5970.
        const float y = content->size.y / 2.0f - kPastZooRowHeight * (static_cast<float>(j) + 0.5f);
        ScreenObject* row = Box(content, "PastZoo" + std::to_string(j), {0.0f, y}, {1000.0f, kPastZooRowHeight - 6.0f},
                                j % 2 == 0 ? kDetail : kPanel);
        v.pastZooRows.push_back(row);
        v.pastZooDates.push_back(Label(row, "Date", {-220.0f, 0.0f}, {520.0f, 50.0f}, "", 30.0f, Text::Align::Left));
        v.pastZooValues.push_back(Label(row, "Value", {260.0f, 0.0f}, {440.0f, 50.0f}, "", 30.0f, Text::Align::Right));
        row->SetActive(false);
    }
    // Handed over after the loop, when the lists are complete. The three run in parallel, so index
    // j means the same row in each.
    stats.pastZooTextPanel = v.pastZooRows;
    stats.pastZooDateText = v.pastZooDates;
    stats.pastZooValueText = v.pastZooValues;
}

}  // namespace

// The Stats and UIManager objects receive pointers into this panel, and UIManager's address is
// kept by the tab buttons, so it must outlive them.
StatisticsPanelView BuildStatisticsPanel(ScreenObject& root, Stats& stats, UIManager& ui, AudioUnit& audio) {
    StatisticsPanelView v;
    v.panel = Box(&root, "StatisticsPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f}, {0.97f, 0.95f, 0.88f, 1.0f});
    ui.statsPanel1 = v.panel;
    // The statistics open by switching their root on: the animator stands shown.
    ui.statsPanel = AddPanelAnimator(v.panel, "PanelIsHidden", false);
    Label(v.panel, "Heading", {0.0f, 880.0f}, {1000.0f, 90.0f}, "Statistics", 56.0f);
    v.closeButton = CloseButton(v.panel, ui, &UIManager::StatsClose, &audio);
    BuildTabs(v, ui);
    // One counter per tab, so each tab's lines start at the top and follow without gaps even if
    // the table mixed the tabs.
    int onTab[2] = {0, 0};
    for (const Line& line : kLines) {
        // The counter goes up after its use: a tab's first line lies at 740, the second at 696,
        // and the lifetime tab's last, its 24th, at -272.
        const float y = 740.0f - 44.0f * static_cast<float>(onTab[line.tab]++);
        Text* t = Label(v.tabs[static_cast<std::size_t>(line.tab)], line.field, {0.0f, y}, {1000.0f, 44.0f}, "", 30.0f,
                        Text::Align::Left);
        // Writes the label into the Stats field named by the table entry; Stats can then set the
        // text without knowing the layout.
        stats.*(line.member) = t;
        v.lines[line.field] = t;
    }
    // The death-cash line shows only while its rare animal is owned (the lifetime tab's switch).
    stats.shinigamiTotalCashEarnedObject = stats.ShinigamiTotalCashEarned->owner();
    // The object comes from a Stats field that the loop above assigned, so this step has to stay
    // behind it, and the table must keep that entry.
    stats.shinigamiTotalCashEarnedObject->SetActive(false);
    BuildPastZooList(v, stats);
    v.panel->SetActive(false);
    return v;
}

}  // namespace app
