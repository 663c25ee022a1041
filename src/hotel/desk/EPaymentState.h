#pragma once

namespace Orvanstead {

enum class EPaymentState {
    Default,
    /// The room-number popup has been opened.
    RoomNumber,
    /// A room has been picked and is not paid yet.
    Paying,
};

}
