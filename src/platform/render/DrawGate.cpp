/*
 * Keeps a gate listed while it is live, which is how `DrawQueue` finds it.
 */
#include "platform/render/DrawGate.h"

#include "platform/scene/LiveList.h"

namespace Platform {

void DrawGate::OnEnable() { LiveList<DrawGate>::Add(this); }
void DrawGate::OnDisable() { LiveList<DrawGate>::Remove(this); }

}
