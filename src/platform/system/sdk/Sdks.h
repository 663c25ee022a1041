#pragma once

#include <memory>

#include "platform/system/sdk/AnalyticsSdk.h"
#include "platform/system/sdk/CloudSdk.h"
#include "platform/system/sdk/ConsentSdk.h"
#include "platform/system/sdk/NativeBridge.h"
#include "platform/system/sdk/SocialSdk.h"

namespace Platform {

/// The outside services in use. Assign a member to bring in a real one; none may be left empty.
struct Sdks {
    /// When the local dependency check finishes on its worker thread.
    enum class Timing {
        Free,
        /// Before the call that starts it returns, so that it falls in the same frame of every run.
        Lockstep,
    };

    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<CloudSdk> cloud;
    std::unique_ptr<NativeBridge> bridge;
    std::unique_ptr<ConsentSdk> consent;

    /// Stand-ins that log each call and send nothing.
    static Sdks Local(Timing timing = Timing::Lockstep);

    /// The local ones, until replaced.
    static Sdks& Current();
};

}
