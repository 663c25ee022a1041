#pragma once

#include "extras/tweens/TweenJob.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace Platform {
class Graphic;
class SpriteRenderer;
struct Material;
}

/// What each tween operation takes ahead of its timing, and the job that it makes of that. Without a start, the
/// target's present value is the start. Everything is read at the call, and never again.
namespace Quillfern::inline Util::TweenUtil::Shapes {

enum class Property { WorldPosition, LocalPosition, Scale };
enum class Space { World, Local };

template <Property PROPERTY>
struct Vector {
    static JobPtr Job(const Ref<Object>& to, Vec3 end);
    static JobPtr Job(const Ref<Object>& to, Vec3 start, Vec3 end);
};

struct Position : Vector<Property::WorldPosition> {
    using Vector::Job;
    /// Ends where `from` stands.
    static JobPtr Job(const Ref<Object>& to, const Ref<Object>& from);
};

/// Turns by the difference of the Euler angles: as given, or from 0 to 360 for quaternions.
template <Space SPACE>
struct Rotation {
    static JobPtr Job(const Ref<Object>& to, Vec3 end);
    static JobPtr Job(const Ref<Object>& to, Vec3 start, Vec3 end);
    static JobPtr Job(const Ref<Object>& to, Quat end);
    static JobPtr Job(const Ref<Object>& to, Quat start, Quat end);
};

struct LookAt {
    static JobPtr Job(const Ref<Object>& to, Vec3 from);
    static JobPtr Job(const Ref<Object>& to, const Ref<Object>& from);
};

struct LocalLookAt {
    /// `from` is in the parent's space.
    static JobPtr Job(const Ref<Object>& to, Vec3 from);
};

struct Tint {
    static JobPtr Job(const std::shared_ptr<Material>& to, Color end);
    static JobPtr Job(const std::shared_ptr<Material>& to, Color start, Color end);
    static JobPtr Job(const Ref<SpriteRenderer>& to, Color end);
    static JobPtr Job(const Ref<SpriteRenderer>& to, Color start, Color end);
    static JobPtr Job(const Ref<Graphic>& to, Color end);
    static JobPtr Job(const Ref<Graphic>& to, Color start, Color end);
};

}
