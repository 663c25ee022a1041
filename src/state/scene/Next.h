#pragma once

#include <string>
#include <string_view>

#include "foundation/behaviours/BehaviourBase.h"
#include "state/scene/ESceneType.h"

namespace Orvanstead {

/// The empty scene between two others, so that the old one is gone before the new one is built.
class Next : public BehaviourBase {
public:
    static constexpr std::string_view NEXT_SCENE_NAME = "Next";
    static constexpr std::string_view LOAD_SCENE_NAME_DEFAULT = "Main";

    static inline std::string LoadSceneName_Override;

    static void Load(ESceneType sceneType);

private:
    void OnCreate() override;
};

}
