// The information tooltips: each shows on its button and hides after its own delay; a second tap
// adds a timer beside the first; the bubbles of tooltips 5 to 14 close when tapped.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "interface/PanelGame.h"
#include "interface/ToolTips.h"

using panel_testing::PlayedGame;
using panel_testing::Shown;

namespace {

// One tooltip's number, the name of the routine that hides it, and the seconds it stays up.
struct TipCase {
    int n;
    const char* timer;
    double delay;
};

// Must stay in order and without gaps from 2, because the tests find tooltip n at index n - 2:
// tooltip 8 is entry 6.
const TipCase kTips[] = {
    {2, "VisitorBoostToolTipTimer2", 4.0}, {3, "VisitorBoostToolTipTimer3", 4.0}, {4, "VisitorBoostToolTipTimer4", 4.0},
    {5, "ToolTipTimer5", 5.0},             {6, "ToolTipTimer6", 5.0},             {7, "ToolTipTimer7", 6.0},
    {8, "ToolTipTimer8", 6.0},             {9, "ToolTipTimer9", 6.0},             {10, "ToolTipTimer10", 6.0},
    {11, "ToolTipTimer11", 6.0},           {12, "ToolTipTimer12", 6.0},           {13, "ToolTipTimer13", 6.0},
    {14, "ToolTipTimer14", 6.0},
};

// Tooltip n's button and bubble, with the panel it sits on shown (as the player sees it there).
struct Tip {
    platform::Button* button;
    platform::ScreenObject* bubble;
};

// Takes n from 2 to 14. The walk begins at the bubble's parent, so all the panels above it are
// switched on while the bubble keeps its own state; otherwise the check that it starts hidden
// would mean nothing.
Tip Reach(PlayedGame& game, int n) {
    const app::InfoToolTipsView& v = game.scene().infoToolTips;
    const auto k = static_cast<std::size_t>(n - 2);
    for (platform::ScreenObject* o = v.bubbles[k]->parent(); o; o = o->parent()) o->SetActive(true);
    return {v.showButtons[k], v.bubbles[k]};
}

}  // namespace

TEST(ToolTips, EachShowsOnItsButtonAndHidesAfterItsDelay) {
    for (const TipCase& c : kTips) {
        SCOPED_TRACE(c.n);
        PlayedGame game;
        const Tip tip = Reach(game, c.n);
        EXPECT_FALSE(Shown(tip.bubble)) << "hidden when the game starts";
        ASSERT_TRUE(game.Press(tip.button));
        EXPECT_TRUE(Shown(tip.bubble));
        EXPECT_TRUE(game.scene().infoToolTips.toolTips->IsRoutineRunning(c.timer));
        // Looks a tenth of a second before and after the delay: a 4 s tooltip must be up at 3.9
        // and gone at 4.1.
        game.Advance(c.delay - 0.1);
        EXPECT_TRUE(Shown(tip.bubble));
        game.Advance(0.2);
        EXPECT_FALSE(Shown(tip.bubble));
        EXPECT_FALSE(game.scene().infoToolTips.toolTips->IsRoutineRunning(c.timer));
    }
}

TEST(ToolTips, ASecondTapAddsATimerAndTheFirstHidesIt) {
    // One tooltip with a 4 s delay and one with 6 s, from the two kinds of timer name.
    for (int n : {3, 8}) {
        SCOPED_TRACE(n);
        PlayedGame game;
        const TipCase& c = kTips[n - 2];
        const Tip tip = Reach(game, n);
        ASSERT_TRUE(game.Press(tip.button));
        game.Advance(2.0);
        ASSERT_TRUE(game.Press(tip.button));
        // For tooltip 8 the taps come at 0 and 2 s, so the timers end at 6 and 8 s. This stops at
        // 6.1, with the bubble hidden and one timer left; the next advance reaches 8.1, after
        // both.
        game.Advance(c.delay - 2.0 + 0.1);
        EXPECT_FALSE(Shown(tip.bubble)) << "hidden when the first timer ends";
        EXPECT_TRUE(game.scene().infoToolTips.toolTips->IsRoutineRunning(c.timer)) << "the second still runs";
        game.Advance(2.0);
        EXPECT_FALSE(Shown(tip.bubble));
        EXPECT_FALSE(game.scene().infoToolTips.toolTips->IsRoutineRunning(c.timer));
    }
}

TEST(ToolTips, TappingABubbleOfFiveToFourteenStopsItsTimers) {
    for (int n = 5; n <= 14; ++n) {
        SCOPED_TRACE(n);
        PlayedGame game;
        const Tip tip = Reach(game, n);
        ToolTips& t = *game.scene().infoToolTips.toolTips;
        const char* timer = kTips[n - 2].timer;
        // Tapped twice so that two timers of the same name run, and the stop must end both.
        ASSERT_TRUE(game.Press(tip.button));
        ASSERT_TRUE(game.Press(tip.button));
        // Stop buttons start at tooltip 5, so the offset is 5 here and not 2: for tooltip 5 the
        // stop button is entry 0 while its row in kTips is entry 3.
        platform::Button* stop = game.scene().infoToolTips.stopButtons[static_cast<std::size_t>(n - 5)];
        ASSERT_TRUE(game.Press(stop));
        EXPECT_FALSE(Shown(tip.bubble));
        EXPECT_FALSE(t.IsRoutineRunning(timer));
        // A stop while no timer runs only hides the tooltip.
        tip.bubble->SetActive(true);
        // The bubble was switched on by hand, without its button, so no timer exists and the press
        // must cope with having nothing to stop.
        ASSERT_TRUE(game.Press(stop));
        EXPECT_FALSE(Shown(tip.bubble));
    }
}

TEST(ToolTips, TheVisitorBoostsBubblesGoOnlyByTheirTimers) {
    PlayedGame game;
    // These three share one game, unlike the other tests, since nothing here depends on time. A
    // null button on the bubble means that there is nothing to tap, which leaves the timer to hide
    // it.
    for (int n = 2; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const Tip tip = Reach(game, n);
        ASSERT_TRUE(game.Press(tip.button));
        EXPECT_EQ(tip.bubble->button(), nullptr) << "a tap on the bubble does nothing";
    }
}
