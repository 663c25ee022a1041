/*
 * Pairs a cheat's id with its shared record; a default-made item has id 0 and a null record until
 * Init fills it.
 */
#pragma once

#include <memory>

#include "cheats/registry/ICheatContext.h"

namespace Quillfern {

class CheatItem {
public:
    void Init(int id, std::shared_ptr<ICheatContext> context) {
        _id = id;
        _cheatContext = std::move(context);
    }

    int Id() const { return _id; }
    const std::shared_ptr<ICheatContext>& CheatContext() const { return _cheatContext; }

private:
    int _id = 0;
    std::shared_ptr<ICheatContext> _cheatContext;
};

}
