#include "content/Content.h"

#include "content/scenes/MainScene.h"
#include "foundation/Namespaces.h"
#include "platform/scene/Scenes.h"

namespace Orvanstead::Content {

void Register() {
    Scenes::Register("Loading", [](Object&) {});
    Scenes::Register("Main", MainScene);
}

}
