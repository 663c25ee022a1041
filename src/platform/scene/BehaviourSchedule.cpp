/*
 * Keeps one list of behaviours for each hook and walks it when that hook is due. Becoming live
 * enlists a behaviour, with a flag for each hook against double entries; the walks themselves drop
 * those that are destroyed or no longer live. Pause and quit use no list and ask the world
 * instead.
 */
#include "platform/scene/BehaviourSchedule.h"

#include <array>
#include <bit>

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

std::vector<Ref<Behaviour>>& Listed(std::uint8_t hook) {
    static std::array<std::vector<Ref<Behaviour>>, 4> lists;
    // The bit's position is the list's index: `UPDATE` is 4, so it uses list 2.
    return lists[static_cast<std::size_t>(std::countr_zero(hook))];
}

template <class Call>
void ForEachLive(Call call) {
    for (const Ref<Behaviour>& behaviour : World::FindAll<Behaviour>()) {
        if (behaviour && behaviour->IsLive()) Log::Guard([&] { call(*behaviour); });
    }
}

}

void BehaviourSchedule::Enlist(Behaviour& behaviour) {
    for (const auto hook : {Behaviour::START, Behaviour::FIXED_UPDATE, Behaviour::UPDATE, Behaviour::LATE_UPDATE}) {
        if (!(behaviour._hooks & hook) || (behaviour._listedHooks & hook)) continue;
        behaviour._listedHooks |= hook;
        Listed(hook).emplace_back(behaviour);
    }
}

void BehaviourSchedule::RunStarts() {
    auto& pending = Listed(Behaviour::START);
    // Each round takes the whole list away, so an `OnStart` can enlist others without disturbing
    // the loop. Those start in the next round of the same call.
    while (!pending.empty()) {
        for (const Ref<Behaviour>& behaviour : std::exchange(pending, {})) {
            if (!behaviour) continue;
            // Cleared even if the behaviour is not live, or it could not be enlisted again when it
            // becomes live.
            behaviour->_listedHooks &= ~Behaviour::START;
            if (!behaviour->IsLive()) continue;
            behaviour->_hooks &= ~Behaviour::START;
            Log::Guard([&] { behaviour->OnStart(); });
        }
    }
}

void BehaviourSchedule::RunEveryFrame(std::uint8_t hook, void (Behaviour::*method)()) {
    // The count is taken once, so behaviours enlisted during the pass wait for the next one.
    auto& listed = Listed(hook);
    // By index, since a hook may enlist more.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Behaviour* const behaviour = listed[i].Get();
        if (!behaviour) continue;
        if (!behaviour->IsLive()) {
            behaviour->_listedHooks &= ~hook;
            listed[i] = nullptr;
        } else if (!(behaviour->_hooks & Behaviour::START)) {
            // One that has not started yet is passed over but stays listed.
            Log::Guard([&] { (behaviour->*method)(); });
        }
    }
    std::erase_if(listed, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

void BehaviourSchedule::RunFixedUpdates() { RunEveryFrame(Behaviour::FIXED_UPDATE, &Behaviour::FixedUpdate); }
void BehaviourSchedule::RunUpdates() { RunEveryFrame(Behaviour::UPDATE, &Behaviour::Update); }
void BehaviourSchedule::RunLateUpdates() { RunEveryFrame(Behaviour::LATE_UPDATE, &Behaviour::LateUpdate); }

void BehaviourSchedule::AnnouncePause(bool isPaused) {
    ForEachLive([isPaused](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
}

void BehaviourSchedule::AnnounceQuit() {
    ForEachLive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}
