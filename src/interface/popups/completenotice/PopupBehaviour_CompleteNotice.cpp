/*
 * Fills the notice for a finished expansion or upgrade: it picks the title, shows the one group
 * that fits the kind, and writes the details from `info`.
 */
#include "interface/popups/completenotice/PopupBehaviour_CompleteNotice.h"

#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

const char* TitleOf(ECompleteNotice kind) {
    switch (kind) {
    case ECompleteNotice::RoomExpand: return "ROOM EXPANDED!";
    case ECompleteNotice::RoomUpgrade: return "ROOM UPGRADED!";
    case ECompleteNotice::RestroomExpand: return "RESTROOM EXPANDED!";
    case ECompleteNotice::VendingMachineCanExpand: return "VENDINGMACHINE EXPANDED!";
    }
    // Reached by a kind without a title, which tells `Refresh` to stop.
    return nullptr;
}

}

void PopupBehaviour_CompleteNotice::Refresh(ECompleteNotice kind, const Boxed& info) {
    using enum ECompleteNotice;
    const char* const title = TitleOf(kind);
    // Returns before anything is touched, so the previous contents stay.
    if (!title) return;
    SetText(_setup.TMP_Title, title);
    SetShown(_setup.GO_RoomExpand, kind == RoomExpand);
    SetShown(_setup.IMG_RoomUpgrade, kind == RoomUpgrade);
    SetShown(_setup.GO_RestroomExpand, kind == RestroomExpand);
    SetShown(_setup.GO_VendingMachineCanExpand, kind == VendingMachineCanExpand);

    // `std::get_if` gives null when `info` holds another type; the group is then shown with its
    // labels unchanged.
    const auto* const roomID = std::get_if<int>(&info);
    const auto* const upgrade = std::get_if<std::vector<int>>(&info);
    if (kind == RoomExpand && roomID) SetText(_setup.TMP_RoomIDForExpand, ToText(*roomID));
    // The room's id comes first, then its new level: {203, 2} writes "203" and "LEVEL 2" and shows
    // the level 2 mark. A shorter list is ignored.
    if (kind == RoomUpgrade && upgrade && upgrade->size() >= 2) ShowUpgrade((*upgrade)[0], (*upgrade)[1]);
    if (kind == RestroomExpand) SetText(_setup.TMP_RestroomFloor, "1F");
}

void PopupBehaviour_CompleteNotice::ShowUpgrade(int roomID, int level) {
    SetText(_setup.TMP_RoomIDForUpgrade, ToText(roomID));
    SetText(_setup.TMP_RoomLevelForUpgrade, Format("LEVEL {0}", level));
    if (_setup.IMG_RoomUpgrade) _setup.IMG_RoomUpgrade->SetSprite(GlobalGameSettings::GetRoomUpgradeableDetails(level));
    // Levels other than 2 and 3 hide both marks.
    SetShown(_setup.GO_UpTargetLv2, level == 2);
    SetShown(_setup.GO_UpTargetLv3, level == 3);
}

}
