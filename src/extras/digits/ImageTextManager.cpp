/*
 * Creates the shared pools at the first request and keeps them under one object that outlives
 * scene loads. When printers own their pools, the manager still exists but its table stays empty.
 */
#include "extras/digits/ImageTextManager.h"

#include "extras/digits/ImageTextSetting.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline UI {
namespace {

std::unique_ptr<ImageTextManager> instance;

}

ImageTextManager& ImageTextManager::Instance() {
    if (instance) return *instance;
    instance = std::make_unique<ImageTextManager>();
    if (!ImageTextSetting::SetInnerObjectPool()) instance->Init();
    return *instance;
}

void ImageTextManager::Init() {
    _rootTF = Object::Create("ImageTextPools");
    _rootTF->KeepAcrossLoads();
    BuildAll(*_rootTF);
}

void ImageTextManager::Release() {
    ReleasePools();
    if (_rootTF) _rootTF->Destroy();
    // This destroys the manager itself, so it has to come last.
    instance.reset();
}

}
