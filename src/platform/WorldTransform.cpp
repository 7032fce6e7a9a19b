/*
 * Converts positions and angles between an object's local values and those of the whole tree by
 * walking up its parents on each call, with nothing cached. Positions are scaled by the ancestors
 * but not turned by them, and angles are summed axis by axis. The setters undo the getters by way
 * of the parent.
 */
#include "platform/WorldTransform.h"

#include <cmath>

namespace platform {

namespace {

// The world scale of `o` itself (what its children's local positions are multiplied by).
Vec3 WorldScale(const ScreenObject& o) {
    Vec3 s = o.localScale;
    for (const ScreenObject* p = o.parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
        s.z *= p->localScale.z;
    }
    return s;
}

float Degrees(float a) {
    // fmod keeps the sign of its input, so a negative remainder is moved up one turn: -30 gives
    // 330, 750 gives 30.
    const float r = std::fmod(a, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

}  // namespace

Vec3 WorldPosition(const ScreenObject& o) {
    const ScreenObject* parent = o.parent();
    if (!parent) return o.localPosition;
    const Vec3 origin = WorldPosition(*parent);
    const Vec3 scale = WorldScale(*parent);
    // A parent at x = 100 with world scale 2 puts a child at local x = 10 at 120.
    return {origin.x + scale.x * o.localPosition.x, origin.y + scale.y * o.localPosition.y,
            origin.z + scale.z * o.localPosition.z};
}

void SetWorldPosition(ScreenObject& o, Vec3 p) {
    const ScreenObject* parent = o.parent();
    if (!parent) {
        o.localPosition = p;
        return;
    }
    const Vec3 origin = WorldPosition(*parent);
    const Vec3 scale = WorldScale(*parent);
    // A parent scaled to 0 on an axis puts each child at its own origin there, so no local value
    // can be solved for and 0 is stored.
    auto local = [](float world, float from, float by) { return by != 0.0f ? (world - from) / by : 0.0f; };
    o.localPosition = {local(p.x, origin.x, scale.x), local(p.y, origin.y, scale.y), local(p.z, origin.z, scale.z)};
}

Vec3 WorldEulerAngles(const ScreenObject& o) {
    Vec3 a = o.localEulerAngles;
    for (const ScreenObject* p = o.parent(); p; p = p->parent()) {
        a.x += p->localEulerAngles.x;
        a.y += p->localEulerAngles.y;
        a.z += p->localEulerAngles.z;
    }
    return {Degrees(a.x), Degrees(a.y), Degrees(a.z)};
}

void SetWorldEulerAngles(ScreenObject& o, Vec3 angles) {
    const Vec3 parent = o.parent() ? WorldEulerAngles(*o.parent()) : Vec3{};
    o.localEulerAngles = {Degrees(angles.x - parent.x), Degrees(angles.y - parent.y), Degrees(angles.z - parent.z)};
}

}  // namespace platform
