#pragma once
// Small value types of the screen-object tree. Positions are in design units (the screen is
// 1080 x 1920), relative to the parent's centre, y up.
namespace platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const Color&) const = default;
};

}  // namespace platform
