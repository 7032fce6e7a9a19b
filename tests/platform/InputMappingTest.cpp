// The window's input mapping without a window: the letterbox, window points to design units, the
// held pointer as one touch (or a Ctrl pinch), the wheel as a pinch, and the scroll view under the
// pointer.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Image.h"
#include "platform/InputMapping.h"
#include "platform/ScreenObject.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"

namespace {

using platform::Letterbox;
using platform::ScreenObject;
using platform::Touch;
using platform::Vec2;

constexpr float kW = 1080.0f;
constexpr float kH = 1920.0f;

TEST(InputMapping, TheDesignAreaIsScaledToFitAndCentredWithBars) {
    struct Case {
        int outW, outH;
        float scale, originX, originY;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, 0.0f, 0.0f},        // the design size
        {540, 960, 0.5f, 0.0f, 0.0f},          // half of it
        {1920, 1080, 0.5625f, 656.25f, 0.0f},  // a wide window: bars left and right
        {1080, 2400, 1.0f, 0.0f, 240.0f},      // a tall one: bars above and below
        {2160, 1920, 1.0f, 540.0f, 0.0f},      // height-bound, twice as wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outW << "x" << c.outH);
        const Letterbox box = Letterbox::Fit(c.outW, c.outH, kW, kH);
        EXPECT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.originX, c.originX);
        EXPECT_EQ(box.originY, c.originY);
        // The output's centre is the design origin; the design area's corners are its corners.
        EXPECT_EQ(box.ToDesign(c.outW / 2.0f, c.outH / 2.0f), (Vec2{0.0f, 0.0f}));
        EXPECT_EQ(box.ToDesign(c.originX, c.originY), (Vec2{-540.0f, 960.0f}));
        EXPECT_EQ(box.ToDesign(c.outW - c.originX, c.outH - c.originY), (Vec2{540.0f, -960.0f}));
        // And back to output pixels.
        EXPECT_EQ(box.ToOutput({-540.0f, 960.0f}), (Vec2{c.originX, c.originY}));
        EXPECT_EQ(box.ToOutput({0.0f, 0.0f}), (Vec2{c.outW / 2.0f, c.outH / 2.0f}));
    }
    // An output of no size still maps (at a hundredth of a pixel per unit) instead of dividing by 0.
    const Letterbox none = Letterbox::Fit(0, 0, kW, kH);
    EXPECT_EQ(none.scale, 0.01f);
    EXPECT_FLOAT_EQ(none.originX, -5.4f);
    EXPECT_FLOAT_EQ(none.originY, -9.6f);
    EXPECT_FLOAT_EQ(none.ToDesign(0.0f, 0.0f).x, 0.0f);
}

TEST(InputMapping, WindowPointsBecomeDesignUnitsThroughTheOutputsDensity) {
    // A 1080 x 960 point window drawn at 2160 x 1920 pixels: bars of 270 points left and right.
    const Letterbox box = Letterbox::Fit(2160, 1920, kW, kH);
    struct Case {
        int x, y;
        float pixelsPerPoint;
        Vec2 design;
    };
    const Case cases[] = {
        {540, 480, 2.0f, {0.0f, 0.0f}},
        {270, 0, 2.0f, {-540.0f, 960.0f}},     // the design area's top left
        {810, 960, 2.0f, {540.0f, -960.0f}},   // its bottom right
        {0, 240, 2.0f, {-1080.0f, 480.0f}},    // in the left bar: outside the design area
        {1080, 960, 0.0f, {0.0f, 0.0f}},       // no density reported: one pixel a point
        {1080, 960, -1.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << c.pixelsPerPoint);
        const Vec2 d = platform::WindowToDesign(box, c.x, c.y, c.pixelsPerPoint);
        EXPECT_EQ(d, c.design);
    }
}

TEST(InputMapping, TheHeldPointerIsOneTouchMovingInDesignUnits) {
    // Half the design size: a window point is two design units, and y turns upwards.
    const Letterbox box = Letterbox::Fit(540, 960, kW, kH);
    const Vec2 press = platform::WindowToDesign(box, 270, 480, 1.0f);
    ASSERT_EQ(press, (Vec2{0.0f, 0.0f}));
    // The press's own frame: no movement yet.
    auto first = platform::HeldPointerTouches(press, press, std::nullopt, false);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].position, press);
    EXPECT_EQ(first[0].deltaPosition, (Vec2{0.0f, 0.0f}));
    // Ten points right and five down since the last report.
    const Vec2 now = platform::WindowToDesign(box, 280, 485, 1.0f);
    auto next = platform::HeldPointerTouches(press, now, press, false);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].position, (Vec2{20.0f, -10.0f}));
    EXPECT_EQ(next[0].deltaPosition, (Vec2{20.0f, -10.0f}));
    // Held still: no movement, wherever the press began.
    auto still = platform::HeldPointerTouches(press, now, now, false);
    EXPECT_EQ(still[0].deltaPosition, (Vec2{0.0f, 0.0f}));
}

TEST(InputMapping, ACtrlDragIsAPinchMirroredAroundThePress) {
    const Vec2 press{100.0f, -50.0f};
    struct Case {
        Vec2 position;
        std::optional<Vec2> last;
        Vec2 mirror, delta;
    };
    const Case cases[] = {
        {{100.0f, -50.0f}, std::nullopt, {100.0f, -50.0f}, {0.0f, 0.0f}},
        {{130.0f, -10.0f}, Vec2{110.0f, -30.0f}, {70.0f, -90.0f}, {20.0f, 20.0f}},
        {{60.0f, -50.0f}, Vec2{80.0f, -50.0f}, {140.0f, -50.0f}, {-20.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y);
        auto t = platform::HeldPointerTouches(press, c.position, c.last, true);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].position, c.position);
        EXPECT_EQ(t[0].deltaPosition, c.delta);
        EXPECT_EQ(t[1].position, c.mirror);
        EXPECT_EQ(t[1].deltaPosition, (Vec2{-c.delta.x, -c.delta.y}));
    }
}

TEST(InputMapping, TheWheelIsAPinchAroundThePointer) {
    // The fingers sit 300 units apart before the frame and move 40 units apart per notch up.
    struct Case {
        float notches;
        float left, right;  // where the fingers end up
    };
    const Case cases[] = {
        {1.0f, -70.0f, 270.0f}, {-1.0f, -30.0f, 230.0f}, {0.5f, -60.0f, 260.0f}, {3.0f, -110.0f, 310.0f}};
    const Vec2 at{100.0f, 200.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notches);
        const auto t = platform::WheelPinch(at, c.notches);
        EXPECT_EQ(t[0].position, (Vec2{c.left, 200.0f}));
        EXPECT_EQ(t[1].position, (Vec2{c.right, 200.0f}));
        EXPECT_EQ(t[0].deltaPosition, (Vec2{-20.0f * c.notches, 0.0f}));
        EXPECT_EQ(t[1].deltaPosition, (Vec2{20.0f * c.notches, 0.0f}));
        // Where they were: 150 either side of the pointer.
        EXPECT_EQ(t[0].position.x - t[0].deltaPosition.x, -50.0f);
        EXPECT_EQ(t[1].position.x - t[1].deltaPosition.x, 250.0f);
    }
}

}  // namespace

TEST(InputMapping, TheWheelOrADragScrollsTheViewItIsOverEvenWhereNoRowIsDrawn) {
    ScreenObject root("Root");
    ScreenObject* view = root.AddChild("List");
    view->AddScrollRect();
    ScreenObject* content = view->AddChild("Content");
    ScreenObject* row = content->AddChild("Row");
    row->AddImage();
    ScreenObject* label = row->AddChild("Name");
    label->AddText();
    ScreenObject* panel = root.AddChild("Panel");  // drawn over the list
    panel->AddImage();
    ScreenObject* background = root.AddChild("Background");
    background->AddImage();
    struct Case {
        const char* why;
        std::vector<const ScreenObject*> under;  // topmost first
        ScreenObject* scrolled;
    };
    const Case cases[] = {
        {"a row's label", {label, row, content, view, background}, view},
        {"the list's empty part", {content, view, background}, view},
        {"the list itself", {view, background}, view},
        {"a panel over the list", {panel, row, content, view}, nullptr},
        {"outside the list", {background}, nullptr},
        {"nothing drawn", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(platform::ScrollViewUnder(c.under), c.scrolled);
    }
    view->scrollRect()->enabled = false;
    EXPECT_EQ(platform::ScrollViewUnder({label, row, content, view, background}), nullptr);
}

TEST(InputMapping, TheWheelScrollsOnlyAListWithSomethingToScroll) {
    ScreenObject root("Root");
    ScreenObject* view = root.AddChild("List");
    view->size = {1080.0f, 1000.0f};
    platform::ScrollRect* scroll = view->AddScrollRect();
    ScreenObject* content = view->AddChild("Content");
    scroll->content = content;
    struct Case {
        const char* why;
        float contentHeight;
        bool zooms, ctrl;
        bool scrolls;
    };
    const Case cases[] = {
        {"a long list", 3000.0f, false, false, true},
        {"a list that fits: a pinch", 800.0f, false, false, false},
        {"the zoomable zoo: a pinch", 3000.0f, true, false, false},
        {"Ctrl held: a pinch", 3000.0f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        content->size = {1080.0f, c.contentHeight};
        scroll->wheelPinches = c.zooms;
        EXPECT_EQ(platform::WheelScrolls(view, c.ctrl), c.scrolls);
    }
    EXPECT_FALSE(platform::WheelScrolls(nullptr, false)) << "no view under the pointer: a pinch";
}
