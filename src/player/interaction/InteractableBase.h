#pragma once

#include <string_view>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Event.h"
#include "player/interaction/IInteractable.h"
#include "state/Boxed.h"
#include "state/settings/EGuideMessage.h"

namespace Platform {
class Collider;
class Outline;
}

namespace Quillfern::inline Util {
class LogClassPrinter;
}

namespace Orvanstead {

/// Gives everything usable the same look in focus: the outline, the guide, and the action button bound to it.
class InteractableBase : public BehaviourBase, public virtual IInteractable {
public:
    struct Setup {
        /// Solid or a target, on this behaviour's own object.
        Ref<Collider> collider = {};
        /// Starts disabled. Without one, the focus shows nothing at all.
        Ref<Outline> outlinable = {};
        bool isAlwaysInteractable = false;
        bool isGuideActive = true;
        EGuideMessage guideType = EGuideMessage::DefaultInteractableObject;
    };

    void OnFocus(bool isFar) final;
    void OutFocus() final;
    bool IsAlwaysActive() const final { return _setup.isAlwaysInteractable; }

    virtual void Init(const Boxed& /*info*/ = {}) {}
    virtual void Release() { OnFocusOut.Clear(); }

    /// Switched off as an interactable, though it may still be seen.
    bool Deactive() const { return _deactive; }
    void SetDeactive(bool deactive) { _deactive = deactive; }
    bool IsGuideActive() const { return _setup.isGuideActive; }
    Ref<Outline> Outlinable() const { return _setup.outlinable; }

    void HideGuide();
    /// Takes down the guide and the action of an object that was destroyed while it was in focus.
    static void ClearLostFocus();

    /// Raised when the focus is lost, and in every frame of a focus from too far away.
    Event<> OnFocusOut;

protected:
    explicit InteractableBase(Setup setup) : _setup(std::move(setup)) {}

    static const LogClassPrinter& LogPrinter();
    Ref<Collider> GetCollider() const { return _setup.collider; }
    /// How every `Interact` begins: false when it is deactivated, or has no collider, which is logged under `logTag`.
    bool CanInteract(std::string_view logTag) const;
    /// True, with a toast, when the player's hands are full.
    static bool RefuseWhileCarrying();
    void HideOutline() const;

private:
    void ShowGuide(EGuideMessage guideType);

    Setup _setup;
    Action<> _interact{this, &InteractableBase::Interact};
    bool _isGuideShowed = false;
    bool _deactive = false;
};

}
