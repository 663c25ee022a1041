#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Namespaces.h"

namespace Quillfern::inline Core::inline Audio {

class ClipInfo;

/// Clips by resource path. When it is about to hold `autoClearCondition` of them it trims itself, keeping what is
/// playing and what was played most.
class CacheAudio {
public:
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    /// Whether the clip is cached now.
    bool Cache(std::string_view resourcePath, bool preloadData);
    /// Caches the clip if need be; null when there is none.
    std::shared_ptr<ClipInfo> GetClipInfo(std::string_view resourcePath, bool preloadData);

    bool Contains(std::string_view resourcePath) const { return _dict.contains(resourcePath); }
    int Count() const { return static_cast<int>(_dict.size()); }

    void ClearAudio_All();
    /// Never drops a clip that is playing, so more than that many may remain.
    void ClearAudio_BasedOnPriority(int targetRemaingCount);

private:
    std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}
