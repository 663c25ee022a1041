/*
 * Clears rubbish by using things in the world one at a time, in up to a round's worth of dirty
 * rooms or across the whole lobby. Both chores go through UseUp, which asks for a new list after
 * each use and so follows the scene as it changes. Finished work is added to the shared tally.
 */
#include "drive/autoplay/Housekeeping.h"

#include <algorithm>

#include "drive/Aiming.h"
#include "drive/Viewpoint.h"
#include "drive/autoplay/Habits.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "hotel/rooms/InteractableRoomTrash.h"
#include "hotel/rooms/Room.h"
#include "platform/core/Format.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead::Drive {
namespace {

/// More would keep the queue at the desk waiting for too long.
constexpr int ROOMS_PER_ROUND = 4;

// UseUp loops until this comes back empty, so a used thing has to stop being live, become
// deactivated or leave the search result.
template <class Thing>
std::vector<Ref<Object>> InUse(const std::vector<Ref<Thing>>& things, std::string_view nameStart = {}) {
    std::vector<Ref<Object>> objects;
    for (const Ref<Thing>& thing : things) {
        Object& object = thing->GetObject();
        if (thing->IsLive() && !thing->Deactive() && object.Name().starts_with(nameStart)) objects.emplace_back(object);
    }
    return objects;
}

}

bool Housekeeping::CleanRooms() {
    int cleaned = 0;
    for (const Ref<Room>& room : GuestRooms()) {
        if (room->State() != ERoomState::Dirty) continue;
        CleanRoom(*room);
        if (++cleaned == ROOMS_PER_ROUND) break;
    }
    _tally.cleaned += cleaned;
    return cleaned > 0;
}

bool Housekeeping::CleanLobby() {
    const int cleaned = UseUp([] { return InUse(World::FindAll<InteractableHotelTrash>()); });
    _tally.cleaned += cleaned;
    return cleaned > 0;
}

void Housekeeping::CleanRoom(Room& room) {
    const Object& inside = room.GetObject();
    UseUp([&] { return InUse(inside.GetAllInChildren<InteractableRoomTrash>()); });
    // The trash has to be gone before the room can be expected to turn Clean, and the tips are
    // looked up after that.
    Expect(_driver, Format("room {0} to be clean", room.ID()), [&] { return room.State() == ERoomState::Clean; });
    UseUp([&] { return InUse(inside.GetAllInChildren<InteractableTouchable>(), "Tip"); });
}

int Housekeeping::UseUp(const std::function<std::vector<Ref<Object>>()>& listThings) {
    const auto distance = [](const Ref<Object>& thing) {
        return Distance(thing->Position(), Viewpoint::Eye().Position());
    };
    int count = 0;
    for (auto things = listThings(); !things.empty(); ++count) {
        // Chosen anew in each pass, because the eye may have moved with the last use.
        const Ref<Object> nearest = std::ranges::min(things, {}, distance);
        Use(_driver, nearest);
        things = listThings();
        // A thing that is still listed could be picked again without end, so it stops the chore. A
        // reference that has turned null counts as used up.
        if (nearest && std::ranges::count(things, nearest) > 0) throw Failure(nearest->Path() + " did not answer");
    }
    return count;
}

}
