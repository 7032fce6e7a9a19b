#pragma once
// What the storyline tests share: an open zoo with the comments switched off (so no timed comment
// or level remark takes the lock), its improvements bought from their panel, the story's parts of
// the help panel at hand, and the robot monkey's acts played up to a given point.
#include <gtest/gtest.h>

#include <string>

#include "app/Scene.h"
#include "interface/Help.h"
#include "interface/MascotSupport.h"
#include "interface/UIManager.h"
#include "simulation/Build.h"
#include "simulation/Money.h"
#include "simulation/Stats.h"

namespace story_support {

using mascot_support::MascotZoo;

struct StoryZoo : MascotZoo {
    const app::StoryPanelsView& story = game.scene().story;

    explicit StoryZoo(testing_support::FixtureOptions options = {}) : MascotZoo(std::move(options)) {}

    // Played, the zoo open with a fortune to spend; the open zoo's help box closed if it showed;
    // the comments off.
    void OpenRichZoo() {
        ASSERT_TRUE(game.PressPlay());
        help.disableComments = true;
        Money::cash = 1e30f;
        ASSERT_TRUE(game.PressOpenZoo());
        if (panel.openZooBox.box->ActiveInHierarchy()) ASSERT_TRUE(game.Press(panel.openZooBoxClose));
        ASSERT_TRUE(RunUntil([this] { return !Help::helpActive; }, 2.0));
        Money::cash = 1e30f;
    }
    Build& Improvement(int k) { return *game.scene().improvements.builds.at(static_cast<std::size_t>(k)); }
    // The improvements panel opened from the bottom bar (closed first when open).
    void OpenImprovements() {
        platform::Button* button = game.scene().bottomBar.improvementsButton;
        if (UIManager::improvementsOpen) ASSERT_TRUE(game.Press(button));
        ASSERT_TRUE(game.Press(button));
    }
    bool BuyImprovement(int k) { return game.Press(game.scene().improvements.buyButtons.at(static_cast<std::size_t>(k))); }
    // Improvements 0 to 18 once each, then the robot monkey: act 1 begins.
    void BuyRobotMonkey() {
        OpenImprovements();
        for (int k = 0; k < 19; ++k) ASSERT_TRUE(BuyImprovement(k)) << "improvement " << k;
        ASSERT_TRUE(BuyImprovement(19));
    }
    // Presses the OK button shown (the robot monkey's or the large box's of the introduction).
    bool PressStoryOk() {
        for (platform::Button* b : {story.roboMonkeyOK, story.roboMonkeyOK2, story.roboMonkeyOK3, story.roboMonkeyOK4})
            if (b->owner()->ActiveInHierarchy()) return game.Press(b);
        return false;
    }
    bool RunUntilText(const std::string& start, double limit) {
        return RunUntil([&] { return LargeShown() && LargeText().rfind(start, 0) == 0; }, limit);
    }
    bool RoboMonkeyShown() const { return story.roboMonkey->ActiveInHierarchy(); }
    std::string Portrait() const { return story.roboMonkeyPortrait->sprite; }
    bool AnyDialogueStep() const {
        const Help& h = help;
        for (bool step : {h.roboMonkeyBool1, h.roboMonkeyBool2, h.roboMonkeyBool3, h.roboMonkeyBool4, h.roboMonkeyBool5,
                          h.roboMonkeyBool6, h.roboMonkeyBool7, h.roboMonkeyBool8, h.roboMonkeyBool9, h.roboMonkeyBool10,
                          h.roboMonkeyBool11, h.roboMonkeyBool12, h.roboMonkeyBool13})
            if (step) return true;
        return false;
    }
    // Icon k of the improvements panel.
    std::string Icon(int k) const { return help.improvementImages.at(static_cast<std::size_t>(k))->sprite; }

    // ----- The acts played, each from where the one before left the story -----

    // Act 1 shown and its four texts read: the OK of the last one pressed.
    void PlayAct1() {
        ASSERT_TRUE(RunUntilText("Greetings Zookeeper", 8.0));
        for (int k = 0; k < 4; ++k) ASSERT_TRUE(PressStoryOk()) << "text " << k + 1;
    }
    // The wait over and act 2 read to the apocalypse's beginning.
    void PlayAct2() {
        ASSERT_TRUE(RunUntilText("ZOE!!!", 160.0));
        ASSERT_TRUE(PressStoryOk());
        ASSERT_TRUE(PressStoryOk());
        ASSERT_TRUE(RunUntil([this] { return story.roboMonkeyOK->owner()->ActiveInHierarchy(); }, 9.0));
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(PressStoryOk());
        ASSERT_TRUE(RunUntil([this] { return story.roboMonkeyOK3->owner()->ActiveInHierarchy(); }, 10.0));
        ASSERT_TRUE(PressStoryOk());
        ASSERT_TRUE(RunUntil([] { return Help::monkeyApocalypse; }, 2.0));
    }
    // Improvement 20, then the chip (improvement 21): act 3 begins.
    void BuyChip() {
        OpenImprovements();
        ASSERT_TRUE(BuyImprovement(20));
        ASSERT_TRUE(BuyImprovement(21));
    }
    // The chip bought and act 3 read to its last OK.
    void PlayAct3() {
        BuyChip();
        ASSERT_TRUE(RunUntilText("You say this chip", 6.0));
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(PressStoryOk());
        ASSERT_TRUE(RunUntil([] { return !Help::monkeyApocalypse; }, 2.0));
    }
};

}  // namespace story_support
