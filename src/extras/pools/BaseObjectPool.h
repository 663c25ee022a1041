#pragma once

#include <optional>

#include "extras/digits/ImageTextSetting.h"
#include "extras/pools/ObjectPool.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline UI {

/// Owns one `ObjectPool`, and a key that tells what it holds. Its owner calls `Init`.
template <class T, class TEnum>
class BaseObjectPool : public Behaviour {
public:
    /// Builds the pool, once.
    virtual void Init() {
        if (_pool) return;
        if (!_prefabTarget) {
            Log::Error("BaseObjectPool Init Error, _prefabTarget is null");
            return;
        }
        if (!_parent) _parent = GetObject();
        const Action<T&> onGrow = [this](T& item) {
            if (_isInit) OnGrow(item);
        };
        _pool.emplace(std::exchange(_prefabTarget, {}), _parent, onGrow, _createCount);
        OnInit();
        _isInit = true;
    }

    /// Destroys the items. The pool makes new ones if it is used again.
    void Release() {
        _parent = {};
        if (_pool) _pool->Clear();
    }

    /// Takes the template of the sprite digits.
    virtual void SetPrefabTarget() { _prefabTarget = Templates::Find(ImageTextSetting::BaseImageTextPrefabPath()); }
    void SetParent(Ref<Object> parent) { _parent = std::move(parent); }
    void SetCapacity(int capacity) { _createCount = capacity; }
    TEnum EumType() const { return _enumType; }
    void SetEnumType(TEnum enumType) { _enumType = enumType; }

    Ref<T> Get() {
        if (_pool) return _pool->Get();
        Log::Error("_pool is null");
        return {};
    }

    void Return(const Ref<T>& item) {
        if (_pool) _pool->Return(item);
    }

    void ReturnAll() {
        if (_pool) _pool->ReturnAll();
    }

protected:
    /// Sets up the items that were made up front.
    virtual void OnInit() = 0;
    /// Sets up one that is made later.
    virtual void OnGrow(T& /*item*/) {}

    Template<T> _prefabTarget;
    std::optional<ObjectPool<T>> _pool;

private:
    Ref<Object> _parent;
    int _createCount = 0;
    bool _isInit = false;
    TEnum _enumType{};
};

}
