/*
 * Gives the pool's copies their character, pivot and sprite, with the same steps for those already
 * waiting at the start as for one passed to `OnGrow`.
 */
#include "extras/digits/ImageTextPool.h"

namespace Quillfern::inline UI {

void ImageTextPool::OnInit() {
    for (const auto& item : _pool->GetInactives()) {
        if (item) {
            OnGrow(*item);
        } else {
            Log::Error("ImageTextPool, OnInit(), current is null -> " + GetObject().Name());
        }
    }
}

void ImageTextPool::OnGrow(ImageTextModuleOnCanvas& item) {
    // Type and pivot come before `Init`, which reads both.
    item.SetCharacterType(EumType());
    item.SetPivot(_pivot);
    item.Init();
    item.SetSpriteToImage(_targetSprite);
}

}
