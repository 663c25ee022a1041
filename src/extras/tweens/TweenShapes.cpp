/*
 * Builds the jobs that write positions, scales, rotations and colors. Overloads without a start
 * read the target's present value and pass it to the full form, which stores start, end and the
 * gap between them in a `PropertyJob`. Null arguments throw before anything is read from them.
 */
#include "extras/tweens/TweenShapes.h"

#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Graphic.h"

namespace Quillfern::inline Util::TweenUtil::Shapes {
namespace {

template <class T>
T Advance(const T& start, const T& change) {
    return start + change;
}

// Chosen for rotations, whose gap is in degrees rather than a quaternion. That allows more than a
// full turn: a gap of 720 at ratio 0.5 has turned by 360.
Quat Advance(Quat start, Vec3 degrees) { return start * Euler(degrees); }

template <class T>
T* Find(const Ref<T>& target) {
    return target.Get();
}

// Materials are held weakly, so a tween does not keep one alive and ends when its last owner lets
// go.
Material* Find(const std::weak_ptr<Material>& target) { return target.lock().get(); }

/// Writes a `Value` to its target through `WRITE`.
template <class Target, auto WRITE, class Value, class Gap = Value>
class PropertyJob final : public ITweenJob {
public:
    PropertyJob(Target to, Value start, Value end, Gap gap) : _to(std::move(to)), _start(start), _end(end), _gap(gap) {
        // Checks the member, because `to` has already been moved from.
        Require(Find(_to), Except_ToNull);
    }

    bool IsInvalid() const override { return !Find(_to); }
    // Computed from the start each time, so rounding does not build up. Ratios beyond 1 overshoot:
    // from 2 to 6, a ratio of 1.25 writes 7.
    void Set(float ratio) override { Write(Advance(_start, _gap * ratio)); }
    void SetStart() override { Write(_start); }
    // The end is stored as given, because a rotation advanced by its whole gap need not land
    // exactly on it.
    void SetEnd() override { Write(_end); }

private:
    // Needs a live target, so `IsInvalid` has to be asked before each write. `std::invoke` lets
    // `WRITE` be a member function or a free one.
    void Write(const Value& value) { std::invoke(WRITE, *Find(_to), value); }

    Target _to;
    Value _start;
    Value _end;
    Gap _gap;
};

// The color is a plain field, so it needs a function to serve as `WRITE`.
void SetMainColor(Material& material, Color color) { material.color = color; }

using WorldPositionJob = PropertyJob<Ref<Object>, &Object::SetPosition, Vec3>;
using LocalPositionJob = PropertyJob<Ref<Object>, &Object::SetLocalPosition, Vec3>;
using ScaleJob = PropertyJob<Ref<Object>, &Object::SetLocalScale, Vec3>;
using WorldRotationJob = PropertyJob<Ref<Object>, &Object::SetRotation, Quat, Vec3>;
using LocalRotationJob = PropertyJob<Ref<Object>, &Object::SetLocalRotation, Quat, Vec3>;
using MaterialColorJob = PropertyJob<std::weak_ptr<Material>, SetMainColor, Color>;
using SpriteColorJob = PropertyJob<Ref<SpriteRenderer>, &SpriteRenderer::SetColor, Color>;
using GraphicColorJob = PropertyJob<Ref<Graphic>, &Graphic::SetColor, Color>;

template <class Job, class Target, class Value>
JobPtr Straight(const Target& to, Value start, Value end) {
    return std::make_shared<Job>(to, start, end, end - start);
}

JobPtr Turn(Space space, const Ref<Object>& to, Quat start, Quat end, Vec3 gap) {
    if (space == Space::World) return std::make_shared<WorldRotationJob>(to, start, end, gap);
    return std::make_shared<LocalRotationJob>(to, start, end, gap);
}

// Refuses a null target before its present value is read, which would come before the check in the
// job's constructor.
template <class Pointer>
auto& Present(const Pointer& to) {
    Require(to, Except_ToNull);
    return *to;
}

Quat RotationOf(Space space, const Ref<Object>& to) {
    return space == Space::World ? Present(to).Rotation() : Present(to).LocalRotation();
}

// If both are null, the target is the one reported. The position is read once, so a moving `from`
// is not followed.
Vec3 PlaceOfSecond(const Ref<Object>& to, const Ref<Object>& from) {
    Require(to, Except_ToNull);
    Require(from, Except_FromNull);
    return from->Position();
}

}

template <Property PROPERTY>
JobPtr Vector<PROPERTY>::Job(const Ref<Object>& to, Vec3 end) {
    if (PROPERTY == Property::Scale) return Job(to, Present(to).LocalScale(), end);
    return Job(to, PROPERTY == Property::WorldPosition ? Present(to).Position() : Present(to).LocalPosition(), end);
}

template <Property PROPERTY>
JobPtr Vector<PROPERTY>::Job(const Ref<Object>& to, Vec3 start, Vec3 end) {
    if (PROPERTY == Property::WorldPosition) return Straight<WorldPositionJob>(to, start, end);
    if (PROPERTY == Property::LocalPosition) return Straight<LocalPositionJob>(to, start, end);
    return Straight<ScaleJob>(to, start, end);
}

template <Space SPACE>
JobPtr Rotation<SPACE>::Job(const Ref<Object>& to, Vec3 end) {
    // Turning from 350 to an end of 10 goes back by 340; an end of 370 goes on by 20.
    return Job(to, EulerAngles(RotationOf(SPACE, to)), end);
}

template <Space SPACE>
JobPtr Rotation<SPACE>::Job(const Ref<Object>& to, Vec3 start, Vec3 end) {
    return Turn(SPACE, to, Euler(start), Euler(end), end - start);
}

template <Space SPACE>
JobPtr Rotation<SPACE>::Job(const Ref<Object>& to, Quat end) {
    return Job(to, RotationOf(SPACE, to), end);
}

template <Space SPACE>
JobPtr Rotation<SPACE>::Job(const Ref<Object>& to, Quat start, Quat end) {
    // The gap is taken between angles, so it is not always the shortest way round.
    return Turn(SPACE, to, start, end, EulerAngles(end) - EulerAngles(start));
}

// The template bodies are visible only here, so a new property or space needs its own line to
// link.
template struct Vector<Property::WorldPosition>;
template struct Vector<Property::LocalPosition>;
template struct Vector<Property::Scale>;
template struct Rotation<Space::World>;
template struct Rotation<Space::Local>;

JobPtr Position::Job(const Ref<Object>& to, const Ref<Object>& from) { return Job(to, PlaceOfSecond(to, from)); }

JobPtr LookAt::Job(const Ref<Object>& to, Vec3 from) {
    // The direction is worked out once, from where the target stands at the call.
    return Rotation<Space::World>::Job(to, LookRotation(from - Present(to).Position()));
}

JobPtr LookAt::Job(const Ref<Object>& to, const Ref<Object>& from) { return Job(to, PlaceOfSecond(to, from)); }

JobPtr LocalLookAt::Job(const Ref<Object>& to, Vec3 from) {
    // Local position and local rotation are both relative to the parent, so the two agree.
    return Rotation<Space::Local>::Job(to, LookRotation(from - Present(to).LocalPosition()));
}

JobPtr Tint::Job(const std::shared_ptr<Material>& to, Color end) { return Job(to, Present(to).color, end); }
JobPtr Tint::Job(const Ref<SpriteRenderer>& to, Color end) { return Job(to, Present(to).Color(), end); }
JobPtr Tint::Job(const Ref<Graphic>& to, Color end) { return Job(to, Present(to).Color(), end); }

JobPtr Tint::Job(const std::shared_ptr<Material>& to, Color start, Color end) {
    return Straight<MaterialColorJob>(to, start, end);
}
JobPtr Tint::Job(const Ref<SpriteRenderer>& to, Color start, Color end) {
    return Straight<SpriteColorJob>(to, start, end);
}
JobPtr Tint::Job(const Ref<Graphic>& to, Color start, Color end) { return Straight<GraphicColorJob>(to, start, end); }

}
