#include "content/Content.h"

#include "content/scenes/MainScene.h"
#include "content/scenes/loading/LoadingScene.h"
#include "foundation/Namespaces.h"
#include "platform/scene/Scenes.h"

namespace Orvanstead::Content {

void Register() {
    Scenes::Register("Loading", LoadingScene);
    Scenes::Register("Main", MainScene);
}

}
