/*
 * Keeps the enabled listeners in the order they were enabled, so when the newest goes, the one
 * before it takes over.
 */
#include "platform/audio/AudioListener.h"

#include <vector>

namespace Platform {
namespace {

std::vector<Ref<AudioListener>> listeners;

}

Ref<AudioListener> AudioListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }

void AudioListener::OnEnable() { listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(listeners, this); }

}
