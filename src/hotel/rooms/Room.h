#pragma once

#include <memory>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/amenities/VendingMachineTouch.h"
#include "platform/scene/Template.h"
#include "state/saves/ERoomState.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

struct AmenityInfo;
class LoungeObject;
class RestroomObject;
class RoomGroup;
class RoomObject;

/// One slot of the row: a guest room, the restroom or the lounge. What stands in it is made at its origin, as its
/// child. A guest room mirrors its stored values.
class Room : public BehaviourBase {
public:
    void InitGuestRoom(int id, const Template<RoomObject>& prefab, const Ref<Orvanstead::RoomGroup>& roomGroup);
    void InitRestroom(int id, const Template<Orvanstead::RestroomObject>& prefab,
                      const Ref<Orvanstead::RoomGroup>& roomGroup);
    void InitLounge(int id, const Template<LoungeObject>& prefab, const Ref<Orvanstead::RoomGroup>& roomGroup,
                    const VendingMachineTouch& onVendingMachineTouch);
    void Release();

    bool IsRoom() const { return _isRoom; }
    int ID() const { return _id; }
    ERoomState State() const { return _state; }
    /// For one guest and a short stay.
    Money Price() const { return _price; }
    int Level() const { return _level; }
    /// It can be given to a guest.
    bool IsAvailable() const { return _state == ERoomState::Clean || _state == ERoomState::Dirty; }
    /// The desk is taking payment for it.
    bool IsAsigning() const { return _isAsigning; }
    void SetAsigning(bool isAsigning) { _isAsigning = isAsigning; }
    Ref<Orvanstead::RoomGroup> RoomGroup() const { return _roomGroup; }
    std::shared_ptr<AmenityInfo> RestroomInfo() const { return _restroomInfo; }
    Ref<Orvanstead::RestroomObject> RestroomObject() const { return _restroomObject; }

    void UpdateStateUI(ERoomState state);
    void UpdatePriceUI(Money price);
    void UpdateLevelUI(int level);
    void UpdateUserLevelUI(int userLevel);

    void StartOccupyFill(float duration);
    void OnTrashCleaned(int index);
    /// The main guest's point, then the companions'.
    std::vector<Ref<Object>> GetStayPosition() const;
    std::vector<Ref<Object>> GetTrashSpawnPoints() const;
    std::vector<Ref<Object>> GetTipSpawnPoints() const;

    void ShowUpgradePricePopup(Vec3 spreadPos);
    void ShowExpandPopup(Vec3 spreadPos);
    void HideExpandPopup();

private:
    /// Clears the slot of whatever stood in it.
    void Occupy(int id, bool isRoom, const Ref<Orvanstead::RoomGroup>& roomGroup);

    bool _isRoom = true;
    int _id = GlobalGameSettings::FIRST_ROOM_ID;
    ERoomState _state = ERoomState::Locked;
    Money _price = GlobalGameSettings::RoomPriceMin_Lv1;
    int _level = 0;
    bool _isAsigning = false;
    Ref<Orvanstead::RoomGroup> _roomGroup;
    Ref<RoomObject> _roomObject;
    std::shared_ptr<AmenityInfo> _restroomInfo;
    Ref<Orvanstead::RestroomObject> _restroomObject;
    Ref<LoungeObject> _loungeObject;
};

}
