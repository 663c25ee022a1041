/*
 * Stores placement relative to the parent and works out the world matrix only when it is asked
 * for. Setters mark the object and its descendants as moved; the next read rebuilds what is
 * marked.
 */
#include "platform/scene/Object.h"

namespace Platform {

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

// The descendants of a marked object are marked already, which makes moving it again free.
void Object::MarkMoved() {
    // This holds because reading a child's matrix reads its ancestors' too, so no clean object
    // sits below a marked one.
    if (std::exchange(_hasMoved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
    for (const auto& component : _components) component->OnMoved();
}

const Mat4& Object::LocalToWorld() const {
    if (std::exchange(_hasMoved, false)) {
        _localToWorld = Compose(_localPosition, _localRotation, _localScale);
        if (_parent) _localToWorld = _parent->LocalToWorld() * _localToWorld;
    }
    return _localToWorld;
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Normalized so that rounding errors do not build up over repeated turns.
    SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Undoes the ancestors' placements first, from the top down, then its own.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = Inverse(_localRotation) * (inParent - _localPosition);
    // With position 1 and scale 2, a 7 in the parent's space becomes 3. An axis scaled to zero
    // gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

}
