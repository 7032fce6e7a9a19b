// Pinching zooms the drawn zoo within its limits and switches its panning off while two fingers
// are down; a glowing picture's alpha pulses between its two values.
#include <gtest/gtest.h>

#include <vector>

#include "interface/Glow.h"
#include "interface/PinchZoom.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ScrollRect.h"
#include "support/GameFixture.h"

using platform::Input;
using platform::Touch;
using testing_support::GameFixture;

namespace {

// Two fingers on a horizontal line, `before` apart last frame and `after` apart now.
std::vector<Touch> Spread(float before, float after) {
    // Each finger covers half of the change. From 100 to 200 apart that is 50 each: the fingers
    // now stand at x 400 and 600 and were at 450 and 550, so position minus movement gives back
    // the earlier distance.
    const float moved = (after - before) / 2.0f;
    return {Touch{{500.0f - after / 2.0f, 900.0f}, {-moved, 0.0f}}, Touch{{500.0f + after / 2.0f, 900.0f}, {moved, 0.0f}}};
}

}  // namespace

TEST(PinchZoom, TwoFingersZoomWithinTheLimits) {
    struct Case {
        const char* why;
        float scale;
        std::vector<Touch> touches;
        float expected;
    };
    // At speed 0.01 the scale changes by 0.005 per unit of distance: 100 more gives 1.5 + 0.5 =
    // 2.0, and 20 less gives 2.0 - 0.1 = 1.9. The limits act on the result: 1.25 - 0.1 = 1.15
    // becomes 1.3, and 3.2 + 1.0 = 4.2 becomes 3.5.
    const Case cases[] = {
        {"one finger: nothing", 1.5f, {Touch{{100.0f, 100.0f}, {30.0f, 0.0f}}}, 1.5f},
        {"three fingers: nothing", 1.5f, {Touch{}, Touch{{50.0f, 0.0f}, {}}, Touch{{90.0f, 0.0f}, {}}}, 1.5f},
        {"spreading from 100 to 200 apart", 1.5f, Spread(100.0f, 200.0f), 2.0f},
        {"pinching in by a little", 2.0f, Spread(200.0f, 180.0f), 1.9f},
        {"pinching in below 1.2 snaps to 1.3", 1.25f, Spread(120.0f, 100.0f), 1.3f},
        {"spreading past 3.5 stops at 3.5", 3.2f, Spread(100.0f, 300.0f), 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GameFixture game;
        PinchZoom& zoom = *game.scene().background.pinchZoom;
        // The expected scales are worked out for this speed, so a changed setting fails here
        // first.
        ASSERT_EQ(zoom.orthoZoomSpeed, 0.01f);
        zoom.zooScrollRectTransform->localScale = {c.scale, c.scale, 1.0f};
        Input::touches = c.touches;
        // Exactly one frame: the touches keep their movement until replaced, so a second frame
        // would apply the same zoom again.
        game.Frames(1);
        EXPECT_FLOAT_EQ(zoom.zooScrollRectTransform->localScale.x, c.expected);
        EXPECT_FLOAT_EQ(zoom.zooScrollRectTransform->localScale.y, c.expected);
        EXPECT_EQ(zoom.zooScrollRect->enabled, c.touches.size() != 2) << "panning is off under two fingers";
        // The touches are static and would otherwise carry over into the next case's game.
        Input::Reset();
    }
}

TEST(PinchZoom, PanningReturnsWithinAFifthOfASecondOfTheFingersLifting) {
    GameFixture game;
    PinchZoom& zoom = *game.scene().background.pinchZoom;
    Input::touches = Spread(100.0f, 120.0f);
    // Spans two rounds of the 0.2 s check.
    game.Advance(0.5);
    EXPECT_FALSE(zoom.zooScrollRect->enabled) << "the 0.2 s check leaves it off while two fingers stay";
    Input::Reset();
    // Lifting the fingers does not itself restore panning; the next round of the check does, hence
    // still off after one frame.
    game.Frames(1);
    EXPECT_FALSE(zoom.zooScrollRect->enabled);
    game.Advance(0.2);
    EXPECT_TRUE(zoom.zooScrollRect->enabled);
}

TEST(Glow, TheAlphaPulsesBetweenItsTwoValues) {
    struct Sample {
        double at;
        float alpha;
    };
    struct Case {
        const char* why;
        // False begins at the low alpha and fades up; true begins at the high alpha and fades
        // down.
        bool startAtMin;
        std::vector<Sample> samples;
    };
    // fadeSpeed 1, alphas 0.2 and 0.8, a first wait of 0.5 s; a fade starts every 1.5 s.
    const Case cases[] = {
        {"from the low alpha up first", false,
         {{0.25, 0.2f}, {1.0, 0.5f}, {1.5, 0.8f}, {2.0, 0.8f}, {2.5, 0.5f}, {3.0, 0.2f}, {3.5, 0.2f}, {4.0, 0.5f}, {4.5, 0.8f}}},
        {"from the high alpha down first", true,
         {{0.25, 0.6f}, {1.0, 0.5f}, {1.5, 0.2f}, {2.0, 0.2f}, {2.5, 0.5f}, {3.0, 0.8f}, {3.5, 0.8f}, {4.0, 0.5f}, {4.5, 0.2f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::Engine engine;
        platform::Image* img = engine.root().AddChild("Picture")->AddImage();
        img->SetAlpha(0.6f);  // the picture's own alpha, kept while the high start waits
        Glow* glow = engine.Add<Glow>(img->owner());
        glow->img = img;
        glow->fadeSpeed = 1.0f;
        glow->minAlpha = 0.2f;
        glow->maxAlpha = 0.8f;
        glow->startAtMinAlpha = c.startAtMin;
        glow->startDelay = 0.5f;
        engine.StartUp();
        double t = 0.0;
        for (const Sample& s : c.samples) {
            // Time runs on from one sample to the next. The small margin absorbs rounding in the
            // summed frame times, which could otherwise cost an extra frame.
            while (t < s.at - 1e-9) {
                engine.Frame(1.0f / 60.0f);
                t += 1.0 / 60.0;
            }
            // A fade covers 0.6 in one second, 0.01 per frame, so the tolerance allows a fade to
            // be about one frame early or late.
            EXPECT_NEAR(img->alpha(), s.alpha, 0.015f) << "at " << s.at << " s";
        }
    }
}
