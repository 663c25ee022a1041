/*
 * Keeps a list of components that asked to be stepped. StepAll swaps the list out before walking
 * it, so a component that joins during the pass waits for the next one.
 */
#include "platform/animation/Animated.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace Platform {
namespace {

std::vector<Ref<Animated>> awake;

}

void Animated::Wake() {
    if (IsLive() && !std::exchange(_isAwake, true)) awake.emplace_back(this);
}

void Animated::StepAll() {
    static std::vector<Ref<Animated>> due;
    due.swap(awake);
    for (const Ref<Animated>& each : due) {
        if (!each) continue;
        // Cleared before Step, so that a Wake during or after it can register the component again,
        // and only once.
        each->_isAwake = false;
        Log::Guard([&] {
            if (each->IsLive() && each->Step()) each->Wake();
        });
    }
    due.clear();
}

}
