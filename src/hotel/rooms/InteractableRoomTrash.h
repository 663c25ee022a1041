#pragma once

#include "hotel/rooms/TrashPiece.h"

namespace Orvanstead {

class Room;

/// One of the pieces that stand between a dirty room and a clean one.
class InteractableRoomTrash : public TrashPiece {
public:
    explicit InteractableRoomTrash(Setup setup);

    /// `index` is its place among the room's pieces.
    void SetDirty(const Ref<Room>& room, int index);
    int Index() const { return _index; }

protected:
    bool AllowsCleaning() const override;
    void OnCleaned() override;

private:
    Ref<Room> _room;
    int _index = 0;
};

}
