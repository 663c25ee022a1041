#pragma once

#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "platform/scene/World.h"

namespace Orvanstead {
class Main;
class PopupBehaviourBase;
class Room;
}

/// What every part of the autoplayer does alike.
namespace Orvanstead::Drive {

/// Throws `Failure` while there is no hotel.
Main& TheHotel();
/// The guest rooms, locked ones too, from the lobby on.
const std::vector<Ref<Room>>& GuestRooms();
bool IsClosingTime();

/// Waits for what must follow from the last step, and fails with `what` if it has not come within the limit.
void Expect(Driver& driver, std::string_view what, double limitSeconds, const std::function<bool()>& isMet);
/// The same with a few seconds' patience.
void Expect(Driver& driver, std::string_view what, const std::function<bool()>& isMet);
/// The same for an object that must appear.
Object& Await(Driver& driver, std::string_view what, double limitSeconds, const std::function<Ref<Object>()>& find);
Object& Await(Driver& driver, std::string_view what, const std::function<Ref<Object>()>& find);

/// Presses a button once it is shown, at rest and willing.
void PressWhenReady(Driver& driver, const Ref<Object>& button);
/// The same for the button of that name, of which one must be shown within `panel`.
void PressWhenReady(Driver& driver, const Object& panel, std::string_view name);
/// The same for the first shown button of that name whose text contains `part`, anywhere.
void PressWhenReady(Driver& driver, std::string_view name, std::string_view part = {});
/// That button once it could be pressed, for whoever looks at it first.
Object& AwaitReady(Driver& driver, std::string_view name, std::string_view part = {});

/// The object of the popup with that view while it is on the screen, or coming or going.
template <class View>
Ref<Object> ShownPopup() {
    for (const Ref<View>& view : World::FindAll<View>()) {
        if (view->IsLive()) return view->GetObject();
    }
    return {};
}

}
