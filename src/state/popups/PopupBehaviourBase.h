#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "state/Boxed.h"
#include "state/popups/AppearAnim_Animator.h"
#include "state/popups/RenderInfoGroup.h"

namespace Platform {
class Button;
class Camera;
class Canvas;
class GroupFader;
}

namespace Orvanstead {

/// What the template of every popup has on its root.
struct PopupFrame {
    Ref<Canvas> canvas;
    /// Blocks all the controls while the popup hides.
    Ref<GroupFader> canvasGroup;
    RenderInfoGroup renderInfoGroup;
};

/// A popup's view. The derived class lists what its controls can ask for in a nested `enum class EEvent`.
class PopupBehaviourBase : public BehaviourBase {
public:
    /// Takes the number of an `EEvent`.
    using EventHandler = Action<int, const Boxed&>;

    PopupBehaviourBase(PopupFrame frame, AppearAnim_Animator appearAnim)
        : _frame(std::move(frame)), _appearAnim(std::move(appearAnim)) {}

    void Init(EventHandler onEvent);
    void Release();
    void RefreshCanvas(const Ref<Camera>& uiCam, int sortingOrder);

    /// False without a group fader.
    bool Interactable() const;
    void SetInteractable(bool isInteractable);
    virtual void SetActive(bool active) { GetObject().SetActive(active); }

    /// May be null.
    virtual IAppearAnim* AppearAnim() { return &_appearAnim; }
    virtual Routine Co_Appear();
    virtual Routine Co_Disappear();
    /// What a popup that closes itself plays ahead of its `Hide`.
    Routine ExecuteHide() { return Co_Disappear(); }

    template <class EEvent>
    void DoEvent(EEvent eventType, const Boxed& param = {}) {
        _onEvent(static_cast<int>(eventType), param);
    }

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}

    /// For `OnInit`: a click raises that event, until the view is released. A missing button is passed over.
    template <class EEvent>
    void BindButton(const Ref<Button>& button, EEvent eventType) {
        Listen(button, static_cast<int>(eventType));
    }

private:
    void Listen(const Ref<Button>& button, int eventType);

    PopupFrame _frame;
    AppearAnim_Animator _appearAnim;
    EventHandler _onEvent;
    std::vector<Ref<Button>> _boundButtons;
};

}
