#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Template.h"

namespace Orvanstead {

/// Keeps inactive copies of a template for reuse. `T` is the component on the template's root.
template <class T>
class SimpleObjectPool {
public:
    SimpleObjectPool(Template<T> prefab, Ref<Object> parent, int initialCount)
        : _prefab(std::move(prefab)), _parent(std::move(parent)) {
        for (int i = 0; i < initialCount; ++i) ReturnToPool(_prefab.Instantiate(_parent));
    }

    /// The copy returned last, or a new one when there is none.
    Ref<T> Get(Vec3 position, Quat rotation) {
        Ref<T> copy;
        for (; !copy && !_pool.empty(); _pool.pop_back()) copy = _pool.back();
        if (!copy) return _prefab.Instantiate(position, rotation, _parent);

        Object& object = copy->GetObject();
        object.SetPosition(position);
        object.SetRotation(rotation);
        object.SetActive(true);
        return copy;
    }

    void ReturnToPool(const Ref<T>& obj) {
        if (!obj) return;
        obj->GetObject().SetActive(false);
        _pool.push_back(obj);
    }

private:
    Template<T> _prefab;
    Ref<Object> _parent;
    std::vector<Ref<T>> _pool;
};

}
