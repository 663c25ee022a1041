#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Event.h"

namespace Platform {
class Animator;
}

namespace Orvanstead {

class ElevatorWallPosition;
class InteractableTrashCan;

/// The car and its doors. It stands at the same point as the wall.
class Elevator : public BehaviourBase {
public:
    struct Setup {
        /// Has the bool "IsOpen", opens in less than 1.5 s, and raises "AnimEvent_AfterOpenDoor" and
        /// "AnimEvent_AfterCloseDoor".
        Ref<Animator> animator;
        Ref<InteractableTrashCan> trashCan;
    };

    explicit Elevator(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<ElevatorWallPosition>& wallPosition, const Action<>& onOpenDoor, const Action<>& onCloseDoor,
              const Action<Vec3>& onTouchTrashCan);
    void Release();
    void SetDoor(bool open);

    void AnimEvent_AfterOpenDoor() { OnOpenDoor(); }
    void AnimEvent_AfterCloseDoor() { OnCloseDoor(); }

    Action<> OnOpenDoor;
    Action<> OnCloseDoor;

protected:
    void OnCreate() override;

private:
    Setup _setup;
    Action<Vec3> _onTouchTrashCan;
    bool _isDoorOpen = false;
};

}
