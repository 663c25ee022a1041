#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/core/Ref.h"

namespace Platform {
class AudioClip;
class AudioSource;
}

namespace Quillfern::inline Core::inline Audio {

/// A cached clip, with the chain of sources that may still be playing it.
class ClipInfo {
public:
    ClipInfo(std::string path, Ref<AudioClip> clip) : _path(std::move(path)), _clip(std::move(clip)) {}

    const std::string& Path() const { return _path; }
    const Ref<AudioClip>& Clip() const { return _clip; }
    /// How often the clip has been started through the cache.
    std::uint32_t Priority() const { return _priority; }

    void Chain(const Ref<AudioSource>& source);
    /// Drops the sources that no longer play the clip.
    void UpdateChain();
    bool HasValidChain();

    /// Unloads the clip and lets go of it for good.
    void Finalized();

private:
    std::string _path;
    Ref<AudioClip> _clip;
    std::uint32_t _priority = 0;
    std::vector<Ref<AudioSource>> _chain;
    bool _isFinalized = false;
};

}
