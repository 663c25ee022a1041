#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Money.h"
#include "platform/physics/TriggerContact.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

class GuestRoomDoor;
class InteractableRoomTrash;
class Room;

/// A guest room of one level, with its door, its trash and its tips. Its object carries a trigger collider that fills
/// the room: the cleaning progress shows while the player is in there.
class RoomObject : public BehaviourBase, public ITriggerListener {
public:
    struct Setup {
        Ref<GuestRoomDoor> roomDoor;
        /// How many pieces a dirty room holds. What `trashes` lacks is laid on the trash points.
        int maxTrashCnt = 3;
        /// The furniture that gets dirty after every stay: at most `maxTrashCnt` pieces, clean to begin with.
        std::vector<Ref<InteractableRoomTrash>> trashes;
        std::vector<Ref<Object>> trashPosTrans;
        std::vector<Ref<Object>> tipPosTrans;
        /// Three, on the navigation mesh: the main guest's, then the companions'.
        std::vector<Ref<Object>> stayPositions;
    };

    explicit RoomObject(Setup setup) : _setup(std::move(setup)) {}

    void Init(Room& room, const Action<Vec3>& onShowUpgradePricePopup, const Action<Vec3>& onShowExpandPopup,
              const Action<>& onHideExpandPopup);
    void Release();

    void UpdateStateUI(ERoomState state, Room& room);
    void UpdatePriceUI(Money price);
    void UpdateUserLevelUI(int unlockConditionLevel, int userLevel, ERoomState state);
    void StartOccupyFill(float duration);

    void MakeRoomDirty(Room& room);
    void ResetDirty();
    void SpawnTip(const Room& room);
    void OnTrashCleaned(int roomID, int index);
    void SetCleaning(bool isPlayerInRoom, ERoomState state);

    Ref<GuestRoomDoor> Door() const { return _setup.roomDoor; }
    const std::vector<Ref<Object>>& GetStayPosition() const { return _setup.stayPositions; }
    const std::vector<Ref<Object>>& GetTrashSpawnPoints() const { return _setup.trashPosTrans; }
    const std::vector<Ref<Object>>& GetTipSpawnPoints() const { return _setup.tipPosTrans; }

    void OnTriggerEnter(const TriggerContact& other) override;
    void OnTriggerExit(const TriggerContact& other) override;

private:
    void ShowCleaningProgress(bool isShown) const;

    Setup _setup;
    Ref<Room> _room;
    RoutineHandle _occupyFill;
    /// The pieces of the current mess: the room's own, then those that were laid out for it.
    std::vector<Ref<InteractableRoomTrash>> _trashes;
    std::vector<Ref<InteractableRoomTrash>> _removableTrashes;
    int _cleanedCount = 0;
    bool _isPlayerInRoom = false;
};

}
