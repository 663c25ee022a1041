#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Template.h"

namespace Quillfern::inline Util {

/// Templates by their kind of behaviour and a number, each looked up once.
class PrefabLoader {
public:
    static PrefabLoader& Instance();

    /// Pairs the lists by index. In a path format, "{0}" stands for the number.
    void AddResourcePathes(const std::vector<const std::type_info*>& types,
                           const std::vector<std::string>& pathFormats);

    /// Empty, after an error, when `T` has no path format or nothing lies at the path.
    template <class T>
    Template<T> GetPrefab(int id) {
        return GetPrefab(typeid(T), id);
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T).name());
    }

private:
    Template<> GetPrefab(const std::type_info& type, int id);

    std::map<std::string, std::string> _resourcePathSet;
    std::map<std::string, std::map<int, Template<>>> _resourceSetSet;
};

}
