/*
 * Numbers the tutorial's steps upwards from 0 in playing order, so the following step is the value
 * plus one, with Done outside the row.
 */
#pragma once

namespace Orvanstead {

/// The numbers are stored in the save file.
enum class EFirstTutorialType {
    Done = -1,
    FrontDeskClick,
    WaitCleaning,
    CleanGuestRoom,
    ExpandVendingMachine,
    WaitingVendingMachineUnavailable,
    ChargeVendingMachine_StorageRoom,
    ChargeVendingMachine_Fill,
    ExpandRoomUntilRestroomConstraintRoomNumber,
    ExpandRestroom,
    WaitingRestroomUnavailable,
    ChargeRestroom_StorageRoom,
    ChargeRestroom_Fill,
};

}
