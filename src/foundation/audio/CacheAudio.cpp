/*
 * Loads clips on first request and keeps them by path, dropping the least played idle ones as the
 * count nears its limit. Entries are shared, so a dropped one lives on for whoever still holds it.
 */
#include "foundation/audio/CacheAudio.h"

#include <algorithm>

#include "foundation/audio/ClipInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillfern::inline Core::inline Audio {
namespace {

constexpr int MIN_CLEAR_CONDITION = 16;
constexpr int MIN_CLEAR_TARGET = 8;

}

// Smaller arguments are raised to the minimums: 5 and 2 become 16 and 8.
CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, MIN_CLEAR_CONDITION)),
      _autoClearTargetCount(std::max(autoClearTargetCount, MIN_CLEAR_TARGET)) {}

bool CacheAudio::Cache(std::string_view resourcePath, bool preloadData) {
    if (const auto cached = _dict.find(resourcePath); cached != _dict.end()) {
        if (preloadData && cached->second->Clip()) cached->second->Clip()->LoadAudioData();
        return true;
    }

    const Ref<AudioClip> clip = AudioClip::Load(resourcePath);
    if (!clip) {
        Log::Warning(Format("[CacheAudio - OnPreloadAudio] Clip({0}) is null !", resourcePath));
        return false;
    }
    if (preloadData) clip->LoadAudioData();
    // Trimming comes before the insert, so the new entry, with no plays yet, cannot be its own
    // victim. With a condition of 64 and a target of 32, the 64th clip trims 63 down to 31, if
    // enough are idle, and makes 32.
    if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    _dict.emplace(resourcePath, std::make_shared<ClipInfo>(std::string(resourcePath), clip));
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(std::string_view resourcePath, bool preloadData) {
    if (Cache(resourcePath, preloadData)) return _dict.find(resourcePath)->second;
    Log::Warning(Format("[CacheAudio - GetClipInfo] Clip({0}) is null !", resourcePath));
    return nullptr;
}

void CacheAudio::ClearAudio_All() {
    // Others may still share the entry, so it is finalized and not just dropped.
    for (const auto& [path, info] : _dict) info->Finalized();
    _dict.clear();
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    // Holding the entries here keeps each path alive while erase uses it.
    std::vector<std::shared_ptr<ClipInfo>> idle;
    for (const auto& [path, info] : _dict) {
        if (!info->HasValidChain()) idle.push_back(info);
    }
    std::ranges::sort(idle, {}, &ClipInfo::Priority);

    for (const auto& info : idle) {
        if (Count() <= targetRemaingCount) return;
        _dict.erase(info->Path());
    }
}

}
