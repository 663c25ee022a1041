#pragma once

#include <map>

#include "extras/resources/Resource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillfern::inline Util {

/// Assets of one type, loaded once and kept for the life of the process.
template <class T>
class SimpleResourcePool {
public:
    SimpleResourcePool() = delete;

    /// None, after an error, when there is no such asset.
    static T GetResource(const std::string& resourcePath) {
        if (_loadedResourceSet.contains(resourcePath)) return _loadedResourceSet[resourcePath];
        if (const T asset = Resource<T>::Load(resourcePath)) return _loadedResourceSet[resourcePath] = asset;
        Log::Error(Format("[SimpleResourcePool<{0}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {1}",
                          Resource<T>::NAME, resourcePath));
        return {};
    }

private:
    static inline std::map<std::string, T> _loadedResourceSet;
};

}
