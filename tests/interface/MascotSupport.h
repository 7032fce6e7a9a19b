#pragma once
// What the mascot's tests share: the headless zoo with the help panel's parts at hand, a way to
// make one row of the comment table the only one left to show, and runs of frames until
// something shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Scene.h"
#include "interface/Help.h"
#include "interface/HelpCommentTable.h"
#include "progression/Events.h"
#include "platform/DateTime.h"
#include "support/GameFixture.h"

namespace mascot_support {

using testing_support::GameFixture;

struct MascotZoo {
    GameFixture game;
    Help& help = *game.scene().help;
    const app::HelpPanelView& panel = game.scene().helpPanel;

    // Started up; a new game's forced close of the help panel (1 s) is over. No event cycle
    // runs: an escaped animal would bring its own remark into the panel. Every hint counts as
    // shown, so that the hint loop never takes the panel from the message under test.
    explicit MascotZoo(testing_support::FixtureOptions options = {}) : game(std::move(options)) {
        if (options.startUp) {
            game.scene().events->EventStopper();
            RunUntil([this] { return !help.IsRoutineRunning("HelpCloseRoutine"); }, 2.0);
        }
        NoHintsLeft();
    }

    static void NoHintsLeft() {
        for (bool* flag : {&Help::comment14Shown, &Help::help2Shown, &Help::help3Shown, &Help::help4Shown,
                           &Help::help7Shown, &Help::comment10Shown, &Help::help6Shown})
            *flag = true;
    }

    double Now() { return game.engine().time(); }

    // Every row of the comment table shown but row n, so n is the only one that can come.
    static void OnlyRowLeft(int n) {
        for (const HelpCommentRow& row : HelpCommentRows()) *row.flag = row.number != n;
    }
    static const HelpCommentRow& Row(int n) { return HelpCommentRows()[static_cast<std::size_t>(n - 1)]; }
    // The last comment ended long enough ago that the clock's next poll starts the rules.
    static void PauseOver() { Help::nextCommentTime = platform::DateTime::Now().AddMinutes(-7.0); }

    // Frames until `done` holds, at most `limit` seconds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        const double end = Now() + limit;
        while (!done()) {
            if (Now() > end) return false;
            game.Frames(1);
        }
        return true;
    }
    bool RunUntilShown(double limit) {
        return RunUntil([this] { return LargeShown() || SmallShown(); }, limit);
    }
    bool RulesRunning() const { return help.IsRoutineRunning("HelpComments"); }
    bool ClockRunning() const { return help.IsRoutineRunning("HelpCommentTimer"); }

    // What the player sees.
    bool PanelShown() const { return panel.panel->ActiveInHierarchy() && !panel.animator->GetBool("HelpIsHidden"); }
    bool LargeShown() const { return panel.largeBox.box->ActiveInHierarchy(); }
    bool SmallShown() const { return panel.smallBox.box->ActiveInHierarchy(); }
    std::string LargeText() const { return panel.largeBox.text->text; }
    std::string SmallText() const { return panel.smallBox.text->text; }
    // The face shown, by its object; "none" or "several" when the panel is not in a valid state.
    std::string Face() const {
        const bool normal = panel.faceNormal->activeSelf(), happy = panel.faceHappy->activeSelf(),
                   frustrated = panel.faceFrustrated->activeSelf();
        if (normal + happy + frustrated != 1) return "several or none";
        return normal ? "normal" : happy ? "happy" : "frustrated";
    }
    // The help panel at rest: the large frame, the normal face, no box, the large box's button usable.
    void ExpectIdlePanel() const {
        EXPECT_TRUE(panel.largeFrame->activeSelf());
        EXPECT_FALSE(panel.smallFrame->activeSelf());
        EXPECT_FALSE(panel.largeBox.box->activeSelf());
        EXPECT_FALSE(panel.smallBox.box->activeSelf());
        EXPECT_EQ(Face(), "normal");
        EXPECT_TRUE(panel.largeBoxButton->interactable);
    }
};

}  // namespace mascot_support
