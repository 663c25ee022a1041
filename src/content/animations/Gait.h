#pragma once

#include "content/animations/Pose.h"

namespace Orvanstead::Content {

/// The walk. It advances by the ground covered, not by time, so that a planted foot stays where it is.
class Gait {
public:
    /// `velocity` is in the figure's own space and size.
    void Advance(Vec3 velocity, float seconds);
    /// Adds the steps to whatever else the figure is doing.
    void Apply(Pose& pose) const;

    /// From 0, standing, to 1 in full stride.
    float Effort() const { return _effort; }
    /// From -1 to 1: how far the right foot is ahead.
    float Swing() const;

private:
    Vec3 Step(float phase) const;

    Vec3 _direction = FORWARD;
    /// From 0 to 1 over two steps; at 0 the right foot comes down.
    float _phase = 0;
    float _effort = 0;
};

}
