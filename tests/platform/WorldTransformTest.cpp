// A screen object's world position and turn through a chain of moved and scaled parents, and
// setting them back through the same chain.
#include <gtest/gtest.h>

#include "platform/ScreenObject.h"
#include "platform/WorldTransform.h"

using platform::ScreenObject;
using platform::Vec3;

TEST(WorldTransform, PositionsAndTurnsComposeThroughTheParents) {
    ScreenObject root("Root");
    ScreenObject* panel = root.AddChild("Panel");
    ScreenObject* picture = panel->AddChild("Picture");
    panel->localPosition = {100.0f, -50.0f, 0.0f};
    panel->localScale = {2.0f, 0.5f, 1.0f};
    panel->localEulerAngles = {0.0f, 270.0f, 90.0f};
    picture->localPosition = {10.0f, 40.0f, 0.0f};
    picture->localEulerAngles = {180.0f, 180.0f, 300.0f};

    EXPECT_EQ(platform::WorldPosition(*picture), (Vec3{120.0f, -30.0f, 0.0f}));
    EXPECT_EQ(platform::WorldEulerAngles(*picture), (Vec3{180.0f, 90.0f, 30.0f}));

    platform::SetWorldPosition(*picture, {300.0f, 0.0f, 0.0f});
    EXPECT_EQ(picture->localPosition, (Vec3{100.0f, 100.0f, 0.0f}));
    EXPECT_EQ(platform::WorldPosition(*picture), (Vec3{300.0f, 0.0f, 0.0f}));
    platform::SetWorldEulerAngles(*picture, {180.0f, 180.0f, 0.0f});
    EXPECT_EQ(picture->localEulerAngles, (Vec3{180.0f, 270.0f, 270.0f}));
    EXPECT_EQ(platform::WorldEulerAngles(*picture), (Vec3{180.0f, 180.0f, 0.0f}));
    // The root is its own world.
    platform::SetWorldPosition(root, {5.0f, 6.0f, 7.0f});
    EXPECT_EQ(root.localPosition, (Vec3{5.0f, 6.0f, 7.0f}));
}
