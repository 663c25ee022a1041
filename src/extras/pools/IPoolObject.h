#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Ref.h"

namespace Quillfern::inline Util {

/// Any pool, whatever it holds. An item of another type counts as none.
class IPoolBase : public Tracked {
public:
    virtual bool Contains(const Ref<Tracked>& item) const = 0;
    virtual void Return(const Ref<Tracked>& item) = 0;
    virtual void Terminate(const Ref<Tracked>& item) = 0;
};

/// For an item that wants to hear of the steps of its life in a pool.
class IPoolObject {
public:
    Ref<IPoolBase> OwnPool() const { return _ownPool; }
    void SetOwnPool(Ref<IPoolBase> pool) { _ownPool = std::move(pool); }

    virtual void OnGenerate() = 0;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
    virtual void OnTerminate() = 0;

protected:
    ~IPoolObject() = default;

private:
    Ref<IPoolBase> _ownPool;
};

}
