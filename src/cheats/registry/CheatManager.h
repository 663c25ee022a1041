#pragma once

#include "cheats/registry/CheatRegistry.h"

namespace Quillfern {

/// The console whose groups are the values of `T`, counted from 0. A function `GroupNames(T)` beside the enumeration
/// lists their names.
template <class T>
class CheatManager final : public CheatRegistry {
public:
    /// The first call reads the status file and makes the panel, hidden.
    static CheatManager& Instance() {
        static CheatManager instance;
        return instance;
    }

private:
    CheatManager() : CheatRegistry(GroupNames(T{})) { Init(); }
};

}
