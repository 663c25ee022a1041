#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"

/// Wraps the consent SDK of a proxy-network service. Requests are carried out on the next frame, and a second one of
/// a kind that is still waiting gets false at once. This build treats every device as unsupported.
namespace Quillfern::inline BrightData::BrightDataHelper {

enum class EDeviceStatus { NoSelections, Agreed, Disagreed, NotSupportedDevice };

bool IsInited();
inline bool IsSupportedDevice() { return false; }
EDeviceStatus DeviceStatusEnum();

void TryInit(Action<bool> doneCallback);
void TryOptIn(Action<bool> doneCallback);
void TryOptOut(Action<bool> doneCallback);
void NotifyConsentShown();

}
