#pragma once

#include <array>

#include "foundation/behaviours/BehaviourBase.h"
#include "state/scene/ECleaningTool.h"

namespace Orvanstead {

class PlayerUnit;

/// Shows a tool while the player holds on a piece of trash.
class CleaningToolManager : public BehaviourBase {
public:
    struct Setup {
        /// Shown for either tool; with the blower it is all that is seen.
        Ref<Object> cleaningTool;
        /// The first is the brush, which is put where the trash is. The second is optional and stays hidden.
        std::array<Ref<Object>, 2> cleaningTools;
    };

    explicit CleaningToolManager(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<PlayerUnit>& playerUnit);
    void Release();

    void SetCleaningTool(ECleaningTool tool, const Ref<Object>& trashPos);
    void StopCleaningToolAndComplete();

private:
    void HideTools();

    Setup _setup;
};

}
