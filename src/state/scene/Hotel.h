#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

/// Chooses one of the lobbies and one of the surroundings.
class Hotel : public BehaviourBase {
public:
    static constexpr int MAX_HOTEL_LOBBY_VARIANT_COUNT = 3;
    static constexpr int MAX_HOTEL_ENV_VARIANT_COUNT = 2;

    struct Setup {
        int variationLobbyNumber = 1;
        std::vector<Ref<Object>> vairantsLobby;
        int variationEnvNumber = 1;
        std::vector<Ref<Object>> vairantsEnv;
    };

    explicit Hotel(Setup setup) : _setup(std::move(setup)) {}

    int VariationLobbyNumber() const { return _setup.variationLobbyNumber; }
    int VariationEnvNumber() const { return _setup.variationEnvNumber; }

    /// Counted from 1. 0 shows none and a number out of range the first. The choice lasts until the scene ends.
    void ApplyLobbyVariation(int index);
    void ApplyEnvVariation(int index);

private:
    void OnStart() override;

    Setup _setup;
};

}
