// What the panels show: the statistics tabs with the past-zoos list, the settings' sub-panels and
// outside links, and the shortcuts that open a panel scrolled to a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interface/PanelGame.h"
#include "interface/UIManager.h"
#include "platform/DateTime.h"
#include "platform/ScrollRect.h"
#include "platform/System.h"
#include "platform/WorldTransform.h"
#include "progression/RareAnimals.h"
#include "simulation/IntSelect.h"
#include "simulation/Stats.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;
using platform::System;

namespace {

// The statistics panel opened from the bottom bar.
void OpenStats(PlayedGame& game) {
    // A failed ASSERT in a helper leaves only the helper: the failure is recorded, but the calling
    // test runs on.
    ASSERT_TRUE(game.Press(game.bar().statsButton));
    ASSERT_TRUE(UIManager::statsOpen);
}

// Test set-up: `sold` zoos sold, the n-th worth 1,000,000 x (n + 1) and sold at 06:30 on the n-th
// day after the fixture's start (only the first 200 are kept, as the sale keeps them).
void SellZoos(PlayedGame& game, int sold) {
    // Writes the sales record directly and runs no sale, so rows already on the screen stay as
    // they are until the interface fills them again. A second call with a larger number rewrites
    // the earlier zoos with the same values and adds the new ones.
    Stats& stats = *game.scene().stats;
    Stats::zoosSold = sold;
    // zoosSold keeps the full number while the arrays get at most 200 entries, so 250 sold gives a
    // count of 250 with values only for zoos 0 to 199.
    for (int j = 0; j < sold && j < 200; ++j) {
        const auto k = static_cast<std::size_t>(j);
        stats.pastZooValue[k] = 1e6f * static_cast<float>(j + 1);
        // The half past six is there to be dropped: the list must show the day at midnight, and a
        // midnight sale could not show the difference.
        stats.pastZooSellDate[k] = game.StartLocal().Date().AddDays(j).AddHours(6.5);
    }
}

// The text expected for the zoo at index j, counted from 0, so index 0 is the start day itself.
// With the start on 03/02/2026, index 4 gives 03/06/2026 00:00:00.
std::string DayText(PlayedGame& game, int j) { return game.StartLocal().Date().AddDays(j).ToString(); }

}  // namespace

// Presses one tab's switch after another tab was chosen, then checks all three tabs, flags and
// captions, so that an old tab left open beside the new one fails as well.
TEST(StatisticsTabs, EachSwitchShowsItsTabTintsItsCaptionAndSetsItsFlag) {
    struct Case {
        const char* name;
        int button;  // 0 current zoo, 1 lifetime, 2 past zoos
    };
    const Case cases[] = {{"current zoo", 0}, {"legacy", 1}, {"past zoos", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedGame game;
        SellZoos(game, 1);  // the past-zoos tab can be chosen
        OpenStats(game);
        const app::StatisticsPanelView& v = game.scene().statistics;
        // A tab other than the one under test first, so that every switch has something to change.
        ASSERT_TRUE(game.Press(v.tabButtons[c.button == 1 ? 2 : 1]));
        ASSERT_TRUE(game.Press(v.tabButtons[static_cast<std::size_t>(c.button)]));
        // In the same order as the view's tabs and captions, because k indexes all of them
        // together.
        bool* flags[3] = {&UIManager::statsCurrentZooOpen, &UIManager::statsLegacyOpen, &UIManager::statsPastZoosOpen};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const auto at = static_cast<std::size_t>(k);
            EXPECT_EQ(Shown(v.tabs[at]), k == c.button);
            EXPECT_EQ(*flags[k], k == c.button);
            EXPECT_EQ(v.tabCaptions[at]->color, k == c.button ? game.ui().whiteColor : game.ui().blackTextColor);
        }
    }
}

TEST(StatisticsTabs, TheCurrentZooTabShowsFirstAndTheChoiceOutlivesClosing) {
    PlayedGame game;
    const app::StatisticsPanelView& v = game.scene().statistics;
    // Read before the panel has been opened at all: the current zoo is the choice a game starts
    // with.
    EXPECT_TRUE(UIManager::statsCurrentZooOpen);
    OpenStats(game);
    EXPECT_TRUE(Shown(v.tabs[0]));
    EXPECT_FALSE(Shown(v.tabs[1]));
    ASSERT_TRUE(game.Press(v.tabButtons[1]));
    ASSERT_TRUE(game.Press(game.bar().statsButton));  // closes
    ASSERT_FALSE(UIManager::statsOpen);
    ASSERT_TRUE(game.Press(game.bar().statsButton));
    // The panel was reopened without touching a tab button, so the legacy tab can come only from
    // the choice kept through the closing.
    EXPECT_TRUE(UIManager::statsLegacyOpen);
    EXPECT_TRUE(Shown(v.tabs[1]));
    EXPECT_FALSE(Shown(v.tabs[0]));
}

TEST(StatisticsTabs, TheLegacyTabShowsTheDeathCashLineOnlyWithItsRareAnimal) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        PlayedGame game;
        // Set before the panel opens, so that the tab finds it when it is shown. Both values are
        // run, because a line that never changed would pass one of them.
        game.scene().rareAnimals->animalUnlockedBool[8] = owned;
        OpenStats(game);
        ASSERT_TRUE(game.Press(game.scene().statistics.tabButtons[1]));
        EXPECT_EQ(Shown(game.scene().stats->shinigamiTotalCashEarnedObject), owned);
    }
}

TEST(PastZoos, TheListHoldsTheFirstTwoHundredZoosSold) {
    struct Case {
        int sold;
        bool tabUsable;
        int rowsShown;
    };
    // No zoo, a few, and more than the list keeps: 250 sold must still show 200 rows.
    const Case cases[] = {{0, false, 0}, {5, true, 5}, {250, true, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sold);
        PlayedGame game;
        SellZoos(game, c.sold);
        OpenStats(game);
        const app::StatisticsPanelView& v = game.scene().statistics;
        EXPECT_EQ(v.tabButtons[2]->interactable, c.tabUsable);
        // Press reports whether the button took the press, so without a past zoo the tab must
        // refuse it, and the rows counted below must stay hidden.
        EXPECT_EQ(game.Press(v.tabButtons[2]), c.tabUsable);
        int shown = 0;
        for (std::size_t j = 0; j < v.pastZooRows.size(); ++j) shown += Shown(v.pastZooRows[j]) ? 1 : 0;
        EXPECT_EQ(shown, c.rowsShown);
        // The count above would accept gaps; this asks that the rows shown be the first ones, with
        // none missing in between.
        for (int j = 0; j < c.rowsShown; ++j) ASSERT_TRUE(Shown(v.pastZooRows[static_cast<std::size_t>(j)])) << j;
        if (c.rowsShown == 0) {
            EXPECT_EQ(v.pastZooDates[0]->text, "");
            continue;
        }
        // The sale's calendar day at midnight, and its value in the short money form.
        EXPECT_EQ(v.pastZooDates[0]->text, DayText(game, 0));
        // DayText goes through ToString, so a changed date format would alter both sides of the
        // check above unnoticed. The written-out text pins the format and the start day.
        EXPECT_EQ(v.pastZooDates[0]->text, "03/02/2026 00:00:00");
        EXPECT_EQ(v.pastZooValues[0]->text, "$ 1.00 Mil");
        EXPECT_EQ(v.pastZooDates[4]->text, "03/06/2026 00:00:00");
        EXPECT_EQ(v.pastZooValues[4]->text, "$ 5.00 Mil");
        // The case without rows has already left the loop, so this cannot go below zero and wrap.
        // With 250 sold it is row 199, the 200th zoo, and not the latest sale.
        const auto last = static_cast<std::size_t>(c.rowsShown - 1);
        EXPECT_EQ(v.pastZooDates[last]->text, DayText(game, c.rowsShown - 1));
    }
}

TEST(PastZoos, ClosingTheStatisticsOnThePastZoosTabRefillsTheList) {
    PlayedGame game;
    SellZoos(game, 2);
    OpenStats(game);
    const app::StatisticsPanelView& v = game.scene().statistics;
    ASSERT_TRUE(game.Press(v.tabButtons[2]));
    // A third sale while the panel is open: the closing toggle's tab tail lists it.
    SellZoos(game, 3);
    // Writing the record does not touch the rows; this makes sure that the third row appears
    // through the closing and was not there before.
    ASSERT_FALSE(Shown(v.pastZooRows[2]));
    ASSERT_TRUE(game.Press(game.bar().statsButton));
    EXPECT_FALSE(UIManager::statsOpen);
    EXPECT_TRUE(Shown(v.pastZooRows[2]));
    EXPECT_EQ(v.pastZooValues[2]->text, "$ 3.00 Mil");
}

// Opens each sub-panel from the settings and closes it with one press of back, which must take
// away the sub-panel alone and leave the settings open.
TEST(SettingsSubPanels, EachButtonShowsItsSubPanelAndTheChainClosesIt) {
    struct Case {
        const char* name;
        bool* flag;
    };
    // In the order of the settings' buttons: help, credits, change log, other games, game services.
    const Case cases[] = {{"help", &UIManager::helpPanelOpen},
                          {"credits", &UIManager::creditsPanelOpen},
                          {"change log", &UIManager::changeLogPanelOpen},
                          {"other games", &UIManager::otherGamesOpen},
                          {"game services", &UIManager::googlePlayPanelOpen}};
    // The index is shared by the cases, the view's open buttons and its sub-panels, so a new case
    // has to stand at the position its button has in the view.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        PlayedGame game;
        const app::SettingsPanelView& v = game.scene().settings;
        ASSERT_TRUE(game.Press(game.bar().settingsButton));
        // The game-services button shows only where the platform has the services.
        v.openButtons[k]->owner()->SetActive(true);
        ASSERT_TRUE(game.Press(v.openButtons[k]));
        EXPECT_TRUE(*cases[k].flag);
        EXPECT_TRUE(Shown(v.subPanels[k].panel));
        game.PressBack();
        EXPECT_FALSE(*cases[k].flag);
        EXPECT_FALSE(Shown(v.subPanels[k].panel));
        EXPECT_TRUE(UIManager::settingsOpen) << "the settings stay under their sub-panel";
    }
}

TEST(SettingsSubPanels, TheGameServicesRefresherLivesAsLongAsItsSubPanel) {
    PlayedGame game;
    UIManager& ui = game.ui();
    ASSERT_TRUE(game.Press(game.bar().settingsButton));
    ui.GooglePlayPanelOpen();
    EXPECT_TRUE(ui.IsRoutineRunning("GooglePlayPanelUpdateFunction"));
    ui.GooglePlayPanelOpen();  // a second opening restarts it: one runs
    game.Advance(1.0);
    EXPECT_TRUE(ui.IsRoutineRunning("GooglePlayPanelUpdateFunction"));
    // Comes after two openings on purpose: a single press of back has to stop the refresher
    // however often the sub-panel was opened before.
    game.PressBack();
    EXPECT_FALSE(ui.IsRoutineRunning("GooglePlayPanelUpdateFunction"));
}

TEST(SettingsLinks, EachButtonOpensItsAddress) {
    // The opener is a static that outlives this test, so its value is kept here and put back at
    // the end. Meanwhile the command "true", which does nothing and succeeds, stands in, and no
    // browser or store starts.
    const std::string savedOpener = System::urlOpener;
    System::urlOpener = "true";
    struct Case {
        const char* name;
        std::size_t button;  // the settings view's link buttons: chat, then the two games
        const char* url;
    };
    const Case cases[] = {
        {"players' chat", 0, "https://discord.gg/pellbrook"},
        {"Gantrymoor", 1, "market://details?id=com.pellbrookgames.gantrymoor"},
        {"Lorquay", 2, "market://details?id=com.pellbrookgames.lorquay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedGame game;
        const app::SettingsPanelView& v = game.scene().settings;
        ASSERT_TRUE(game.Press(game.bar().settingsButton));
        // The two game links sit on the other-games sub-panel, which has to be open before they
        // can be pressed; the chat link is on the settings themselves.
        if (c.button > 0) ASSERT_TRUE(game.Press(v.openButtons[3]));  // the other-games sub-panel
        ASSERT_TRUE(game.Press(v.linkButtons[c.button]));
        // Compared with a list of exactly one address, so a press that opened its link twice, or
        // opened another one as well, would fail too.
        EXPECT_EQ(System::openedUrls, std::vector<std::string>{c.url});
        EXPECT_TRUE(UIManager::settingsOpen) << "a link changes no panel";
    }
    System::urlOpener = savedOpener;
}

TEST(Shortcuts, GoToZooImprovementOpensTheImprovementsAtTheRow) {
    struct Case {
        int index;
        float y;
        bool openBefore;
    };
    // The expected heights follow 10 + 365 x index: 10 for row 0, 375 for row 1 and 1105 for row
    // 3. The last case starts with the panel open, to show that the shortcut does not close it.
    const Case cases[] = {{0, 10.0f, false}, {3, 1105.0f, false}, {1, 375.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PlayedGame game;
        game.ShowBoughtButtons();
        if (c.openBefore) ASSERT_TRUE(game.Press(game.bar().improvementsButton));
        // The shortcut takes no argument: it reads the row from this static, which therefore has
        // to be set before the call.
        IntSelect::rareAnimalInt = c.index;
        game.ui().GoToZooImprovement();
        EXPECT_TRUE(UIManager::improvementsOpen) << "an open panel stays open";
        EXPECT_EQ(game.ui().zooImprovementsPanelTransform->anchoredPosition().x, 0.0f);
        EXPECT_EQ(game.ui().zooImprovementsPanelTransform->anchoredPosition().y, c.y);
    }
}

TEST(Shortcuts, GoToUIAnimalOpensTheSummaryAndAnOpenOneStays) {
    for (bool openBefore : {false, true}) {
        SCOPED_TRACE(openBefore);
        PlayedGame game;
        if (openBefore) ASSERT_TRUE(game.Press(game.bar().animalSummaryButton));
        IntSelect::rareAnimalInt = 2;
        game.ui().GoToUIAnimal();
        EXPECT_TRUE(UIManager::animalSummaryOpen);
    }
}

TEST(Shortcuts, GoToUIAnimalScrollsTheSummaryToTheSpeciesRow) {
    for (int index : {0, 3, 20}) {
        SCOPED_TRACE(index);
        PlayedGame game;
        const app::AnimalStatsToolTipView& list = game.scene().animalStatsToolTip;
        ASSERT_EQ(game.ui().animalSummaryPanelTransform, list.content);
        platform::ScrollRect& scroll = *list.scrollView->scrollRect();
        scroll.SetOffset(1000.0f);  // the player had scrolled elsewhere
        IntSelect::rareAnimalInt = index;
        game.ui().GoToUIAnimal();
        // One row is 420 units high, so index 3 gives 1260 and index 20 gives 8400, whatever the
        // offset was before.
        EXPECT_EQ(scroll.offset(), 420.0f * static_cast<float>(index));
        // The species' row starts at the top of the list's view, the next one 420 units lower.
        const float viewTop = platform::WorldPosition(*list.scrollView).y + list.scrollView->size.y / 2.0f;
        // A row's height on the screen: its place in the world plus the scroll offset, as
        // scrolling down moves the content up.
        const auto shown = [&](int k) {
            return platform::WorldPosition(*list.rows.at(static_cast<std::size_t>(k))).y + scroll.offset();
        };
        // Half of a row's 420 units: the row's position is its middle, so its upper edge lies
        // exactly on the view's top.
        EXPECT_FLOAT_EQ(viewTop - shown(index), 210.0f);
        EXPECT_FLOAT_EQ(shown(index) - shown(index + 1), 420.0f);
        EXPECT_EQ(list.pictures.at(static_cast<std::size_t>(index))->parent(), list.rows.at(static_cast<std::size_t>(index)))
            << "the row carries its species' statistics picture";
        // From there the player scrolls on both ways.
        scroll.ScrollBy(-420.0f);
        // One row back from index 3 is 840. From index 0 the offset is already 0 and must stay
        // there instead of going negative.
        EXPECT_EQ(scroll.offset(), std::max(0.0f, 420.0f * static_cast<float>(index - 1)));
    }
}

// Unlike the shortcuts to the improvements and the summary, which leave an open panel open, a
// second call of this one closes its panel.
TEST(Shortcuts, GoToRareAnimalTogglesTheRareAnimalsPanel) {
    PlayedGame game;
    game.ui().GoToRareAnimal();
    EXPECT_TRUE(UIManager::permanentUpgradesOpen);
    EXPECT_TRUE(Shown(game.ui().permUpgradePanel1));
    game.ui().GoToRareAnimal();
    EXPECT_FALSE(UIManager::permanentUpgradesOpen);
}
