#include "platform/ui/Ui.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/layout/Layout.h"

namespace Platform::Ui {

void BeginFrame() {
    Canvas::FollowScreenSize();
    Input::BeginFrame();
    if (const Ref<EventSystem> events = EventSystem::Current()) Log::Guard([&] { events->Dispatch(); });
}

void EndFrame() { Layout::Flush(); }

void Draw(DrawQueue& queue) {
    Layout::Flush();
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Screen}) {
        for (Canvas* const canvas : Canvas::All(space)) Log::Guard([&] { canvas->Submit(queue); });
    }
}

}
