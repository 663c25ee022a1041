#pragma once

namespace Quillfern::inline Core::InappReview {

/// Where a store's review prompt would be asked for; this build is in no store.
inline void Show() {}

}
