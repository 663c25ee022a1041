#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace Platform {

class Behaviour;

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };
/// Whether a search also enters objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a place, children and components. The scene owns it; hold it by `Ref`.
class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// A new object at the top of the scene, or at the origin of `parent`.
    static Object& Create(std::string name, const Ref<Object>& parent = {});
    Object& AddChild(std::string name, Vec3 localPosition = Vec3(0), Vec3 localEulerAngles = Vec3(0));
    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    /// Moves the object to the top of the scene, where it outlives every scene load.
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const { return _isKeptAcrossLoads; }

    /// Counts up from 1 and is never used twice.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// A new child starts on its parent's layer.
    Platform::Layer Layer() const { return _layer; }
    void SetLayer(Platform::Layer layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    Ref<Object> Parent() const { return _parent; }
    void SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPlacement);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> Find(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return Platform::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Mat4& LocalToWorld() const;
    Vec3 Position() const { return {LocalToWorld()[3]}; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Platform::EulerAngles(Rotation()); }
    /// The scales of the object and its ancestors, multiplied.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 TransformPoint(Vec3 local) const { return Platform::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Outside a recipe, the component's creation hooks have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        T* const component = new T(std::forward<Args>(arguments)...);
        if constexpr (std::is_base_of_v<Behaviour, T>) component->template NoteHooksOf<T>();
        Adopt(component);
        return *component;
    }
    /// Lets a recipe write the component's `Setup` in braces.
    template <class T>
    T& Add(typename T::Setup&& setup) {
        return Add<T, typename T::Setup>(std::move(setup));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* const match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Starts with the object itself.
    template <class T>
    Ref<T> GetInParent() const {
        Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }
    /// Starts with the object itself, whether that is active or not, and goes on depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (Component* const component : ComponentsInChildren(search)) {
            if (T* const match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        const auto found = GetAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;

    explicit Object(std::string name);

    void Adopt(Component* component);
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void NoteChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();

    int _id;
    std::string _name;
    std::string _tag;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _hasMoved = true;

    Platform::Layer _layer = Platform::Layer::Default;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isKeptAcrossLoads = false;
};

}
