#pragma once

#include "platform/render/Renderer.h"
#include "player/stacking/StackableItemBase.h"

namespace Velk::VirtualWorld {

class StackableItem : public StackableItemBase {
public:
    struct Setup {
        StackableItemType itemType = StackableItemType::None;
        float stackIntervalHeight = 0.2F;
        Ref<Renderer> mainRender = {};
    };

    explicit StackableItem(Setup setup) : _setup(std::move(setup)) {}

    StackableItemType ItemType() const override { return _setup.itemType; }
    float StackIntervalHeight() const override { return _setup.stackIntervalHeight; }

    void ChangeMat(std::shared_ptr<Material> mat) const {
        if (_setup.mainRender) _setup.mainRender->SetSharedMaterial(std::move(mat));
    }

protected:
    void OnInit() override {}
    void OnRelease() override {}
    void OnReturn() override {}

private:
    Setup _setup;
};

}
