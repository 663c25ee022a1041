#pragma once

#include <array>

#include "platform/render/View.h"

namespace Platform {

/// The part of space that a view shows. Its tests may say yes for what lies just beyond a corner.
class Frustum {
public:
    explicit Frustum(const View& view) : Frustum(view, {Vec2(0), view.size}) {}
    /// What shows in those pixels of it.
    Frustum(const View& view, const Rect& pixels);

    /// The same, as a model with that matrix has it.
    Frustum InSpaceOf(const Mat4& toWorld) const;

    Vec3 Eye() const { return _eye; }
    bool Touches(const Bounds& bounds) const;
    /// In the world's own space only.
    bool Touches(Vec3 centre, float radius) const;

private:
    Vec3 _eye;
    std::array<Vec4, 6> _planes;
};

}
