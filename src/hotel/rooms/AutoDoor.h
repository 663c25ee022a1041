#pragma once

#include <string>
#include <vector>

#include "foundation/audio/AudioUtil.h"
#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/rooms/IDoor.h"
#include "platform/physics/TriggerContact.h"

namespace Platform {
class Animator;
}

namespace Orvanstead {

/// Opens for whoever steps into the trigger collider on its object, and closes a while after the last has left.
/// The trigger must reach far enough to both sides for the door to be open when a walker gets to it.
class AutoDoor : public BehaviourBase, public IDoor, public ITriggerListener {
public:
    struct Setup {
        /// Has the bool "IsOpen".
        Ref<Animator> animator;
        std::vector<std::string> allowedTags = {"Player", "Guest"};
        float autoCloseDelay = 4;
        bool isDefaultOpened = false;
        /// The sound plays only for the player.
        bool isSFXOn = false;
        AudioUtil::ESFXType doorOpenSfx = AudioUtil::ESFXType::Door_Open;
    };

    explicit AutoDoor(Setup setup) : _setup(std::move(setup)) {}

    void OpenDoor() override;
    void CloseDoor() override;

    /// While it is not, the door notices nobody.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

    void OnTriggerEnter(const TriggerContact& other) override;
    void OnTriggerExit(const TriggerContact& other) override;

protected:
    void OnEnable() override;

private:
    bool IsAllowedToOpen(const TriggerContact& other, bool isEnter);
    void ScheduleClose();
    Routine AutoCloseDoor();

    Setup _setup;
    bool _isActive = true;
    int _objectsInside = 0;
    bool _isOpened = false;
    bool _isPlayer = false;
    RoutineHandle _pendingClose;
};

}
