/*
 * Runs the interface's start-of-frame steps in a fixed order: screen size, input, then delivery of
 * events.
 */
#include "platform/ui/Ui.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace Platform::Ui {

void BeginFrame() {
    Canvas::FollowScreenSize();
    Input::BeginFrame();
    if (const Ref<EventSystem> events = EventSystem::Current()) Log::Guard([&] { events->Dispatch(); });
}

}
