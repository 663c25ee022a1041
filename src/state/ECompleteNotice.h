/*
 * Names the finished purchases that a complete notice can announce.
 */
#pragma once

namespace Orvanstead {

enum class ECompleteNotice { RoomExpand, RoomUpgrade, RestroomExpand, VendingMachineCanExpand };

}
