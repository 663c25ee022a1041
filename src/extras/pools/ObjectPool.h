/*
 * Supplies the pool base with a generator that copies a template under a parent, and with a
 * terminator that destroys the copy. The constructors lead to the first one, which fills the pool.
 */
#pragma once

#include "extras/pools/PoolBase.h"
#include "foundation/objects/ObjectUtil.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline Util {

/// A pool of copies of a template. It switches off what comes back; switching it on again is up to the taker.
template <class T>
class ObjectPool final : public PoolBase<Ref<T>, Template<T>> {
    using Base = PoolBase<Ref<T>, Template<T>>;

public:
    ObjectPool(Template<T> origin, typename Base::Generator generator, int capacity)
        : Base(std::move(origin), std::move(generator), ObjectUtil::SafeDestroy) {
        // By now the base is built and `InactiveObject` is set, so the copies made up front pass
        // through this class's `OnReturn` and start switched off.
        this->Fill(capacity);
    }

    ObjectPool(Template<T> origin, Ref<Object> initParent, int capacity)
        : ObjectPool(std::move(origin), std::move(initParent), {}, capacity) {}

    ObjectPool(Template<T> origin, Ref<Object> initParent, Action<T&> initializer, int capacity)
        : ObjectPool(std::move(origin), Copier(std::move(initParent), std::move(initializer)), capacity) {}

    bool InactiveObject = true;

private:
    static typename Base::Generator Copier(Ref<Object> parent, Action<T&> initializer) {
        return [parent, initializer](const Template<T>& origin) {
            const Ref<T> copy = origin.Instantiate(parent);
            // Runs before the base sees the copy, and so ahead of its `OnGenerate` steps.
            if (copy) initializer(*copy);
            return copy;
        };
    }

    // Also reached for new items in `Prepare`, and for active ones that are terminated or cleared.
    void OnReturn(const Ref<T>& item) override {
        if (item && InactiveObject) item->GetObject().SetActive(false);
    }
};

}
