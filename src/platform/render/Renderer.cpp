/*
 * Keeps each renderer in the live list exactly while it is enabled.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/LiveList.h"

namespace Platform {

void Renderer::OnEnable() { LiveList<Renderer>::Add(this); }
void Renderer::OnDisable() { LiveList<Renderer>::Remove(this); }

}
