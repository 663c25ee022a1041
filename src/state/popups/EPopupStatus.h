#pragma once

namespace Orvanstead {

enum class EPopupStatus {
    Unknown = -1,
    Created_Inst,
    /// Started, with no view yet.
    Initialized,
    /// The view exists and is hidden.
    Created_Hierarchy,
    /// From the start of the show to the end of the hide.
    Showing,
};

}
