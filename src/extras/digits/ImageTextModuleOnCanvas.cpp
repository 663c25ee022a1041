/*
 * Dresses a pooled character with sprite, size and parent, and gives it back to its pool. `Init`
 * has to run before a size is set, because it looks up the rectangle that `SetImageSize` changes.
 */
#include "extras/digits/ImageTextModuleOnCanvas.h"

namespace Quillfern::inline UI {

void ImageTextModuleOnCanvas::Init() {
    const bool isPunctuation = _characterType == CharacterType::Comma || _characterType == CharacterType::Period;
    _rtf = GetObject().Get<RectTransform>();
    _setup.punctuationControlModule->Init();
    // A comma or period turns about its centre, whatever pivot the theme gave it.
    _setup.punctuationControlModule->SetPivot(isPunctuation ? Anchor::Center : _pivot);
}

void ImageTextModuleOnCanvas::SetSpriteToImage(const Sprite& sprite) {
    _setup.imageText->SetSprite(sprite);
    // The part after the last slash becomes the name, as "7" for "digits/7". Without a slash,
    // `npos + 1` wraps to 0 and the whole path is used.
    if (sprite) GetObject().SetName(sprite.Path().substr(sprite.Path().rfind('/') + 1));
}

void ImageTextModuleOnCanvas::SetParent(const Ref<Object>& parent) {
    // The local place is kept, so that a character lies flat in its row also on a sign in the world.
    GetObject().SetParent(parent, Keep::LocalPlacement);
    // Undoes any scale left from the former parent.
    GetObject().SetLocalScale(Vec3(1));
}

void ImageTextModuleOnCanvas::SetImageSize(Vec2 size) {
    _rtf->SetSizeDelta(size);
    if (_setup.punctuationControlModule) _setup.punctuationControlModule->SetSize(size);
}

void ImageTextModuleOnCanvas::ReturnToPool() {
    if (OwnPool()) OwnPool()->Return(this);
}

void ImageTextModuleOnCanvas::OnTerminate() {
    if (_setup.punctuationControlModule) _setup.punctuationControlModule->Release();
    _setup = {};
    _initParent = {};
    _rtf = {};
}

}
