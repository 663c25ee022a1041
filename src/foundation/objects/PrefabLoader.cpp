/*
 * Resolves a kind of behaviour and a number to a template by filling in the kind's path format and
 * asking `Templates`. AddResourcePathes has to register a kind before GetPrefab can load it. Hits
 * are cached by kind and number; a failure is not, so each further request looks again and logs
 * again.
 */
#include "foundation/objects/PrefabLoader.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/TypeName.h"

namespace Quillfern::inline Util {

PrefabLoader& PrefabLoader::Instance() {
    static PrefabLoader instance;
    return instance;
}

void PrefabLoader::AddResourcePathes(const std::vector<const std::type_info*>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    // Registering a kind again replaces its format, but its cached templates stay until
    // ClearAllPrefabs.
    for (std::size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]->name()] = pathFormats[i];
}

Template<> PrefabLoader::GetPrefab(const std::type_info& type, int id) {
    auto& cache = _resourceSetSet[type.name()];
    if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;

    const auto pathFormat = _resourcePathSet.find(type.name());
    if (pathFormat == _resourcePathSet.end()) {
        Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                   TypeName::Short(type));
        return {};
    }

    // The format "Enemy/{0}" with id 7 gives "Enemy/7".
    const std::string path = Format(pathFormat->second, id);
    const Template<> prefab = Templates::Find(path);
    if (prefab) return cache[id] = prefab;
    Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + TypeName::Short(type) +
               ",  path: " + path);
    return {};
}

}
