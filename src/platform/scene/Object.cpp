/*
 * Builds and rearranges the tree of objects. Each object is owned by its parent's child list, or
 * by the world's roots if it has no parent, and moving it means taking it out of one list and
 * putting it into another. Changes first settle the tree's links and flags and then let the
 * components catch up through `Sync`. Cached activity flags spare a walk up the tree on each
 * question.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Construction.h"
#include "platform/scene/World.h"

namespace Platform {

Object::Object(std::string name) : _id(++World::_lastObjectId), _name(std::move(name)) { ++World::_objectCount; }
Object::~Object() { --World::_objectCount; }

Object& Object::Create(std::string name, const Ref<Object>& parent) {
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object& object = *owned;
    // Must come before `Siblings`, which picks the owning list by the parent.
    object._parent = parent.Get();
    object.Siblings().push_back(std::move(owned));
    if (parent) {
        object._layer = parent->_layer;
        // Copied without a `Sync`, since the new object has no components yet.
        object._isActiveInHierarchy = parent->_isActiveInHierarchy;
        parent->NoteChildrenChanged();
    }
    return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Vec3 localEulerAngles) {
    Object& child = Create(std::move(name), this);
    child._localPosition = localPosition;
    if (localEulerAngles != Vec3(0)) child.SetLocalEulerAngles(localEulerAngles);
    return child;
}

void Object::Destroy() { World::Doom(*this); }

void Object::KeepAcrossLoads() {
    SetParent(nullptr);
    _isKeptAcrossLoads = true;
}

std::string Object::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive) return;
    if (_parent) _parent->NoteChildrenChanged();
    RefreshActivity();
}

// All flags are set before the first hook runs, so that no hook sees a half-switched tree.
void Object::RefreshActivity() {
    // Held by `Ref`, because a hook may destroy components that are still to come.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->Sync();
    }
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
    // Where the flag stays the same, so does everything below. A child that is switched off itself
    // stays inactive when its parent is switched on, and its branch is skipped.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Object::SetParent(const Ref<Object>& parent, Keep keep) {
    if (parent == _parent) return;
    // Such a move would make a cycle and cut the branch off from its owner.
    if (parent && parent->IsWithin(*this)) return Log::Error(Path() + " cannot be moved into itself");

    // Read while the old parent is still in place, since all three depend on it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Has to run before the parent changes, or it would search the wrong list.
    std::unique_ptr<Object> owned = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(owned));
    if (_parent) _parent->NoteChildrenChanged();
    MarkMoved();
    for (Component* const component : ComponentsInChildren(Search::IncludeInactive)) component->OnParentChanged();

    if (keep == Keep::WorldPlacement) {
        const Vec3 parentScale = _parent ? _parent->WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scale of 3 becomes a local 2. If the parent is flat on
        // some axis there is nothing to divide by, and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that hooks called by a change of activity find the object in its final place.
    RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<Object> Object::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return *child;
        if (Ref<Object> found = child->Find(name)) return found;
    }
    return {};
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](auto& each) { return each.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

// The index counts without the object itself: moving A to 2 in A, B, C gives B, C, A. An index out
// of range goes to the nearest end.
void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::unique_ptr<Object> owned = Detach();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(owned));
    if (_parent) _parent->NoteChildrenChanged();
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return _parent ? _parent->_children : World::OwnedRoots();
}

// Hands ownership to the caller, who must put the object into a list again, or it is destroyed
// with the pointer. The parent link is left as it was.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    if (_parent) _parent->NoteChildrenChanged();
    return owned;
}

void Object::NoteChildrenChanged() {
    for (const auto& component : _components) component->OnChildrenChanged();
}

void Object::Adopt(Component* component) {
    // Set before `Enlist`, which outside a recipe runs `OnCreate` before it returns.
    component->_object = this;
    _components.emplace_back(component);
    Construction::Enlist(*component);
}

std::vector<Component*> Object::ComponentsInChildren(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

// The object it starts from is not tested. A child that is switched off hides its whole branch
// from an active-only search.
void Object::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        if (child->_isActiveSelf || search == Search::IncludeInactive) child->CollectComponents(search, found);
    }
}

}
