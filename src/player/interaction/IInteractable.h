#pragma once

namespace Orvanstead {

/// Anything that the camera's ray can focus and the player can use.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Every frame of the focus.
    virtual void OnFocus(bool isFar) = 0;
    virtual void OutFocus() = 0;
    virtual void Interact() = 0;
    /// It answers a tap from any distance, in focus or not.
    virtual bool IsAlwaysActive() const = 0;
};

}
