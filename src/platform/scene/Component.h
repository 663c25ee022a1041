#pragma once

#include "platform/core/Ref.h"

namespace Platform {

class Object;

/// A part of an object, made by `Object::Add`. Its constructor only stores what it is given: the object is not known
/// yet, and the rest of the recipe has not run.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`: created, enabled, and on an object that is active in the hierarchy.
    bool IsLive() const { return _isLive; }

    /// Takes this component alone off its object at the end of the frame.
    void DestroyComponent();

protected:
    /// Once, when the whole recipe has run and the object is active for the first time.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // These three are for caches. They come live or not, even during the recipe, and must not change the hierarchy.

    /// The object's place in the world has changed. Not called again until that place has been read.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child has been added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Behaviour;
    friend class Construction;
    friend class Object;
    friend class World;

    /// Calls whichever hooks bring the component in line with its flags and its object's.
    void Sync();
    void Finish();

    virtual void Schedule() {}
    virtual void Halt() {}

    Object* _object = nullptr;
    bool _isEnabled = true;
    bool _isBuilt = false;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isFinished = false;
};

}
