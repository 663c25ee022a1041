#pragma once

#include <vector>

#include "foundation/audio/AudioUtil.h"
#include "hotel/rooms/ETrashType.h"
#include "player/interaction/IHoldInteractable.h"
#include "player/interaction/InteractableBase.h"
#include "state/scene/ECleaningTool.h"

namespace Platform {
class Animator;
}

namespace Orvanstead {

/// Something dirty that the player cleans by holding on it, in a room or in the lobby. It is `Deactive` while clean.
/// Nothing but a hold that it has accepted ever cleans it.
class TrashPiece : public InteractableBase, public IHoldInteractable {
public:
    struct Setup {
        /// Trash is never always-interactable, whatever this says.
        InteractableBase::Setup base;
        ETrashType type = ETrashType::Removable;
        float holdDuration = 1;
        /// Has the bool "IsDirty". Optional.
        Ref<Animator> cleanAnim;
        AudioUtil::ESFXType sfxType = AudioUtil::ESFXType::Trash_Removable;
        /// Lobby trash picks its own, by its type.
        ECleaningTool tool = ECleaningTool::Blower;
        /// Where it sparkles once it is clean.
        std::vector<Ref<Object>> vfxTrans;
        /// Where the tool stands; the piece itself when empty.
        Ref<Object> cleaningToolPos;
    };

    void Init(const Boxed& info = {}) override;
    void Release() override;
    /// A plain tap cleans nothing.
    void Interact() override;

    float HoldDuration() const override { return _setup.holdDuration; }
    bool OnHoldStart() override;
    void OnHoldComplete() override;
    void OnHoldCancel() override;

    ETrashType Type() const { return _setup.type; }
    /// Makes it clean, without counting or paying.
    virtual void Reset();

    /// Raised when the player has cleaned it.
    Event<> OnTouch;

protected:
    /// `logTag` names the class in its log lines, and must outlive it.
    TrashPiece(Setup setup, std::string_view logTag);

    void OnDisable() override;

    /// May refuse with a toast.
    virtual bool AllowsCleaning() const { return true; }
    virtual void OnCleaned() = 0;

    void MakeDirty();
    Object& ToolPoint() const;

    Setup _setup;

private:
    void ShowDirt(bool isDirty);
    void EndHold();

    std::string_view _logTag;
    bool _isHolding = false;
};

}
