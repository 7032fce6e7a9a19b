#pragma once
// A screen object's place and turn in the whole tree rather than in its parent, as the renderer
// composes them: a position is the parent's position plus the parent's scale times the local
// position, all the way up; the turns about each axis add up along the chain (in degrees, kept
// within [0, 360)). A slide in progress and a scroll offset are not part of it.
#include "platform/Geometry.h"
#include "platform/ScreenObject.h"

namespace platform {

Vec3 WorldPosition(const ScreenObject& o);
// Moves `o` so that its world position becomes `p` (its parents stay where they are).
void SetWorldPosition(ScreenObject& o, Vec3 p);

Vec3 WorldEulerAngles(const ScreenObject& o);
// Turns `o` so that its world turn becomes `angles` (its parents keep theirs).
void SetWorldEulerAngles(ScreenObject& o, Vec3 angles);

}  // namespace platform
