/*
 * Turns a list of objects on and off along with this component, with a coroutine delaying only the
 * showing.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline Util {

/// Shows other objects a frame after it is enabled, and hides them as it is disabled.
class VisibleFollower : public Behaviour {
public:
    struct Setup {
        std::vector<Ref<Object>> followers = {};
    };

    explicit VisibleFollower(Setup setup) : _followers(std::move(setup.followers)) {}

    void SetVisibleFollowers(bool visible) {
        for (const Ref<Object>& follower : _followers) {
            if (follower) follower->SetActive(visible);
        }
    }

private:
    void OnEnable() override { StartCoroutine(ShowNextFrame()); }

    void OnDisable() override {
        // A show still waiting for its frame is cancelled, or the followers would appear after
        // this component had been disabled.
        StopAllCoroutines();
        SetVisibleFollowers(false);
    }

    Routine ShowNextFrame() {
        co_await NextFrame{};
        SetVisibleFollowers(true);
    }

    std::vector<Ref<Object>> _followers;
};

}
