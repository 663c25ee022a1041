#pragma once

namespace HookManager {

/// Where a project hooks into the application's creation. This one needs nothing there.
inline void Init() {}

}
