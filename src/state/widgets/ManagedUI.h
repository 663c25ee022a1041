#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// A view that `UIManager` finds by its class, from its `Init` to its `Release`.
class ManagedUI : public BehaviourBase {
public:
    void Init();
    void Release();
    bool IsInitialized() const { return _isInitialized; }
    virtual void SetActive(bool active) { GetObject().SetActive(active); }

protected:
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;

private:
    bool _isInitialized = false;
};

}
