/*
 * Tells a mini notice popup which kind of event to announce.
 */
#pragma once

namespace Orvanstead {

enum class EMiniNotice {
    LevelUp,
    RoomCleaned,
    RoomTip,
    NewDay,
    GetMoney,
    RestroomCellCharged,
    VendingMachineCellCharged
};

}
