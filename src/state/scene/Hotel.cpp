/*
 * Shows one variant from each of two lists and hides the others, starting with the setup's
 * numbers.
 */
#include "state/scene/Hotel.h"

#include "state/scene/SetActiveIfSet.h"

namespace Orvanstead {
namespace {

void ApplyVariation(const std::vector<Ref<Object>>& variants, int index) {
    // With three variants, 4 and -1 become 1, while 0 stays and matches nothing, since number is
    // already 1 at the first comparison.
    const int chosen = index >= 0 && index <= std::ssize(variants) ? index : 1;
    int number = 0;
    for (const Ref<Object>& variant : variants) SetActiveIfSet(variant, ++number == chosen);
}

}

void Hotel::ApplyLobbyVariation(int index) { ApplyVariation(_setup.vairantsLobby, index); }

void Hotel::ApplyEnvVariation(int index) { ApplyVariation(_setup.vairantsEnv, index); }

void Hotel::OnStart() {
    ApplyLobbyVariation(_setup.variationLobbyNumber);
    ApplyEnvVariation(_setup.variationEnvNumber);
}

}
