/*
 * Fills the achievements panel: a goals tab, an animals tab and a strip of counters below them.
 * The builders create rows from top to bottom and store the pictures, stars, bars and texts in
 * arrays of Achievements, where a row's index is its goal, special entry or species number. Those
 * arrays are written by index, so they must already have their full size. The star sprite names
 * have to be set before the tabs are built, since the rows are drawn with them. Listeners keep
 * pointers to the UIManager and the tabs, which must outlive the buttons.
 */
#include "app/scene/AchievementsPanel.h"

#include <cstddef>

#include "achievements/AchievementToolTips.h"
#include "achievements/Achievements.h"
#include "app/scene/Drawing.h"
#include "interface/UIManager.h"
#include "platform/ScrollRect.h"
#include "simulation/IntSelect.h"
#include "simulation/SpeciesTable.h"

namespace app {

using platform::ScreenObject;
using platform::Text;

namespace {

// Row heights are the distance from one row to the next; the boxes are drawn 12 units shorter,
// which leaves the gap between them.
constexpr float kGoalRowHeight = 150.0f;
constexpr float kSpecialRowHeight = 130.0f;
constexpr float kAnimalRowHeight = 130.0f;

// The goals tab's rows in their order.
const char* const kGoalNames[13] = {"Species Owned", "Animal Upgrades", "Zoo Value",    "Boosts Used",
                                    "Zoo Improvements", "Trades",      "Animals Born", "Zoo Age",
                                    "Animals Sold",  "Zoos Sold",       "Visitor Income", "Rare Animals",
                                    "Fossils Spent"};
// Matched by index to SpecialAchievementText. The loop that reads this runs to
// Achievements::kSpecialCount, so that count must not exceed the four entries here.
const char* const kSpecialDescriptions[4] = {
    "Bring the robot monkeys' reign over the zoo to its end",
    "Rule the whole world",
    "A zoo worth $1 Million with the Dung Beetles alone",
    "Own more than 35 species and never sell a drink",
};

// A scroll view filling a tab above the counters, with its content (rows stacked from its top).
ScreenObject* TabList(ScreenObject* tab, float contentHeight) {
    ScreenObject* view = tab->AddChild("List");
    view->size = {1080.0f, 1000.0f};
    view->SetAnchoredPosition({0.0f, 60.0f});
    platform::ScrollRect* scroll = view->AddScrollRect();
    ScreenObject* content = view->AddChild("Content");
    content->size = {1080.0f, contentHeight};
    // Lines up the content's top edge with the view's, both measured from their middles. For the
    // goals tab's 2470 units, the centre goes to 500 - 1235 = -735, and the top is then at -735 +
    // 1235 = 500, the view's own top.
    content->SetAnchoredPosition({0.0f, view->size.y / 2.0f - contentHeight / 2.0f});
    scroll->content = content;
    scroll->sizeToShownChildren = true;
    return content;
}

// Gives a row's centre, measured from the content's middle, when `above` units of rows lie over
// it. In content 2470 high, the first 150-unit row sits at 1235 - 0 - 75 = 1160 and the second at
// 1010.
float RowY(const ScreenObject* content, float above, float height) { return content->size.y / 2.0f - above - height / 2.0f; }

platform::Slider* ProgressBar(ScreenObject* row, platform::Vec2 pos, float width) {
    platform::Slider* bar = Box(row, "ProgressBar", pos, {width, 24.0f}, kGrey)->AddSlider();
    // The bar only displays progress, so the player must not be able to drag it.
    bar->interactable = false;
    return bar;
}

// A row's stars from `first` on, dark until the refreshers light them.
void Stars(ScreenObject* row, std::vector<platform::Image*>& stars, int first, int count, platform::Vec2 from,
           const std::string& dark) {
    // The vector is indexed, not grown, so it needs at least first + count entries beforehand.
    // Stars are 58 apart and 52 wide: seven starting at x -330 end with one centred at 18.
    for (int t = 0; t < count; ++t)
        stars[static_cast<std::size_t>(first + t)] =
            Icon(row, "Star" + std::to_string(t), {from.x + 58.0f * static_cast<float>(t), from.y}, {52.0f, 52.0f}, dark);
}

void BuildGoalsTab(AchievementsPanelView& v, ScreenObject* tab, Achievements& a, UIManager& ui) {
    // 13 x 150 + 4 x 130 = 2470 units, exactly the rows placed below; adding a row means raising
    // this as well.
    ScreenObject* content = TabList(tab, 13.0f * kGoalRowHeight + 4.0f * kSpecialRowHeight);
    for (int r = 0; r < 13; ++r) {
        const auto k = static_cast<std::size_t>(r);
        ScreenObject* row = Box(content, "Goal" + std::to_string(r), {0.0f, RowY(content, kGoalRowHeight * r, kGoalRowHeight)},
                                {1020.0f, kGoalRowHeight - 12.0f}, r % 2 == 0 ? kDetail : kPanel);
        v.goalRows[k] = row;
        // Uses whatever unknownAchievementSprite holds at this moment; BuildAchievementDisplay
        // assigns that field, so it has to run earlier for its picture to appear here.
        a.goalImage[k] = Icon(row, "Picture", {-430.0f, 0.0f}, {110.0f, 110.0f}, a.unknownAchievementSprite);
        Label(row, "Name", {-90.0f, 42.0f}, {540.0f, 44.0f}, kGoalNames[r], 32.0f, Text::Align::Left);
        // Each goal owns seven consecutive stars: goal 2 has 14 to 20.
        Stars(row, a.starGoals, 7 * r, 7, {-330.0f, -6.0f}, a.starDark);
        a.progressBarGoal[k] = ProgressBar(row, {-90.0f, -50.0f}, 540.0f);
        a.goalText[k] = Label(row, "Progress", {345.0f, 0.0f}, {320.0f, 100.0f}, "", 28.0f);
    }
    // The rare animals' picture leads to their panel.
    v.rareAnimalsShortcut = a.goalImage[11]->owner()->AddButton();
    // Index 11 is "Rare Animals" in kGoalNames; if the goals are reordered, the index has to move
    // with it.
    v.rareAnimalsShortcut->AddListener([u = &ui] { u->GoToRareAnimal(); });
    for (int s = 0; s < Achievements::kSpecialCount; ++s) {
        const auto k = static_cast<std::size_t>(s);
        // Special rows start below all thirteen goals. The last has 1950 + 390 = 2340 units above
        // it, so its centre is 1235 - 2340 - 65 = -1170 and its slot ends at -1235, the content's
        // bottom edge.
        const float y = RowY(content, 13.0f * kGoalRowHeight + kSpecialRowHeight * s, kSpecialRowHeight);
        ScreenObject* row = Box(content, "Special" + std::to_string(s), {0.0f, y}, {1020.0f, kSpecialRowHeight - 12.0f},
                                kDetail);
        v.specialRows[k] = row;
        a.mysteryAchievementImage[k] = Icon(row, "Picture", {-430.0f, 0.0f}, {100.0f, 100.0f}, a.unknownAchievementSprite);
        // Keeps the text's owning object instead of the text, because it is the object that gets
        // switched on and off.
        a.mysteryAchievementTitle[k] = Label(row, "Title", {60.0f, 28.0f}, {840.0f, 44.0f},
                                             Achievements::SpecialAchievementText(s), 34.0f, Text::Align::Left)
                                           ->owner();
        a.mysteryAchievementDescription[k] =
            Label(row, "Description", {60.0f, -26.0f}, {840.0f, 44.0f}, kSpecialDescriptions[s], 28.0f,
                  Text::Align::Left)
                ->owner();
        // A secret until its achievement unlocks.
        a.mysteryAchievementTitle[k]->SetActive(false);
        a.mysteryAchievementDescription[k]->SetActive(false);
    }
}

void BuildAnimalsTab(AchievementsPanelView& v, ScreenObject* tab, Achievements& a, UIManager& ui) {
    ScreenObject* content = TabList(tab, 40.0f * kAnimalRowHeight);
    for (int s = 0; s < 40; ++s) {
        const auto k = static_cast<std::size_t>(s);
        ScreenObject* row = Box(content, "Animal" + std::to_string(s), {0.0f, RowY(content, kAnimalRowHeight * s, kAnimalRowHeight)},
                                {1020.0f, kAnimalRowHeight - 12.0f}, s % 2 == 0 ? kDetail : kPanel);
        v.animalRows[k] = row;
        a.animalPanel[k] = row;
        a.animalImage[k] = Icon(row, "Picture", {-430.0f, 0.0f}, {100.0f, 100.0f}, a.unknownAchievementSprite);
        // A species' picture leads to its row of the animal summary.
        v.speciesShortcuts[k] = a.animalImage[k]->owner()->AddButton();
        // The species number is captured by value, as the loop variable is gone by the time of a
        // tap. It is stored before the jump, so that the summary can open at the right row.
        v.speciesShortcuts[k]->AddListener([s, u = &ui] {
            IntSelect::rareAnimalInt = s;
            u->GoToUIAnimal();
        });
        Label(row, "Name", {-150.0f, 32.0f}, {420.0f, 44.0f}, kSpeciesTable[k].name, 32.0f, Text::Align::Left);
        // Three consecutive stars per species: species 2 has 6 to 8.
        Stars(row, a.star, 3 * s, 3, {70.0f, 32.0f}, a.starDark);
        a.progressBarAnimal[k] = ProgressBar(row, {-90.0f, -32.0f}, 540.0f);
        a.animalText[k] = Label(row, "Progress", {335.0f, 0.0f}, {300.0f, 100.0f}, "", 30.0f);
        // Species 0 is always listed; the others from their first unlock.
        row->SetActive(s == 0);
    }
}

void BuildCounters(AchievementsPanelView& v, platform::Engine& engine, ScreenObject* panel, Achievements& a) {
    v.countText = Label(panel, "TotalAchievements", {-280.0f, -540.0f}, {440.0f, 50.0f}, "", 30.0f, Text::Align::Left);
    v.nextRewardText = Label(panel, "NextReward", {220.0f, -540.0f}, {580.0f, 50.0f}, "", 30.0f, Text::Align::Right);
    v.totalBar = ProgressBar(panel, {0.0f, -590.0f}, 980.0f);
    a.achievementCountDisplay = v.countText;
    a.achievementNextRewardDisplay = v.nextRewardText;
    a.progressBarTotalAchievements = v.totalBar;

    v.toolTipButton = MakeButton(panel, "RewardInfo", {340.0f, -670.0f}, {90.0f, 90.0f}, "?", kBar, 44.0f);
    v.toolTip = Box(panel, "RewardToolTip", {0.0f, -430.0f}, {900.0f, 130.0f}, kDark);
    Label(v.toolTip, "Text", {0.0f, 0.0f}, {860.0f, 120.0f},
          "Every 10 achievements earn a gem reward: claim it with the Rewards button.", 32.0f, Text::Align::Center,
          kWhite);
    v.toolTip->SetActive(false);
    // The component is attached to the "?" button's object, while the box it controls is a
    // separate child of the panel, so it has to be given that box before the first tap.
    v.toolTips = engine.Add<AchievementToolTips>(v.toolTipButton->owner());
    v.toolTips->toolTip = v.toolTip;
    v.toolTipButton->AddListener([t = v.toolTips] { t->ToolTipActivate(); });
}

}  // namespace

AchievementsPanelView BuildAchievementsPanel(platform::Engine& engine, const BottomPanelsView& panels, Achievements& a,
                                             UIManager& ui) {
    // Must come before the tabs are built: Stars receives starDark as the sprite for each star it
    // creates.
    a.starBright = "ui/star-bright";
    a.starDark = "ui/star-dark";
    AchievementsPanelView v;
    ScreenObject* panel = panels.achievements.panel;
    ScreenObject* goals = panels.achievementGoalsTab;
    ScreenObject* animals = panels.achievementAnimalsTab;
    v.goalsTabButton = MakeButton(panel, "GoalsTabButton", {-230.0f, 560.0f}, {420.0f, 90.0f}, "Goals", kGreen, 38.0f);
    // The tab pointers are captured by value, since the locals holding them end with this
    // function. One tab is hidden before the other is shown, so the two do not overlap.
    v.goalsTabButton->AddListener([goals, animals] {
        animals->SetActive(false);
        goals->SetActive(true);
    });
    v.animalsTabButton =
        MakeButton(panel, "AnimalsTabButton", {230.0f, 560.0f}, {420.0f, 90.0f}, "Animals", kGreen, 38.0f);
    v.animalsTabButton->AddListener([goals, animals, &a] {
        goals->SetActive(false);
        animals->SetActive(true);
        // Called once the tab is active; the goals button makes no such call.
        a.AchievementsMethod2Start();
    });
    BuildGoalsTab(v, goals, a, ui);
    BuildAnimalsTab(v, animals, a, ui);
    BuildCounters(v, engine, panel, a);
    return v;
}

}  // namespace app
