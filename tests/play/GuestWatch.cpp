/*
 * Samples each guest once a second and reports those who stay in one place too long, or who have a
 * path but get nowhere. A coroutine on an object that outlives scene loads keeps one record per
 * body.
 */
#include "play/GuestWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/waits/CoroutineUtil.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/HotelGuest.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/World.h"
#include "state/Main.h"

namespace Orvanstead::Drive {
namespace {

constexpr float SAME_PLACE = 0.5F;
// In seconds, as one look is taken each second.
constexpr int LONGEST_STRUGGLE = 5;
/// A night's stay is 60 seconds, and a wait for a refill can take longer.
constexpr int LONGEST_STAND = 180;

/// A party in the desk's queue stands for as long as the player has no room for it.
bool WaitsForThePlayer(const GuestBase& guest) {
    // Only the leader is looked up in the queue, so a companion is matched through their leader. A
    // negative index means not queueing.
    for (const Ref<HotelGuest>& leader : World::FindAll<HotelGuest>()) {
        const bool isOfParty =
            leader.Get() == &guest || std::ranges::count(leader->Companions(), &guest, &Ref<HotelGuest>::Get) > 0;
        if (isOfParty && Main::Instance()->GuestManager()->GetQueueIndex(*leader) >= 0) return true;
    }
    return false;
}

}

GuestWatch& GuestWatch::Begin() {
    Object& object = Object::Create("GuestWatch");
    object.KeepAcrossLoads();
    GuestWatch& watch = object.Add<GuestWatch>();
    watch.StartCoroutine(watch.Watch());
    return watch;
}

Routine GuestWatch::Watch() {
    while (true) {
        co_await CoroutineUtil::WaitForSeconds(1);
        for (const Ref<GuestBase>& guest : World::FindAll<GuestBase>()) {
            const Object& body = guest->GetObject();
            Sighting& last = _sightings[body.Id()];
            // Measured from where the stand began, so slow steps add up: at 0.3 m a second the
            // second look is already 0.6 m away. A new place sets both counts back to zero.
            if (Distance(last.place, body.Position()) > SAME_PLACE) last = {body.Position()};
            if (guest->NavAgent()->HasPath()) ++last.secondsTryingToLeave;
            // The count goes up before the queue is asked about, so time spent queueing counts as
            // well.
            const bool isOverdue = ++last.secondsThere > LONGEST_STAND && !WaitsForThePlayer(*guest);
            if (!isOverdue && last.secondsTryingToLeave <= LONGEST_STRUGGLE) continue;

            ADD_FAILURE() << body.Name() << " has been stuck for " << last.secondsThere << " s at x = " << last.place.x
                          << ", z = " << last.place.z;
            // Starts afresh, so a guest who stays stuck is not reported every second.
            last = {};
        }
    }
}

}
