/*
 * Tracks which sources are playing a clip and how often it was started, which the cache uses to
 * choose what to drop.
 */
#include "foundation/audio/ClipInfo.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace Quillfern::inline Core::inline Audio {

void ClipInfo::Chain(const Ref<AudioSource>& source) {
    if (!source) return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
    if (_isFinalized) return Log::Warning("[ClipInfo - Chain] Linked is null !");
    UpdateChain();
    _chain.push_back(source);
    ++_priority;
}

void ClipInfo::UpdateChain() {
    // A pooled source may since have been given another clip, so playing alone does not prove that
    // it still plays this one.
    std::erase_if(_chain, [this](const Ref<AudioSource>& source) {
        return !source || !source->IsPlaying() || source->Clip() != _clip;
    });
}

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return !_chain.empty();
}

void ClipInfo::Finalized() {
    if (_clip) _clip->UnloadAudioData();
    _clip = nullptr;
    _priority = 0;
    _chain.clear();
    // Makes Chain refuse later plays of this entry.
    _isFinalized = true;
}

}
