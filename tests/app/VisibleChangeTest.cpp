// The window draws a frame only when something visible changed since the last drawn one: over the
// headless scene, a frame with nothing new to see is reported unchanged, and every kind of visible
// change (and nothing else) marks the frame it happens in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "interface/Glow.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/VisibleState.h"
#include "simulation/UIUpdates.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameFixture;

// A zoo after the welcome, with what moves by itself held still: the decorative animations off
// (as the battery saver starts the game) and the glows' pulses stopped (test set-up), so that nothing
// changes unless the test changes it.
class QuietZoo {
public:
    QuietZoo() {
        EXPECT_TRUE(game.PressPlay());
        game.Advance(10.0);
        game.scene().uiUpdates->AnimationDisableCheckAtStart();
        for (Glow* glow : game.scene().background.glows) game.engine().scheduler().StopAll(glow);
        game.Advance(2.0);  // a fade under way ends
        Frame();
    }
    // One frame; true when it showed a visible change.
    bool Frame() {
        game.Frames(1);
        return watch.Changed(game.engine().root());
    }
    int ChangedFrames(int frames) {
        int changed = 0;
        for (int i = 0; i < frames; ++i) changed += Frame() ? 1 : 0;
        return changed;
    }
    app::SpeciesRowView& row() { return game.rowView(0); }

    GameFixture game;
    platform::VisibleState watch;
};

TEST(VisibleChange, AFrameWithNothingNewIsUnchanged) {
    QuietZoo zoo;
    EXPECT_EQ(zoo.ChangedFrames(120), 0);
}

TEST(VisibleChange, EachKindOfChangeMarksItsFrameOnly) {
    using Change = std::function<void(QuietZoo&)>;
    struct Case {
        const char* why;
        Change change;
    };
    const Case cases[] = {
        {"label text", [](QuietZoo& z) { z.row().name->text += "!"; }},
        {"label colour", [](QuietZoo& z) { z.row().name->color.g *= 0.5f; }},
        {"label size", [](QuietZoo& z) { z.row().name->fontSize += 2.0f; }},
        {"label alignment", [](QuietZoo& z) { z.row().name->align = platform::Text::Align::Right; }},
        {"picture", [](QuietZoo& z) { z.row().picture->sprite = "emoji:🦒"; }},
        {"picture colour", [](QuietZoo& z) { z.row().picture->SetColor({0.5f, 0.5f, 0.5f, 1.0f}); }},
        {"picture alpha", [](QuietZoo& z) { z.row().picture->SetAlpha(0.5f); }},
        {"picture switched off", [](QuietZoo& z) { z.row().picture->enabled = false; }},
        {"object hidden", [](QuietZoo& z) { z.row().birthBoost->SetActive(!z.row().birthBoost->activeSelf()); }},
        {"position", [](QuietZoo& z) { z.row().pictureObject->localPosition.x += 1.0f; }},
        {"size", [](QuietZoo& z) { z.row().pictureObject->size.y += 1.0f; }},
        {"scale", [](QuietZoo& z) { z.row().pictureObject->localScale.x = 1.1f; }},
        {"rotation", [](QuietZoo& z) { z.row().pictureObject->localEulerAngles.z = 3.0f; }},
        {"sibling order", [](QuietZoo& z) { z.row().panel->parent()->children().front()->SetAsLastSibling(); }},
        {"button interactable", [](QuietZoo& z) { z.row().sell->interactable = !z.row().sell->interactable; }},
        {"scrolling", [](QuietZoo& z) { z.game.scene().background.root->scrollRect()->ScrollBy(30.0f); }},
        {"parent moved", [](QuietZoo& z) { z.row().panel->localPosition.y -= 1.0f; }},
    };
    QuietZoo zoo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.change(zoo);
        EXPECT_TRUE(zoo.Frame());
        EXPECT_EQ(zoo.ChangedFrames(5), 0);
    }
}

TEST(VisibleChange, WhatDoesNotShowDoesNotMark) {
    struct Case {
        const char* why;
        std::function<void(QuietZoo&)> change;
    };
    const Case cases[] = {
        {"the same text again", [](QuietZoo& z) { z.row().name->text = std::string(z.row().name->text); }},
        {"the same alpha again", [](QuietZoo& z) { z.row().picture->SetAlpha(z.row().picture->alpha()); }},
        {"a change under a hidden object",
         [](QuietZoo& z) {
             platform::ScreenObject* statue = z.game.scene().background.statue[0];
             ASSERT_FALSE(statue->activeSelf());
             statue->image()->sprite = "emoji:🦒";
             statue->localPosition.x += 10.0f;
         }},
    };
    QuietZoo zoo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.change(zoo);
        EXPECT_FALSE(zoo.Frame());
    }
}

// A tween marks every frame it moves in, and the frames after it has ended are quiet again.
TEST(VisibleChange, TweensInProgressMarkEachOfTheirFrames) {
    struct Case {
        const char* why;
        std::function<void(QuietZoo&)> start;
        int moving;  // frames at 1/60 s the tween moves in
    };
    const Case cases[] = {
        {"a cross-fade of 0.25 s", [](QuietZoo& z) { z.row().picture->CrossFadeAlpha(0.2f, 0.25f); }, 15},
        {"a slide of 0.12 s",
         [](QuietZoo& z) {
             auto slide = std::make_shared<platform::AnimatorController>();
             slide->parameter = "Hidden";
             slide->duration = 0.12f;
             platform::Animator* a = z.row().birthBoost->parent()->AddAnimator();
             a->SetController(slide);
             a->SetBool("Hidden", true);
         },
         8},
    };
    QuietZoo zoo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.start(zoo);
        EXPECT_EQ(zoo.ChangedFrames(c.moving), c.moving);
        EXPECT_EQ(zoo.ChangedFrames(30), 0);
    }
}

TEST(VisibleChange, TheDecorativeLoopsMarkEveryFrameWhileTheyRun) {
    QuietZoo zoo;
    zoo.game.scene().uiUpdates->AnimationEnableDisable();  // on again, as the settings switch does
    EXPECT_EQ(zoo.ChangedFrames(60), 60);
    zoo.game.scene().uiUpdates->AnimationEnableDisable();
    zoo.Frame();
    EXPECT_EQ(zoo.ChangedFrames(60), 0);
}

}  // namespace
