#pragma once

#include <string_view>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/physics/TriggerContact.h"

namespace Orvanstead {

class PlayerUnit;
class RoomManager;

/// Switches the scenery as the player walks in and out, and starts them on the side they left.
/// Its object carries the trigger, which covers the area outside the entrance.
class HotelEnvironmentSwitcher : public BehaviourBase, public ITriggerListener {
public:
    static constexpr std::string_view KEY_IS_INSIDE = "key_is_inside";

    struct Setup {
        Ref<Object> hotelOutside;
        Ref<Object> hotelInside2;
        /// Replaced by room 101 at the start.
        Ref<Object> hotelInside;
        /// Within the trigger.
        Ref<Object> outsidePos;
        Ref<Object> insidePos;
    };

    explicit HotelEnvironmentSwitcher(Setup setup) : _setup(std::move(setup)) {}

    Routine Init(Ref<RoomManager> roomManager, Ref<PlayerUnit> playerUnit);
    void Release();

    static bool IsInside();
    static void SetIsInside(bool isInside);
    void SwitchToInside(bool isInside);

private:
    void OnTriggerEnter(const TriggerContact& other) override;
    void OnTriggerExit(const TriggerContact& other) override;
    void OnCrossed(const TriggerContact& other, bool isInside);

    Setup _setup;
    bool _isWatching = false;
};

}
