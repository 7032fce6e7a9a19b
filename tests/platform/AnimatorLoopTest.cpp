// A loop controller keeps its object bobbing and swaying for as long as its animator is enabled,
// and puts the look it carries onto the object's picture and badge.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace {

std::shared_ptr<platform::AnimatorController> Loop() {
    auto c = std::make_shared<platform::AnimatorController>();
    c->kind = platform::AnimatorController::Kind::Loop;
    c->duration = 1.0f;
    c->hiddenOffset = {10.0f, 4.0f};
    c->swayDegrees = 6.0f;
    return c;
}

}  // namespace

TEST(AnimatorLoop, CyclesWhileEnabledAndHoldsStillWhenDisabled) {
    platform::Engine engine;
    platform::ScreenObject* o = engine.root().AddChild("Animal");
    platform::Animator* a = o->AddAnimator();
    a->SetController(Loop());
    EXPECT_EQ(a->progress(), 0.0f);
    EXPECT_EQ(a->LoopOffset(), (platform::Vec2{0.0f, 0.0f}));
    for (int k = 0; k < 15; ++k) engine.Frame(1.0f / 60.0f);  // a quarter of the cycle
    EXPECT_NEAR(a->progress(), 0.25f, 1e-4f);
    EXPECT_NEAR(a->LoopOffset().x, 10.0f, 1e-3f);
    EXPECT_NEAR(a->LoopOffset().y, 4.0f, 1e-3f);
    EXPECT_NEAR(a->LoopDegrees(), 6.0f, 1e-3f);
    for (int k = 0; k < 30; ++k) engine.Frame(1.0f / 60.0f);  // three quarters: the other way
    EXPECT_NEAR(a->LoopOffset().x, -10.0f, 1e-3f);
    EXPECT_NEAR(a->LoopOffset().y, 4.0f, 1e-3f) << "the hop is always upwards";
    for (int k = 0; k < 30; ++k) engine.Frame(1.0f / 60.0f);  // past the end: round again
    EXPECT_NEAR(a->progress(), 0.25f, 1e-3f);
    a->enabled = false;
    const float held = a->progress();
    for (int k = 0; k < 30; ++k) engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(a->progress(), held);
}

TEST(AnimatorLoop, PutsItsLookOnThePictureAndTheBadge) {
    platform::Engine engine;
    platform::ScreenObject* o = engine.root().AddChild("Animal");
    platform::Image* picture = o->AddImage();
    picture->SetAlpha(0.4f);
    platform::ScreenObject* badge = o->AddChild("Badge");
    badge->AddImage();
    platform::Animator* a = o->AddAnimator();
    auto gold = Loop();
    gold->look = platform::AnimatorController::Look{"emoji:🦊", {1.0f, 0.85f, 0.35f, 1.0f}, "emoji:👑"};
    a->SetController(gold);
    EXPECT_EQ(picture->sprite, "emoji:🦊");
    EXPECT_EQ(picture->color(), (platform::Color{1.0f, 0.85f, 0.35f, 0.4f})) << "the picture keeps its alpha";
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(badge->image()->sprite, "emoji:👑");
    auto plain = Loop();
    plain->look = platform::AnimatorController::Look{"emoji:🦊", {1.0f, 1.0f, 1.0f, 1.0f}, ""};
    a->SetController(plain);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(picture->color(), (platform::Color{1.0f, 1.0f, 1.0f, 0.4f}));
    // A controller without a look leaves the picture as it is.
    a->SetController(Loop());
    EXPECT_EQ(picture->color(), (platform::Color{1.0f, 1.0f, 1.0f, 0.4f}));
}
