#pragma once

#include <memory>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "state/popups/IBehaviour.h"
#include "state/popups/IPopup.h"

namespace Platform {
class Canvas;
}

namespace Orvanstead {

/// The popup layer: the parent of every popup's view and the host of every popup's routines.
class PopupManagerBehaviour final : public BehaviourBase, public IBehaviour {
public:
    struct Setup {
        Ref<Canvas> canvas;
    };

    explicit PopupManagerBehaviour(Setup setup) : _setup(std::move(setup)) {}

    Ref<Object> TF() override { return GetObject(); }
    RoutineHandle StartCoroutine(Routine routine) override { return Behaviour::StartCoroutine(std::move(routine)); }
    void StopCoroutine(RoutineHandle& handle) override { Behaviour::StopCoroutine(handle); }
    void StopAllCoroutines() override { Behaviour::StopAllCoroutines(); }

    void RefreshCanvas(const Ref<Camera>& cam, int sortingOrder);
    /// The controllers die with the layer, at the end of a frame, so a popup's own callback may release the manager.
    IPopup& Adopt(std::unique_ptr<IPopup> popup) { return *_popups.emplace_back(std::move(popup)); }

private:
    Setup _setup;
    std::vector<std::unique_ptr<IPopup>> _popups;
};

}
