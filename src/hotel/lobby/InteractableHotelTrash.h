#pragma once

#include "hotel/rooms/TrashPiece.h"

namespace Orvanstead {

/// Dirt in the lobby: on the floor, on a wall, or furniture in disorder.
class InteractableHotelTrash : public TrashPiece {
public:
    static constexpr float CLEAN_MOVABLE_DEALY = 1;

    struct Setup {
        TrashPiece::Setup trash;
        /// For a `CleanMovable` piece: what moves, and the two places that it moves between.
        Ref<Object> model;
        Ref<Object> cleanMovableDirtyPos;
        Ref<Object> cleanMovableCleanPos;
    };

    explicit InteractableHotelTrash(Setup setup);

    void SetDirty();
    void Reset() override;

protected:
    void OnCleaned() override;

private:
    bool IsMovable() const;
    void PlaceModel(const Object& place);

    Ref<Object> _model;
    Ref<Object> _cleanMovableDirtyPos;
    Ref<Object> _cleanMovableCleanPos;
};

}
