/*
 * Looks assets up in a map and loads them through `Resource<T>` on the first request. The map is
 * keyed by the path as the caller wrote it, while loading uses the path joined to the base.
 * Entries leave by `Remove` or `Clear`, which also unload them where the type allows it.
 */
#pragma once

#include <map>

#include "extras/resources/Resource.h"
#include "platform/core/Log.h"

namespace Quillfern::inline Util {

/// One owner's assets by path, each loaded once. Dropping the cache unloads nothing.
template <class T>
class CachedAsset {
public:
    // False for templates, whose `Resource` has no `Unload`; `Unload` below then does nothing.
    static constexpr bool isUnloadable = requires(T asset) { Resource<T>::Unload(asset); };

    explicit CachedAsset(std::string pathBase = {}) : _pathBase(std::move(pathBase)) {}

    const std::string& PathBase() const { return _pathBase; }
    bool IsCached(const std::string& path) const { return _assets.contains(path); }

    /// None, after an error, when there is no such asset.
    T Get(const std::string& path) {
        if (path.empty()) {
            Log::Error("Get : 가 Empty 입니다.");
            return {};
        }
        if (IsCached(path)) return _assets[path];
        // A failed load is not stored, so the next request tries again.
        if (const T asset = Resource<T>::Load(LoadPath(path))) return _assets[path] = asset;
        Log::Error("Get : " + LoadPath(path) + "는 존재하지 않는 Asset 입니다.");
        return {};
    }

    void Caching(const std::string& path) { Get(path); }

    void Caching(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) Get(path);
    }

    bool Remove(const std::string& path) {
        if (path.empty()) Log::Warning("Remove : path가 Empty 입니다.");
        // Takes the entry out of the map before its asset is unloaded. An unknown path gives an
        // empty one, and false.
        const auto entry = _assets.extract(path);
        if (entry) Unload(entry.mapped());
        return !entry.empty();
    }

    void Clear() {
        for (const auto& [path, asset] : _assets) Unload(asset);
        _assets.clear();
        Sprite::UnloadUnused();
    }

private:
    static void Unload(const T& asset) {
        if constexpr (isUnloadable) Resource<T>::Unload(asset);
    }

    std::string LoadPath(const std::string& path) const {
        // A leading slash bypasses the base. With the base "UI" or "UI/", "icon" becomes
        // "UI/icon", but "/icon" stays as it is.
        if (_pathBase.empty() || path.starts_with('/')) return path;
        return _pathBase + (_pathBase.ends_with('/') ? "" : "/") + path;
    }

    std::string _pathBase;
    std::map<std::string, T> _assets;
};

}
