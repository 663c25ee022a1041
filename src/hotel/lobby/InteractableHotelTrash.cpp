/*
 * Handles how a piece of lobby trash gets dirty, is reset and is cleaned. Movable furniture jumps
 * to its dirty or clean place when its state is set, but glides back when it is cleaned.
 */
#include "hotel/lobby/InteractableHotelTrash.h"

#include "platform/animation/Tween.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

InteractableHotelTrash::InteractableHotelTrash(Setup setup)
    : TrashPiece(std::move(setup.trash), "Interact - InteractableHotelTrash"),
      _model(std::move(setup.model)),
      _cleanMovableDirtyPos(std::move(setup.cleanMovableDirtyPos)),
      _cleanMovableCleanPos(std::move(setup.cleanMovableCleanPos)) {}

void InteractableHotelTrash::SetDirty() {
    MakeDirty();
    // The tool depends on the type, so it is chosen anew each time the piece gets dirty.
    _setup.tool = Type() == ETrashType::Wipeable ? ECleaningTool::Brush : ECleaningTool::Blower;
    if (IsMovable()) PlaceModel(*_cleanMovableDirtyPos);
}

void InteractableHotelTrash::Reset() {
    TrashPiece::Reset();
    if (IsMovable()) PlaceModel(*_cleanMovableCleanPos);
}

void InteractableHotelTrash::OnCleaned() {
    if (IsMovable()) {
        Tween::Move(*_model, _cleanMovableCleanPos->Position(), CLEAN_MOVABLE_DEALY, Ease::InOutSine);
        Tween::Rotate(*_model, _cleanMovableCleanPos->Rotation(), CLEAN_MOVABLE_DEALY, Ease::InOutSine);
    }
    GlobalGameSettings::OnCompleteGetMoney(GetObject().Position(), GlobalGameSettings::CleaningTrashBonusMoney);
    // Listeners run last because one of them may destroy this object, whose position the reward
    // above still needs.
    OnTouch();
}

bool InteractableHotelTrash::IsMovable() const { return Type() == ETrashType::CleanMovable && _model; }

void InteractableHotelTrash::PlaceModel(const Object& place) {
    // A glide still running from an earlier cleaning would otherwise pull the model away from the
    // place set here.
    Tween::KillAll(_model);
    _model->SetPosition(place.Position());
    _model->SetRotation(place.Rotation());
}

}
