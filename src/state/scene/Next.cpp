#include "state/scene/Next.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"

namespace Orvanstead {

void Next::Load(ESceneType sceneType) {
    // Going on would end the running scene and then find none to load.
    if (sceneType == ESceneType::Unknown) return Log::Error("[Next - Load] sceneType(Unknown)");
    LoadSceneName_Override = sceneType == ESceneType::Next ? NEXT_SCENE_NAME : LOAD_SCENE_NAME_DEFAULT;
    Scenes::Load(NEXT_SCENE_NAME);
}

// Nothing needs unloading here: whatever only the old scene held has been freed with it.
void Next::OnCreate() {
    Scenes::Load(LoadSceneName_Override.empty() ? LOAD_SCENE_NAME_DEFAULT : LoadSceneName_Override);
}

}
