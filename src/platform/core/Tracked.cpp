/*
 * Creates the shared life record on first request, so that an object nobody refers to allocates
 * nothing.
 */
#include "platform/core/Tracked.h"

namespace Platform {

void Lifeline::Free(Life* life) noexcept { delete life; }

Tracked::~Tracked() {
    if (_lifeline._life) EndLife();
}

const Lifeline& Tracked::Life() const {
    if (!_lifeline._life) _lifeline._life = new Lifeline::Life;
    return _lifeline;
}

// `Life` creates a missing record, so a `Ref` made after this is false too.
void Tracked::EndLife() { Life()._life->isAlive = false; }

}
