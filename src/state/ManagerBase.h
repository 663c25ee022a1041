#pragma once

#include <memory>

#include "foundation/Namespaces.h"

namespace Orvanstead {

/// A manager that lives as long as the process and is no part of a scene. `T` is the derived class itself.
template <class T>
class ManagerBase {
public:
    virtual ~ManagerBase() = default;

    /// Creates the manager when there is none, and tries to start it for as long as that has not succeeded.
    static T& Instance() {
        TryInit();
        return *_instance;
    }

    static void TryInit() {
        if (!_instance) _instance = std::make_unique<T>();
        _instance->Init();
    }

    /// The next access starts a fresh manager.
    static void TryRelease() {
        if (!_instance) return;
        _instance->Release();
        _instance.reset();
    }

    void Init() {
        if (!_isInited) _isInited = OnInit();
    }

    void Release() {
        OnRelease();
        _isInited = false;
    }

protected:
    /// Whether the start has succeeded.
    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;

private:
    static inline std::unique_ptr<T> _instance;

    bool _isInited = false;
};

}
