#include "app/Game.h"

#include "content/Content.h"
#include "foundation/Namespaces.h"
#include "platform/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Application.h"

namespace Orvanstead {

Game::Game(const Options& options) {
    Random::SeedAll(options.seed);
    Content::Register();
    Scenes::Load(0);
    Scenes::LoadRequested();
}

Game::~Game() { Application::Shutdown(); }

void Game::Tick() { FrameLoop::Tick(); }

}
