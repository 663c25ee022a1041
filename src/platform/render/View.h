#pragma once

#include "platform/core/Geometry.h"

namespace Platform {

/// What a camera sees at one moment, in a picture of a given size.
struct View {
    Vec3 eye{0};
    Quat rotation = NO_ROTATION;
    /// In pixels.
    Vec2 size{1};
    /// Half the width and height of what is seen, one metre ahead.
    Vec2 spread{1};
    float nearClip = 0.1F;
    float farClip = 100;

    /// `fieldOfView` spans the shorter side, unless that would distort the ends of a very long picture.
    static Vec2 SpreadFor(Vec2 size, float fieldOfView);

    Mat4 WorldToClip() const;
    /// Pixels from the bottom left; z is the distance ahead, negative behind the eye.
    Vec3 Project(Vec3 world) const;
    Ray RayThrough(Vec2 pixel) const;
};

}
